#pragma once

#include <QCoroTask>

namespace Orvinel::SolvaneApp::App::RemoteVariables {

/// Stores the release channel that the store names, once per process. A failure is reported, and the next call tries
/// again.
QCoro::Task<> FetchAsync();

} // namespace Orvinel::SolvaneApp::App::RemoteVariables
