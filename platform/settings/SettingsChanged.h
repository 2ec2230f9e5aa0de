#pragma once

#include "platform/base/Event.h"

namespace Orvinel::SolvaneApp::Platform::StoredData {

/// Tells every process that uses this settings file, this one too, that the data has changed. Without a session bus
/// only this process hears it. Writing a setting signals nothing by itself.
void SignalSettingsChanged();

/// Raised from the event loop, for each signal that is sent after the first call of this function.
Event<>& SettingsChanged();

} // namespace Orvinel::SolvaneApp::Platform::StoredData
