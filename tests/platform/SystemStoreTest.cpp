/*
 * Drives SystemStore over a private system bus, first against a scripted mock of PackageKit and
 * then against the real packagekitd with a mocked polkit. The mock decides which signals a
 * transaction sends, so those cases fix the exact calls and how signals turn into updates,
 * progress and endings. The daemon cases show what the mock cannot: when polkit is asked, and the
 * stages of a whole installation. Both fixtures declare the bus first, so it is up before the
 * store and outlives it.
 */
#include "platform/store/SystemStore.h"

#include "platform/settings/Transaction.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/Testing.h"

#include <QDBusConnectionInterface>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Platform;
using ::testing::ElementsAre;
using State = PackageUpdateState;

const char Name[] = "org.freedesktop.PackageKit";
// The Python template below spells out the same name and path, as it cannot see these constants;
// they must stay in step.
const char Path[] = "/org/freedesktop/PackageKit";

// A dbusmock template. Each method of a transaction is logged, and runs the lines of Python that the test gave it.
const char PackageKitTemplate[] = R"py(
import os
import dbus
import dbusmock

BUS_NAME = MAIN_IFACE = "org.freedesktop.PackageKit"
MAIN_OBJ = "/org/freedesktop/PackageKit"
SYSTEM_BUS = True
TRANSACTION = MAIN_IFACE + ".Transaction"
METHODS = {"SetHints": "as", "Resolve": "tas", "RefreshCache": "b", "GetUpdates": "t", "UpdatePackages": "tas"}

def load(mock, parameters):
    mock.log_lines = []
    mock.scripts = {"SetHints": "", "Resolve": "package(1, 'solvane;1.0.0;amd64;installed'); finish()"}
    mock.run = lambda *arguments: run(mock, *arguments)

def run(mock, transaction, method, arguments):
    words = [",".join(argument) if isinstance(argument, list) else str(int(argument)) for argument in arguments]
    mock.log_lines.append(" ".join([method] + words))
    emit = lambda name, signature, *values: transaction.EmitSignal(TRANSACTION, name, signature, values)
    exec(mock.scripts.get(method, "finish()"), {
        "os": os,
        "emit": emit,
        "package": lambda info, name: emit("Package", "uss", info, name, "Summary"),
        "finish": lambda code=1: emit("Finished", "uu", code, 0),
        "fail": lambda error, code=2: (emit("ErrorCode", "us", error, "Details"), emit("Finished", "uu", code, 0)),
        "change": lambda **values: transaction.EmitSignal(
            dbus.PROPERTIES_IFACE, "PropertiesChanged", "sa{sv}as",
            [TRANSACTION, {name: dbus.UInt64(value) for name, value in values.items()}, []]),
    })

@dbus.service.method(MAIN_IFACE, out_signature="o")
def CreateTransaction(self):
    path = f"/{len(dbusmock.get_objects())}_mock"
    self.AddObject(path, TRANSACTION, {}, [(method, signature, "", f"objects['{MAIN_OBJ}'].run(self, '{method}', args)")
                                           for method, signature in METHODS.items()])
    return path

@dbus.service.method(dbusmock.MOCK_IFACE, in_signature="ss")
def Script(self, method, lines):
    self.scripts[method] = lines

@dbus.service.method(dbusmock.MOCK_IFACE, out_signature="as")
def Log(self):
    return self.log_lines
)py";

// Stands for polkit. "yes" grants unasked, as an administrator's rule does; "asking" grants once the user has given the
// password, which only a request that may ask gets to; "no" is a user who does not give it.
const char PolicyTemplate[] = R"py(
import dbus
import dbusmock

BUS_NAME = "org.freedesktop.PolicyKit1"
MAIN_OBJ = "/org/freedesktop/PolicyKit1/Authority"
MAIN_IFACE = "org.freedesktop.PolicyKit1.Authority"
SYSTEM_BUS = True
ALLOW_USER_INTERACTION = 1

def load(mock, parameters):
    mock.AddProperties(MAIN_IFACE, {"BackendName": "local", "BackendVersion": "122",
                                    "BackendFeatures": dbus.UInt32(1, variant_level=1)})
    mock.answer = "asking"
    mock.checks = []

