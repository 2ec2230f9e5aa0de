#pragma once

#include "platform/base/OrderedMap.h"

#include <QCoroTask>

#include <functional>

namespace Orvinel::SolvaneApp::Core {

/// Named sections of named texts.
using DiagnosticData = OrderedMap<QString, Properties>;

namespace Feedback {

// What a support ticket says about the higher layers. Their start-ups fill these.
inline std::function<DiagnosticData()> PictureUpdateSchedulersDiagnosticDataAction;
inline std::function<QCoro::Task<DiagnosticData>()> PictureProvidersDiagnosticDataAction;
inline std::function<QCoro::Task<int64_t>()> WinSpotlightAlreadyUsedCounterAction;

} // namespace Feedback

} // namespace Orvinel::SolvaneApp::Core
