#pragma once

#include <QCoroTask>
#include <QStringList>

namespace Orvinel::SolvaneApp::App::FontsHelper {

/// The installed font families, each once; a list of common ones when none can be read.
QCoro::Task<QStringList> GetAvailableFontFamiliesAsync();

} // namespace Orvinel::SolvaneApp::App::FontsHelper