@dbus.service.method(MAIN_IFACE, in_signature="(sa{sv})sa{ss}us", out_signature="(bba{ss})")
def CheckAuthorization(self, subject, action, details, flags, cancellation):
    asks = bool(flags & ALLOW_USER_INTERACTION)
    self.checks.append(f"{action} {'asking' if asks else 'unasked'}")
    if self.answer == "yes":
        return (True, False, {})
    # Told not to ask, it says that it would have to.
    return (asks and self.answer == "asking", not asks, {})

@dbus.service.method(dbusmock.MOCK_IFACE, in_signature="s")
def Answer(self, answer):
    self.answer = answer
    self.checks = []

@dbus.service.method(dbusmock.MOCK_IFACE, out_signature="as")
def Checks(self):
    return self.checks
)py";

/// The package manager's own service on the private system bus, with one of the back ends that it ships for tests. In
/// a mount namespace of its own, its database and download folders are the test's.
class PackageKitDaemon {
public:
    // Inside its own user namespace the process is root, which lets it bind-mount without rights
    // on the host. The constructor returns only once the service has its name on the bus, so a
    // test can call it at once.
    explicit PackageKitDaemon(const QString& backEnd)
        : m_daemon(
              "unshare",
              {"--map-root-user", "--mount", "sh", "-c",
               Format(Launch, MakeFolder("packagekit/lib").Path(), MakeFolder("packagekit/cache").Path(), backEnd)})
    {
        const auto isOnBus = [] { return QDBusConnection::systemBus().interface()->isServiceRegistered(Name).value(); };
        // A daemon that dies ends the wait early. The second look at the bus is what decides,
        // since the wait may also have run out while the process still lives.
        if (!Eventually([&] { return isOnBus() || !m_daemon.IsRunning(); }) || !isOnBus())
            throw Exception("packagekitd did not come up: " + m_daemon.Errors());
    }

    /// Sets polkit's answer from now on, and forgets what it was asked.
    void Answer(const QString& answer) const
    {
        m_policy.Call(PolicyPath, MockService::MockInterface, "Answer", {answer});
    }

    /// What polkit was asked, and whether it might ask the user.
    QStringList Checks() const
    {
        // The entries are those that the template's CheckAuthorization writes: the action, then
        // "asking" or "unasked". The call returns a list of results, of which the string array is
        // the first.
        return m_policy.Call(PolicyPath, MockService::MockInterface, "Checks").first().toStringList();
    }

private:
    static constexpr char PolicyPath[] = "/org/freedesktop/PolicyKit1/Authority";
    // A mount that fails stops the chain, so the daemon is not started on the machine's own
    // folders. With exec it takes the shell's place, so the process that m_daemon watches is the
    // daemon itself. The timer would let it quit when idle.
    static constexpr char Launch[] =
        "mount --bind '{0}' /var/lib/PackageKit && mount --bind '{1}' /var/cache/PackageKit"
        " && exec /usr/libexec/packagekitd --backend={2} --keep-environment --disable-timer";

    // Declared before m_daemon, and so constructed first: polkit's name is taken before the daemon
    // starts, and given up only after the daemon has gone.
    const MockService m_policy{QDBusConnection::SystemBus,
                               "org.freedesktop.PolicyKit1",
                               {"--template", MakeFile("polkit.py", PolicyTemplate).Path()}};
    ChildProcess m_daemon;
};

// The mock is constructed before the store and destroyed after it. Nothing is reset between two
// calls within a test: scripts, log and reports all carry on.
class SystemStoreTest : public ::testing::Test {
protected:
    // Replaces the method's earlier lines until the next call. A method without a script ends with
    // finish(), which is success; only SetHints, which stays silent, and Resolve, which reports
    // solvane 1.0.0 as installed, start with lines of their own.
    void Script(const QString& method, const QString& lines) const
    {
        m_service.Call(Path, MockService::MockInterface, "Script", {method, lines});
    }

    // One line for each call on a transaction: the method, then its arguments, with lists joined
    // by commas and booleans written as 0 or 1. False for RefreshCache gives "RefreshCache 0".
    QStringList Log() const { return m_service.Call(Path, MockService::MockInterface, "Log").first().toStringList(); }

    // Passes the package id by hand, so no search comes first and the log holds the installation
    // alone.
    UpdateResult Install()
    {
        return WaitFor(m_store.InstallUpdatesAsync({{"solvane", "solvane;1.1.0;amd64;stable"}},
                                                   [this](const auto& status) { m_reports.push_back(status); }));
    }

