#pragma once

#include "tests/support/PrivateBus.h"

#include <vector>

namespace Orvinel::SolvaneApp::Testing {

/// A notification server on the private session bus, which must run already.
class TestNotifications {
public:
    struct Shown {
        uint Id = 0;
        QString Title;
        QString Body;
        QString ImagePath;
        /// Keys and labels by turns.
        QStringList Actions;
        /// The keys are names of icons.
        bool HasActionIcons = false;
    };

    explicit TestNotifications(const QString& capabilities = "actions body body-markup");

    /// Every notification so far, those that were replaced included.
    std::vector<Shown> Received() const;
    /// The latest of each id.
    std::vector<Shown> OnScreen() const;

    /// Presses a button. The key "default" is the click on the notification itself.
    void Invoke(uint id, const QString& key) const;

    /// Makes it answer every further notification with an error.
    void Refuse() const;

private:
    MockService m_server;
};

} // namespace Orvinel::SolvaneApp::Testing
