/*
 * Plays the notification service with dbusmock's template and reads back the mock's log of Notify
 * calls instead of keeping a record here. Each query therefore parses the whole log again, and ids
 * are worked out from the order of the calls. Button presses and refusals reach the mock through
 * its own interface.
 */
#include "tests/support/TestNotifications.h"

#include "platform/base/Text.h"
#include "platform/notifications/NotificationServer.h"

#include <QDBusArgument>

namespace Orvinel::SolvaneApp::Testing {

using Platform::NotificationServer::Name;
using Platform::NotificationServer::Path;

TestNotifications::TestNotifications(const QString& capabilities)
    : m_server(
          QDBusConnection::SessionBus, Name,
          {"--template", "notification_daemon", "--parameters", Format(R"({"capabilities": "{0}"})", capabilities)})
{
}

std::vector<TestNotifications::Shown> TestNotifications::Received() const
{
    const auto calls =
        m_server.Call(Path, MockService::MockInterface, "GetMethodCalls", {"Notify"}).first().value<QDBusArgument>();
    std::vector<Shown> received;
    // The log holds the calls but not the ids returned, so new ones are counted here from 1. Calls
    // that replace 0, 0 and 1 get the ids 1, 2 and 1.
    uint latestId = 0;
    // The loop's step closes the structure that its body opened.
    for (calls.beginArray(); !calls.atEnd(); calls.endStructure()) {
        qulonglong time = 0;
        QVariantList values;
        calls.beginStructure();
        calls >> time >> values;
        const uint replacedId = values[1].toUInt();
        const auto hints = qdbus_cast<QVariantMap>(values[6]);
        received.push_back({replacedId != 0 ? replacedId : ++latestId, values[3].toString(), values[4].toString(),
                            QUrl(hints.value("image-path").toString()).toLocalFile(), values[5].toStringList(),
                            hints.value("action-icons").toBool()});
    }
    calls.endArray();
    return received;
}

std::vector<TestNotifications::Shown> TestNotifications::OnScreen() const
{
    std::vector<Shown> onScreen;
    for (const Shown& shown : Received()) {
        // A replacement moves to the end: the ids 1, 2, 1 leave 2, 1. Closed notifications stay in
        // the list.
        std::erase_if(onScreen, [&](const Shown& other) { return other.Id == shown.Id; });
        onScreen.push_back(shown);
    }
    return onScreen;
}

void TestNotifications::Invoke(uint id, const QString& key) const
{
    m_server.Call(Path, MockService::MockInterface, "EmitSignal", {Name, "ActionInvoked", "us", QVariantList{id, key}});
}

void TestNotifications::Refuse() const
{
    m_server.Call(Path, MockService::MockInterface, "AddMethod",
                  {Name, "Notify", "susssasa{sv}i", "u", "raise Exception('Too many notifications')"});
}

} // namespace Orvinel::SolvaneApp::Testing