    // One line for each report: state, progress from 0 to 1, then bytes downloaded and bytes in
    // all. As text, a whole run can be compared at once, repeated reports included.
    QStringList Seen() const
    {
        QStringList seen;
        for (const auto& report : m_reports) {
            seen.append(Format("{0} {1} {2}/{3}", report.State, report.TotalDownloadProgress, report.BytesDownloaded,
                               report.BytesToDownload));
        }
        return seen;
    }

    const PrivateBus m_bus{QDBusConnection::SystemBus};
    const MockService m_service{
        QDBusConnection::SystemBus, Name, {"--template", MakeFile("packagekit.py", PackageKitTemplate).Path()}};
    SystemStore m_store{"solvane"};
    std::vector<PackageProgress> m_reports;
};

// No fixture sets up a package service here. Asking for updates is then an exception, while a
// purchase merely reports that nothing was bought, and the variables come from the configuration.
TEST(SystemStoreAloneTest, HasNoUpdatesOrProductsButItsVariables)
{
    Configure("Audience", "beta", "Store");
    Store& store = Store::Current();

    EXPECT_FALSE(store.CanUpdate());
    EXPECT_THROW(WaitFor(store.GetUpdatesAsync(Store::Catalogue::Known)), StoreStartException);
    EXPECT_EQ(WaitFor(store.PurchaseAsync("Donate_CoffeeSmall")).Status, PurchaseStatus::NotPurchased);
    EXPECT_EQ(WaitFor(store.GetRemoteVariablesAsync()).Get("Audience"), "beta");
}

TEST_F(SystemStoreTest, OffersOnlyItsOwnPackage)
{
    // Three of the four must drop out: bash is another package, solvane-extras only begins with
    // the name, so the whole first field has to match, and version 3 has the right name but comes
    // with info 9 instead of 5.
    Script("GetUpdates",
           "package(8, 'bash;6;amd64;stable'); package(5, 'solvane-extras;2;all;stable');"
           "package(9, 'solvane;3;amd64;held'); package(5, 'solvane;1.1.0;amd64;stable'); finish()");
    ASSERT_TRUE(m_store.CanUpdate());

    const auto updates = WaitFor(m_store.GetUpdatesAsync(Store::Catalogue::Known));

    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates[0].PackageId, "solvane;1.1.0;amd64;stable");
    EXPECT_FALSE(updates[0].Mandatory);
    // A single Resolve serves both CanUpdate and the search, so its answer is kept. Each
    // transaction gets its own hints first, and the known catalogue is read without a
    // RefreshCache.
    EXPECT_THAT(
        Log(),
        ElementsAre("SetHints interactive=false", "Resolve 4 solvane", "SetHints interactive=false", "GetUpdates 2"));
}

TEST_F(SystemStoreTest, FindsASecurityUpdateThoughASourceCannotBeRefreshed)
{
    // The refresh ends in an error, yet the search has to go on with what is already known.
    Script("RefreshCache", "fail(64)");
    Script("GetUpdates", "package(8, 'solvane;1.0.1;amd64;security'); finish()");

    const auto updates = WaitFor(m_store.GetUpdatesAsync(Store::Catalogue::Refreshed));

    ASSERT_EQ(updates.size(), 1);
    // Info 8 makes the update mandatory, where the 5 of the case above did not.
    EXPECT_TRUE(updates[0].Mandatory);
    EXPECT_TRUE(Log().contains("RefreshCache 0"));
}

TEST_F(SystemStoreTest, IsNoStoreForACopyThatIsNoPackage)
{
    for (const char* answer : {"finish()", "fail(8)"}) {
        Script("Resolve", answer);
        // A new store for each answer, since a store keeps what Resolve told it. Both an empty
        // result and an error mean that there is no package, and then the search gives an empty
        // list instead of throwing.
        SystemStore other("solvane");
        EXPECT_TRUE(WaitFor(other.GetUpdatesAsync(Store::Catalogue::Refreshed)).empty());
        EXPECT_FALSE(other.CanUpdate()) << answer;
    }
}

