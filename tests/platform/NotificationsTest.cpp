/*
 * Sends notifications through JSON, a child process and mock servers on a private session bus,
 * then compares what a server received, or what a listener heard back, with one shared sample. The
 * fixture starts the bus before a test body runs. Servers live in inner scopes, and a test waits
 * until one is seen to be gone before it starts the next.
 */
#include "platform/notifications/NotificationListener.h"
#include "platform/notifications/NotificationServer.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/XdgFolders.h"
#include "tests/support/TestNotifications.h"
#include "tests/support/Testing.h"

#include <QDBusConnectionInterface>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Platform;
using enum NotificationAction::Kind;

// The space and the '#' in the path would change if it were treated as a URL, and the tags and the
// '&' in the body show whether escaping took place.
const Notification Sample{
    "daily",
    "Title",
    "<b>Fish</b> & chips",
    "/pictures/a b#.jpg",
    "open-it",
    {{"Save", "save", Background, "document-save"}, {"Close", "dismiss", Dismiss}, {"Page", "m_bing", Foreground}}};

const ChildRole Poster("post-notification", [](const QStringList& arguments) {
    NotificationServer::Post(Notification::FromJson(arguments.first().toUtf8()));
});

class NotificationsOnTheBus : public testing::Test {
protected:
    PrivateBus m_bus{QDBusConnection::SessionBus};
};

TEST(Notification, SurvivesTheWayThroughJson)
{
    EXPECT_EQ(Notification::FromJson(Sample.ToJson()), Sample);
    for (const char* json : {"", "[]", "{}", R"({"title": "", "buttons": [{"activation": "other"}]})"})
        EXPECT_THROW(Notification::FromJson(json), FormatError) << json;
}

TEST_F(NotificationsOnTheBus, FitWhatTheServerCanDo)
{
    // With no server on the bus, posting has to throw; the notification must not vanish silently.
    EXPECT_FALSE(NotificationServer::IsAvailable());
    EXPECT_THROW(NotificationServer::Post(Sample), Exception);
    {
        const TestNotifications server;
        EXPECT_TRUE(NotificationServer::IsAvailable());
        NotificationServer::Post(Sample);
        const auto shown = server.Received().at(0);
        EXPECT_EQ(shown.Body, "&lt;b&gt;Fish&lt;/b&gt; &amp; chips");
        EXPECT_EQ(shown.ImagePath, Sample.ImagePath);
        // The list alternates key and label. The first pair stands for the notification's own
        // argument, "open-it", and the buttons follow in their order.
        EXPECT_EQ(shown.Actions.join(' '), "default Open save Save dismiss Close m_bing Page");
        EXPECT_FALSE(shown.HasActionIcons);
    }
    ASSERT_TRUE(Eventually([] { return !NotificationServer::IsAvailable(); }));
    {
        // A button without an icon keeps its argument, and the server its label.
        const TestNotifications iconServer("actions action-icons body");
        NotificationServer::Post(Sample);
        const auto shown = iconServer.Received().at(0);
        EXPECT_EQ(shown.Actions.join(' '), "default Open document-save Save dismiss Close m_bing Page");
        EXPECT_TRUE(shown.HasActionIcons);
    }
    ASSERT_TRUE(Eventually([] { return !NotificationServer::IsAvailable(); }));

    const TestNotifications plainServer("body");
    NotificationServer::Post(Sample);
    EXPECT_EQ(plainServer.Received().at(0).Body, Sample.Body);
    // This server does not announce "actions", so it gets neither the buttons nor the default
    // pair.
    EXPECT_THAT(plainServer.Received().at(0).Actions, testing::IsEmpty());
}

TEST_F(NotificationsOnTheBus, ReplaceThoseOfTheirTagAcrossProcessesButNotAcrossServers)
{
    const auto titles = [](const TestNotifications& server) {
        QStringList onScreen;
        for (const auto& shown : server.OnScreen())
            onScreen << shown.Title;
        return onScreen.join(' ');
    };
    {
        const TestNotifications server;
        // Waiting for the exit makes sure "old" is shown before this process posts "new" under the
        // same tag.
        ASSERT_EQ(ChildProcess(Poster, {Notification{"a", "old"}.ToJson()}).WaitForExit(), 0);
        WriteAtomically(XdgFolders::State().FolderNamed("notifications").FileNamed("damaged.json"), "{");
        // "../b" would lead out of a folder if a tag became a file name as it stands. An empty tag
        // replaces nothing, so "one" and "two" both stay.
        for (const Notification& next : {Notification{"../b", "other"}, {"a", "new"}, {"", "one"}, {"", "two"}})
            NotificationServer::Post(next);
        EXPECT_EQ(titles(server), "other new one two");
    }
    ASSERT_TRUE(Eventually([] { return !NotificationServer::IsAvailable(); }));

    // The id that "a" had now belongs to another notification.
    const TestNotifications restarted;
    NotificationServer::Post({"c", "first"});
    NotificationServer::Post({"a", "second"});
    EXPECT_EQ(titles(restarted), "first second");
}

TEST_F(NotificationsOnTheBus, TellOfTheirOwnButtonsAsPressedAtTheirOwnServer)
{
    // Created before any server is on the bus, so it has to cope with one that appears later.
    NotificationListener listener;
    std::vector<NotificationAction> heard;
    const auto subscription = listener.Invoked.Subscribe([&](const Notification& notification, const auto& action) {
        // The signal carries just an id and a key, so the whole notification has to be found again
        // from the id.
        EXPECT_EQ(notification, Sample);
        heard.push_back(action);
    });
    const TestNotifications server;
    NotificationServer::Post(Sample);
    const uint id = server.Received().at(0).Id;

    // A connection of its own has another sender name: the path, interface, id and key of the
    // forged signal are right, and the sender alone gives it away.
    const auto impostor = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "impostor");
    auto forged = QDBusMessage::createSignal(NotificationServer::Path, NotificationServer::Name, "ActionInvoked");
    ASSERT_TRUE(impostor.send(forged << id << "m_bing"));
    // The bus has passed the signal on by the time it answers the same sender.
    impostor.interface()->call("GetId");

    server.Invoke(id + 1, "m_bing");
    // A server that drew icons sends the icon's name back.
    for (const char* key : {"unknown", "dismiss", "save", "document-save", "default"})
        server.Invoke(id, key);

    // The "default" key is sent last and the bus keeps one sender's order, so its arrival means
    // that the earlier keys have been dealt with.
    ASSERT_TRUE(Eventually([&] { return !heard.empty() && heard.back().Argument == "open-it"; }));
    // Five keys give three entries: "unknown" and "dismiss" give none, "save" and "document-save"
    // both give the first button, and "default" gives an action without a label.
    EXPECT_THAT(
        heard,
        testing::ElementsAre(Sample.Buttons[0], Sample.Buttons[0], NotificationAction{"", "open-it", Foreground}));
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
