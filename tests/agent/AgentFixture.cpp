#include "tests/agent/AgentFixture.h"

#include "platform/background/AgentAccess.h"
#include "platform/background/Cancellation.h"
#include "platform/background/RegistrationStore.h"
#include "platform/notifications/NotificationRelay.h"
#include "platform/notifications/Notifications.h"
#include "platform/settings/Database.h"
#include "platform/settings/Transaction.h"

#include <QDBusConnectionInterface>

#include <signal.h>
#include <sys/prctl.h>

namespace Orvinel::SolvaneApp::Testing {

using namespace Platform;

namespace {

// Sorts last, so the agent has started whatever else is due by the time it starts this.
const QString Probe = "zProbe";

// Several processes write here at once. Append mode puts each line at the current end of the file,
// so none overwrites another's.
void WriteToJournal(const QString& line)
{
    QFile journal(Home().FileNamed("journal").Path());
    if (journal.open(QIODevice::Append))
        journal.write(line.toUtf8() + '\n');
}

QStringList ReadJournal()
{
    return QString(Home().FileNamed("journal").ReadAll()).split('\n', Qt::SkipEmptyParts);
}

Script ScriptOf(const QString& name)
{
    const File file = Home().FolderNamed("scripts").FileNamed(name);
    return file.Exists() ? static_cast<Script>(file.ReadAll().toInt()) : Script::Succeed;
}

// Runs in a second process of the test executable, started by the shell command that the
// constructor installs. The first argument is the registration's name; a notification button adds
// its own argument behind it, as in "Toast bing-save".
const ChildRole TaskStandIn("task", [](const QStringList& arguments) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const QString& name = arguments.front();
    const Script first = ScriptOf(name);
    bool isCancelled = false;
    const Cancellation cancellation([&](Cancellation::Reason reason) {
        WriteToJournal(Format("{0} cancelled: {1}", name, reason));
        isCancelled = true;
    });

    // Comes before the journal line, so a test that has read the line can rely on the
    // registrations being gone.
    if (first == Script::RegisterAnew)
        AgentAccess::Remove();
    WriteToJournal(arguments.join(' '));
    // The wait ends when the script differs from the one at the start, or on a cancellation. Hang
    // ignores the latter, so only a new script or a kill ends it.
    if (first == Script::Linger || first == Script::Hang || first == Script::RegisterAnew)
        std::ignore =
            Eventually([&] { return ScriptOf(name) != first || (isCancelled && first != Script::Hang); }, 24h);
    if (first == Script::RegisterAnew)
        TaskRegistrations::Register({name, name, RunTrigger::Every(30min)});

    // The script is read a second time, so a run that began with Linger ends as the later script
    // says. A cancelled run fails whatever its script is.
    switch (isCancelled ? Script::Fail : ScriptOf(name)) {
    case Script::Skip:
        return;
    case Script::Fail:
        throw Exception("Failed, as directed.");
    case Script::Crash:
        raise(SIGKILL);
        return;
    case Script::Notify:
        return Notifications::Send({.Title = "A new picture",
                                    .LaunchArgument = "daily-bing",
                                    .Buttons = {{"Save", "bing-save", NotificationAction::Kind::Background},
                                                {"Open", "app-updates; $HOME", NotificationAction::Kind::Foreground}}});
    default:
        // The period belongs to the part before "_": a successful run of "Sync_UserPresent"
        // restarts the period of "Sync".
        TaskRegistrations::RestartPeriod(name.section('_', 0, 0));
    }
});

} // namespace