TEST_F(SystemStoreTest, TellsEverydayFailuresFromFaults)
{
    // The first three rows end the transaction with an error code. The last raises inside the
    // mock, so the method call itself fails and no Finished signal follows.
    const std::pair<const char*, bool> rows[] = {
        {"fail(2)", true}, {"fail(26)", true}, {"fail(4)", false}, {"raise ValueError()", false}};
    for (const auto& [script, isExpected] : rows) {
        Script("GetUpdates", script);
        EXPECT_THAT([&] { WaitFor(m_store.GetUpdatesAsync(Store::Catalogue::Known)); },
                    ::testing::Throws<StoreException>(::testing::Property(&StoreException::IsExpected, isExpected)))
            << script;
    }
}

TEST_F(SystemStoreTest, InstallsOnlyWhatIsTrustedAndReportsEachStage)
{
    // The first percentage, 100, belongs to a stage before the download and must not count. The
    // first remaining size, 4000, becomes the total, so 1000 left means 3000 downloaded. The
    // percentage of 101 lies outside the range and must leave the progress as it was.
    Script("UpdatePackages",
           "change(Status=13, Percentage=100); change(Status=8, DownloadSizeRemaining=4000);"
           "change(Percentage=75, DownloadSizeRemaining=1000); change(Status=9, Percentage=20);"
           "change(Status=3, Percentage=101); finish()");

    EXPECT_EQ(Install().OverallState, State::Completed);

    // Download and installation take half the bar each: 75 percent of the download gives 0.75 / 2
    // = 0.375, and 20 percent of the installation gives 0.5 + 0.2 / 2 = 0.6. The first report
    // comes before any signal, the last with the end.
    EXPECT_THAT(Seen(),
                ElementsAre("Pending 0 0/0", "Pending 0 0/0", "Downloading 0 0/4000", "Downloading 0.375 3000/4000",
                            "Deploying 0.6 3000/4000", "Deploying 0.6 3000/4000", "Completed 1 3000/4000"));
    EXPECT_THAT(Log(), ElementsAre("SetHints interactive=false", "UpdatePackages 2 solvane;1.1.0;amd64;stable"));
}

TEST_F(SystemStoreTest, DownloadsOnlyWhatIsTrustedOverTheWholeBar)
{
    Script("UpdatePackages",
           "change(Status=8, DownloadSizeRemaining=4000); change(Percentage=75, DownloadSizeRemaining=1000);"
           "change(Status=18, Percentage=100); finish()");

    const auto result = WaitFor(m_store.DownloadUpdatesAsync(
        {{"solvane", "solvane;1.1.0;amd64;stable"}}, [this](const auto& status) { m_reports.push_back(status); }));

    EXPECT_EQ(result.OverallState, State::Completed);
    // With no installation to follow, the download has the whole bar, so 75 percent is 0.75 and
    // not 0.375. The later status still counts as downloading and leaves the bytes alone.
    EXPECT_THAT(Seen(),
                ElementsAre("Pending 0 0/0", "Downloading 0 0/4000", "Downloading 0.75 3000/4000",
                            "Downloading 1 3000/4000", "Completed 1 3000/4000"));
    // The flags are 10 = 2 + 8: the 2 that an installation sends too, and 8 for only downloading.
    EXPECT_THAT(Log(), ElementsAre("SetHints interactive=false", "UpdatePackages 10 solvane;1.1.0;amd64;stable"));
}

