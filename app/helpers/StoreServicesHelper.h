#pragma once

#include <QCoroTask>

namespace Orvinel::SolvaneApp::App::StoreServicesHelper {

/// Stores the flight ring that the store names, once per process. A failure is reported, and the next call tries again.
QCoro::Task<> InitializeRemoteVariablesAsync();

} // namespace Orvinel::SolvaneApp::App::StoreServicesHelper