AgentFixture::AgentFixture()
{
    MakeFile("journal", "");
    InstallTask(Format(R"(exec '{0}' --role {1} "$@")", QCoreApplication::applicationFilePath(), TaskStandIn.Name()));
    // Writes the number of arguments next to the first one, so an argument that was split on its
    // way shows up in the journal.
    InstallFakeProgram("solvane", R"(echo "window with $# argument: $1" >> "$HOME/journal")");
    QFile::copy(SOLVANE_AGENT, Program("solvane-agent"));
    // Without this mark the agent would run FirstRunTask at its start and add a line to the
    // journal.
    RegistrationStore::MarkAsSetUp();
}

void AgentFixture::InstallTask(const QString& command)
{
    // Goes ahead of the installed command, whatever that is. A run named "zProbe3" creates the
    // file of that name in the home and ends there, so probes leave no line in the journal.
    const QString probe = Format(R"(case $1 in {0}*) exec touch "$HOME/$1";; esac)", Probe);
    InstallFakeProgram("solvane-task", (probe + '\n' + command).toUtf8());
}

void AgentFixture::Register(const QString& name, RunTrigger trigger, RunConditions conditions)
{
    TaskRegistrations::Register({name, name.section('_', 0, 0), trigger, conditions});
}

void AgentFixture::RegisterEvery(const QString& name, std::chrono::minutes period, RunConditions conditions)
{
    Register(name, RunTrigger::Every(period), conditions);
}

void AgentFixture::Direct(const QString& name, Script script)
{
    MakeFile("scripts/" + name, QByteArray::number(static_cast<int>(script)));
}

QString AgentFixture::Program(const QString& name)
{
    return Home().FolderNamed("bin").FileNamed(name).Path();
}

void AgentFixture::StartAgent()
{
    m_agent.emplace(Program("solvane-agent"));
    const auto bus = QDBusConnection::sessionBus();
    // Compares process ids, as the name alone could still belong to an earlier agent. A failed
    // ASSERT leaves only this method; the calling test goes on.
    ASSERT_TRUE(Eventually([&] { return bus.interface()->servicePid(NotificationRelay::Name) == m_agent->Id(); }));
    // It answers only once it is in its event loop.
    bus.call(QDBusMessage::createMethodCall(NotificationRelay::Name, "/org/orvinel/Solvane/Agent",
                                            "org.freedesktop.DBus.Introspectable", "Introspect"));
}

void AgentFixture::StopAgent()
{
    m_agent->Signal(SIGTERM);
    EXPECT_EQ(m_agent->WaitForExit(), 0);
}

QStringList AgentFixture::Happenings(int runsLeft)
{
    DeliverBusMessages();
    // The end of one run may start another.
    for (qsizetype before = -1; before != ReadJournal().size() && !HasFailure();) {
        // Starts at -1, so there is at least one pass. If the journal grows from 3 to 4 lines
        // during a pass, another follows, and the loop ends once a pass adds nothing or something
        // has failed.
        before = ReadJournal().size();
        AwaitReview();
        EXPECT_TRUE(Eventually([&] { return CountRuns() == runsLeft; }));
    }
    const QStringList journal = ReadJournal();
    // Takes the lines from the old position and moves the position to the end: with 2 lines taken
    // and 5 in the journal, the result is the last 3.
    return journal.mid(std::exchange(m_linesTaken, journal.size()));
}

QString AgentFixture::NextHappening()
{
    // After the time limit the answer is "nothing", which makes the caller's comparison fail with
    // a readable text.
    return Eventually([&] { return ReadJournal().size() > m_linesTaken; }) ? ReadJournal()[m_linesTaken++] : "nothing";
}

// A bus keeps the order of messages, so the agent has the earlier signals when it answers a ping.
void AgentFixture::DeliverBusMessages()
{
    for (const QDBusConnection& bus : {QDBusConnection::systemBus(), QDBusConnection::sessionBus()}) {
        // The list includes unique connection names, so connections for which the agent claimed no
        // name are found as well. One with several names is pinged several times, which does no
        // harm.
        for (const QString& name : bus.interface()->registeredServiceNames().value()) {
            if (bus.interface()->servicePid(name) == m_agent->Id())
                bus.call(QDBusMessage::createMethodCall(name, "/", "org.freedesktop.DBus.Peer", "Ping"));
        }
    }
}

// Registers an overdue task of a new name, and waits for its run.
void AgentFixture::AwaitReview()
{
    // Counts across all tests of the process, so the file left by one probe cannot satisfy the
    // wait for another.
    static int count = 0;
    const QString name = Probe + ToText(++count);
    Transaction transaction;
    RegisterEvery(name, 24h * 365);
    // Together with the period of 365 days this puts the due time at the end of 2000. The
    // transaction keeps the agent from seeing the registration before it is overdue.
    Database::Settings().Run("UPDATE registration SET counts_from = '2000-01-01T00:00:00Z' WHERE name = ?", {name});
    transaction.Commit();
    EXPECT_TRUE(Eventually([&] { return Home().FileNamed(name).Exists(); }));
    TaskRegistrations::Unregister(name);
}

int AgentFixture::CountRuns() const
{
    int count = 0;
    for (const QString& id : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
        QFile status("/proc/" + id + "/stat");
        // The line reads like "42 (name) S 17 ...". A program's name may itself contain blanks and
        // brackets, so the text is cut after the last ") "; the second field of the rest is the
        // parent, here 17. An ended run counts until the agent has collected its exit status. A
        // process that vanishes after the listing fails to open and is skipped.
        if (status.open(QIODevice::ReadOnly))
            count += QString(status.readAll()).section(") ", -1).section(' ', 1, 1) == ToText(m_agent->Id());
    }
    return count;
}

} // namespace Orvinel::SolvaneApp::Testing
