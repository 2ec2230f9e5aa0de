/*
 * Checks who may start the background agent, when access to it is denied, and what the autostart
 * entry then holds. Requests come from a child process, a copy of the test program in the `Asker`
 * role, so that an agent can outlive whoever asked for it. The tests then look at the answer
 * printed, the agent's lock and the user's entry in the home folder.
 */
#include "platform/background/AgentAccess.h"

#include "platform/background/Autostart.h"
#include "platform/notifications/NotificationRelay.h"
#include "platform/settings/Database.h"
#include "platform/storage/FileLock.h"
#include "platform/system/IniFile.h"
#include "tests/agent/AgentFixture.h"
#include "tests/support/GrantedAgentAccess.h"

#include <QDBusConnectionInterface>

#include <unistd.h>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Platform;

const QString UserEntry = Format(".config/autostart/{0}", Autostart::EntryName);
const QString PackageEntry = Format("etc/xdg/autostart/{0}", Autostart::EntryName);

// Empty while the user has no entry, which the tests take as the sign that nothing was written.
QString UserCommand()
{
    return ReadIniGroup(Home().Path() + '/' + UserEntry, "Desktop Entry").Get("Exec");
}

// Only the argument "window" permits starting an agent; with any other, the request can just find
// access that is already there.
const ChildRole Asker("asker", [](const QStringList& arguments) {
    if (arguments.contains("window"))
        AgentAccess::AllowStartingAgent();
    ChildRole::Say(WaitFor(AgentAccess::RequestAsync()) ? "granted" : "denied");
});

class Access : public AgentFixture {
protected:
    Access() { QFile::copy(QCoreApplication::applicationFilePath(), Program("asker")); }

    // A detached agent ends with its bus.
    ~Access() override
    {
        // The lock must be free again before the next test, which may expect that no agent runs.
        m_sessionBus.reset();
        EXPECT_TRUE(Eventually([] { return !FileLock::IsHeld(AgentAccess::AgentLock); }));
    }

    static QString AskAs(const QString& program)
    {
        ChildProcess asker(Program("asker"), {"--role", Asker.Name(), program});
        EXPECT_EQ(asker.WaitForExit(), 0);
        return asker.Output().trimmed();
    }
};

TEST_F(Access, TheWindowStartsAnAgentThatOutlivesItAndATaskDoesNot)
{
    Database::Settings().Run("DELETE FROM set_up");
    Register("Sync", {Kind::SessionConnected});
    // Must come before the window's request: the same question is granted once an agent runs.
    EXPECT_EQ(AskAs("task"), "denied");
    EXPECT_EQ(UserCommand(), "");

    EXPECT_EQ(AskAs("window"), "granted");

    EXPECT_EQ(NextHappening(), "Sync") << "The window does the first run's work itself.";
    EXPECT_EQ(AskAs("task"), "granted");
    EXPECT_EQ(UserCommand(), '"' + Program("solvane-agent") + '"');
    // The asker has exited by now, so the agent is found through the bus name it owns.
    const auto agent = QDBusConnection::sessionBus().interface()->servicePid(NotificationRelay::Name);
    EXPECT_NE(getsid(static_cast<pid_t>(agent.value())), getsid(0)) << "Closing the terminal would end it.";
}

TEST_F(Access, IsDeniedWhenTheUserHasSwitchedTheEntryOff)
{
    MakeFile(PackageEntry, "[Desktop Entry]\nExec=solvane-agent\n");
    for (const QByteArray line : {"Hidden=true", "X-GNOME-Autostart-enabled=false"}) {
        const File entry = MakeFile(UserEntry, "[Desktop Entry]\n" + line);
        EXPECT_EQ(AskAs("window"), "denied");
        EXPECT_FALSE(FileLock::IsHeld(AgentAccess::AgentLock));
        // The request must not rewrite the entry, or the user's choice would be lost.
        EXPECT_TRUE(entry.ReadAll().endsWith(line));

        // Even with access granted otherwise, the switched-off entry decides. It is scoped to the
        // loop body, so the next round's window again asks without it.
        const GrantedAgentAccess runningAgent;
        EXPECT_EQ(AskAs("task"), "denied");
    }
}

TEST_F(Access, IsDeniedWhenTheAgentIsMissing)
{
    QFile::remove(Program("solvane-agent"));
    EXPECT_EQ(AskAs("window"), "denied");
}

TEST_F(Access, RemovingItKeepsRegistrationsThatCouldNotBeMadeAgain)
{
    RegisterEvery("Sync", 15min);
    // Without access the registration has to survive; the second call, with access, removes it.
    AgentAccess::Remove();
    EXPECT_TRUE(TaskRegistrations::IsRegistered("Sync"));

    const GrantedAgentAccess access;
    AgentAccess::Remove();
    EXPECT_FALSE(TaskRegistrations::IsRegistered("Sync"));
}

TEST(AutostartEntry, IsWrittenOnlyWhereNoWorkingOneExists)
{
    const File packaged = MakeFile(PackageEntry, "[Desktop Entry]\nExec=solvane-agent\n");
    Autostart::Ensure("/bin/true");
    EXPECT_EQ(UserCommand(), "");

    packaged.Delete();
    Autostart::Ensure(R"(/gone/100% "odd" $place\agent)");
    // Quoting puts a backslash before each quote, dollar and backslash, and the file's own
    // escaping then doubles every backslash, so a single one ends as four. The percent sign is
    // doubled because Exec reserves it for field codes.
    EXPECT_EQ(UserCommand(), R"("/gone/100%% \\"odd\\" \\$place\\\\agent")");

    Autostart::Ensure("/bin/true");
    // The entry for the missing program was replaced by the call before; this one finds a program
    // that exists and leaves it.
    Autostart::Ensure("/bin/false");
    EXPECT_EQ(UserCommand(), R"("/bin/true")");
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
