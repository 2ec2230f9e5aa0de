#pragma once

#include <QCoroTask>
#include <QSize>

/// Keeps the cached files of the current pictures in step with the display and the settings.
namespace Orvinel::SolvaneApp::Imaging::CacheHelper {

/// Works out the download sizes for a new display, then renders and applies the pictures whose size has changed.
/// Failures reach the caller.
QCoro::Task<> UpdateOptimalSizeAsync(QSize displaySize);

/// Makes the missing files of the current pictures, and announces each picture. Applies nothing, and never fails.
QCoro::Task<> UpdateAppLocalCacheIfNeededAsync();

} // namespace Orvinel::SolvaneApp::Imaging::CacheHelper
