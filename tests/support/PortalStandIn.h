#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QObject>
#include <QVariantMap>

#include <chrono>
#include <deque>
#include <functional>
#include <vector>

namespace Orvinel::SolvaneApp::Testing {

/// Plays the desktop portal's file chooser on the private session bus, which must already run: it records each
/// request and answers it as it was told to. Make it before the window, which looks for a portal once.
class PortalStandIn : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")
    Q_PROPERTY(uint version READ Version CONSTANT)

public:
    struct Request {
        QString Method;
        QString ParentWindow;
        QString Title;
        QVariantMap Options;
        /// The type filters as "Name: pattern pattern", and the selected one.
        QStringList Filters;
        QString CurrentFilter;
        /// `current_folder`, without its closing zero.
        QString CurrentFolder;
    };

    struct Answer {
        unsigned Response = 0;
        QStringList Urls;
        /// An error reply of this name, in place of a request.
        QString Error;
        /// Sends the response before the reply, as a quick portal may.
        bool IsEarly = false;
        /// Never responds, as while the user looks, unless told to with `RespondToSilent`.
        bool IsSilent = false;
        /// Responds this much later, as a user who takes a moment.
        std::chrono::milliseconds Delay{0};
    };

    explicit PortalStandIn(unsigned version = 3);
    ~PortalStandIn() override;

    /// Answers the next request so. Without an answer the user cancels.
    void Queue(Answer answer) { m_answers.push_back(std::move(answer)); }

    const std::vector<Request>& Requests() const { return m_requests; }
    /// Answers the last silent request at last, as a user who closes the chooser.
    void RespondToSilent();
    /// Called as the chooser closes, just before its response is sent: a desktop takes the chooser's window away, and
    /// gives the keyboard back to the window under it, before the portal's answer arrives.
    std::function<void()> Closing;
    uint Version() const { return m_version; }

public Q_SLOTS:
    QDBusObjectPath OpenFile(const QString& parentWindow, const QString& title, const QVariantMap& options,
                             const QDBusMessage& message);
    QDBusObjectPath SaveFile(const QString& parentWindow, const QString& title, const QVariantMap& options,
                             const QDBusMessage& message);

private:
    QDBusObjectPath Handle(const QString& method, const QString& parentWindow, const QString& title,
                           const QVariantMap& options, const QDBusMessage& message);

    unsigned m_version;
    QDBusConnection m_bus;
    std::deque<Answer> m_answers;
    std::vector<Request> m_requests;
    std::function<void()> m_silentResponse;
};

} // namespace Orvinel::SolvaneApp::Testing
