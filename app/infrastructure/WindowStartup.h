#pragma once

#include "platform/base/Event.h"

#include <QCoroTask>

namespace Orvinel::SolvaneApp::App {

/// The part of the start that needs the window: it records the display's size, migrates the data, brings the pictures
/// and the background tasks up to date, and from then on answers data that other processes change.
class WindowStartup {
public:
    /// Ends when everything has been done. When the migration fails it tells the user, and ends the program.
    QCoro::Task<> RunAsync();

private:
    Subscription m_settingsChanged;
};

} // namespace Orvinel::SolvaneApp::App