TEST_F(SystemStoreTest, EndsAnInstallationThatDoesNotSucceed)
{
    // Cancellation shows either in the code of Finished, the 3 of the first row, or in the error
    // alone, as with 48. The row with Destroy ends the transaction without a Finished. The last
    // row ends the mock's process from its main loop, after the call has returned, and must stay
    // last because no service is left to take another script.
    const std::pair<const char*, State> rows[] = {
        {"fail(17, 3)", State::Canceled},
        {"fail(48)", State::Canceled},
        {"fail(46)", State::OtherError},
        {"finish(8)", State::OtherError},
        {"emit('Destroy', '')", State::OtherError},
        {"from gi.repository import GLib; GLib.idle_add(os._exit, 0)", State::OtherError},
    };
    for (const auto& [script, state] : rows) {
        Script("UpdatePackages", script);
        const UpdateResult result = Install();
        EXPECT_EQ(result.OverallState, state) << script;
        EXPECT_EQ(result.Packages.at(0).PackageName, "solvane");
        // Reports add up over the rows, so only the last one is compared. It has to agree with the
        // result, so that a listener sees the ending too.
        EXPECT_EQ(m_reports.back().State, state) << script;
    }
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing

namespace Orvinel::SolvaneApp::Testing {
namespace {

// The daemon is not a member, because each test picks its back end. It therefore appears on the
// bus after the store was made, and is gone before the store is.
class SystemStoreServiceTest : public ::testing::Test {
protected:
    UpdateResult Run(bool isDownloadOnly)
    {
        const PackageUpdates updates{{"solvane", "solvane;1.1.0;amd64;stable"}};
        const auto onProgress = [this](const auto& status) { m_reports.push_back(status.State); };
        return WaitFor(isDownloadOnly ? m_store.DownloadUpdatesAsync(updates, onProgress)
                                      : m_store.InstallUpdatesAsync(updates, onProgress));
    }

    const PrivateBus m_bus{QDBusConnection::SystemBus};
    SystemStore m_store{"solvane"};
    std::vector<State> m_reports;
};

TEST_F(SystemStoreServiceTest, AsksTheUserOnlyWhereThePolicyWillNotAnswerAlone)
{
    const PackageKitDaemon service("test_succeed");
    // The store first tries without letting polkit ask, and tries again with asking only when
    // refused. Hence one check for "yes" and two for the others. A user who gives no password has
    // cancelled, which is not an error.
    const struct {
        const char* Answer;
        State Ending;
        std::vector<QString> Checks;
    } rows[] = {
        {"yes", State::Completed, {"org.freedesktop.packagekit.system-update unasked"}},
        {"asking",
         State::Completed,
         {"org.freedesktop.packagekit.system-update unasked", "org.freedesktop.packagekit.system-update asking"}},
        {"no",
         State::Canceled,
         {"org.freedesktop.packagekit.system-update unasked", "org.freedesktop.packagekit.system-update asking"}},
    };
    for (const auto& row : rows) {
        // Must come before Run, as it also empties the list of checks; otherwise those of the
        // earlier rows would be compared again.
        service.Answer(row.Answer);
        m_reports.clear();
        EXPECT_EQ(Run(/*isDownloadOnly*/ false).OverallState, row.Ending) << row.Answer;
        EXPECT_THAT(service.Checks(), ::testing::ElementsAreArray(row.Checks)) << row.Answer;
        EXPECT_EQ(m_reports.front(), State::Pending);
        EXPECT_EQ(m_reports.back(), row.Ending) << row.Answer;
    }
}

TEST_F(SystemStoreServiceTest, DownloadsWithoutAnybodysPermission)
{
    const PackageKitDaemon service("test_succeed");
    // An installation ends as Canceled under this answer, so a download that completes cannot have
    // depended on it.
    service.Answer("no");

    EXPECT_EQ(Run(/*isDownloadOnly*/ true).OverallState, State::Completed);
    // The service asks nobody only when the transaction holds nothing but a download.
    EXPECT_THAT(service.Checks(), ::testing::IsEmpty());
}

TEST_F(SystemStoreServiceTest, ReportsEachStageAsItGoes)
{
    // The only back end that goes through the stages takes its time over them.
    const PackageKitDaemon service("dummy");
    std::vector<double> progress;
    const auto onProgress = [&](const PackageProgress& status) {
        // Keeps one entry for each run of equal states, since the number of reports in a stage
        // varies. A step back to an earlier stage would still add an entry and fail the test.
        if (m_reports.empty() || m_reports.back() != status.State)
            m_reports.push_back(status.State);
        progress.push_back(status.TotalDownloadProgress);
    };

    const auto result = WaitFor(m_store.InstallUpdatesAsync({{"solvane", "solvane;1.1.0;amd64;stable"}}, onProgress));

    EXPECT_EQ(result.OverallState, State::Completed);
    EXPECT_THAT(m_reports, ElementsAre(State::Pending, State::Downloading, State::Deploying, State::Completed));
    // The bar may pause but not go back, not even where the download gives way to the
    // installation.
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    // More than ten values strictly between 0 and 1 show that the bar moves along instead of
    // jumping to the end.
    EXPECT_GT(std::ranges::count_if(progress, [](double value) { return value > 0 && value < 1; }), 10);
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
