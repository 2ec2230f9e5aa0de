#include "platform/store/SystemStore.h"

#include "tests/support/PrivateBus.h"
#include "tests/support/Testing.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Platform;
using ::testing::ElementsAre;
using State = StorePackageUpdateState;

const char Name[] = "org.freedesktop.PackageKit";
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

class SystemStoreTest : public ::testing::Test {
protected:
    void Script(const QString& method, const QString& lines) const
    {
        service.Call(Path, MockService::MockInterface, "Script", {method, lines});
    }

    QStringList Log() const { return service.Call(Path, MockService::MockInterface, "Log").first().toStringList(); }

    StorePackageUpdateResult Install()
    {
        return WaitFor(store.InstallUpdatesAsync({{"solvane", "solvane;1.1.0;amd64;stable"}},
                                                 [this](const auto& status) { reports.push_back(status); }));
    }

    const PrivateBus bus{QDBusConnection::SystemBus};
    const MockService service{
        QDBusConnection::SystemBus, Name, {"--template", MakeFile("packagekit.py", PackageKitTemplate).Path()}};
    SystemStore store{"solvane"};
    std::vector<StorePackageUpdateStatus> reports;
};

TEST(SystemStoreAloneTest, HasNoUpdatesOrProductsButItsVariables)
{
    Configure("Audience", "beta", "Store");
    Store& store = Store::Current();

    EXPECT_FALSE(store.CanUpdate());
    EXPECT_THROW(WaitFor(store.GetUpdatesAsync(Store::Catalogue::Known)), StoreStartException);
    EXPECT_EQ(WaitFor(store.PurchaseAsync("Donate_CoffeeSmall")).Status, ProductPurchaseStatus::NotPurchased);
    EXPECT_EQ(WaitFor(store.GetRemoteVariablesAsync()).Get("Audience"), "beta");
}

TEST_F(SystemStoreTest, OffersOnlyItsOwnPackage)
{
    Script("GetUpdates",
           "package(8, 'bash;6;amd64;stable'); package(5, 'solvane-extras;2;all;stable');"
           "package(9, 'solvane;3;amd64;held'); package(5, 'solvane;1.1.0;amd64;stable'); finish()");
    ASSERT_TRUE(store.CanUpdate());

    const auto updates = WaitFor(store.GetUpdatesAsync(Store::Catalogue::Known));

    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates[0].PackageId, "solvane;1.1.0;amd64;stable");
    EXPECT_FALSE(updates[0].Mandatory);
    EXPECT_THAT(
        Log(),
        ElementsAre("SetHints interactive=false", "Resolve 4 solvane", "SetHints interactive=false", "GetUpdates 2"));
}

TEST_F(SystemStoreTest, FindsASecurityUpdateThoughASourceCannotBeRefreshed)
{
    Script("RefreshCache", "fail(64)");
    Script("GetUpdates", "package(8, 'solvane;1.0.1;amd64;security'); finish()");

    const auto updates = WaitFor(store.GetUpdatesAsync(Store::Catalogue::Refreshed));

    ASSERT_EQ(updates.size(), 1);
    EXPECT_TRUE(updates[0].Mandatory);
    EXPECT_TRUE(Log().contains("RefreshCache 0"));
}

TEST_F(SystemStoreTest, IsNoStoreForACopyThatIsNoPackage)
{
    for (const char* answer : {"finish()", "fail(8)"}) {
        Script("Resolve", answer);
        SystemStore other("solvane");
        EXPECT_TRUE(WaitFor(other.GetUpdatesAsync(Store::Catalogue::Refreshed)).empty());
        EXPECT_FALSE(other.CanUpdate()) << answer;
    }
}

TEST_F(SystemStoreTest, TellsEverydayFailuresFromFaults)
{
    const std::pair<const char*, bool> rows[] = {
        {"fail(2)", true}, {"fail(26)", true}, {"fail(4)", false}, {"raise ValueError()", false}};
    for (const auto& [script, isExpected] : rows) {
        Script("GetUpdates", script);
        EXPECT_THAT([&] { WaitFor(store.GetUpdatesAsync(Store::Catalogue::Known)); },
                    ::testing::Throws<StoreException>(::testing::Property(&StoreException::IsExpected, isExpected)))
            << script;
    }
}

TEST_F(SystemStoreTest, InstallsOnlyWhatIsTrustedAndReportsEachStage)
{
    Script("UpdatePackages",
           "change(Status=13, Percentage=100); change(Status=8, DownloadSizeRemaining=4000);"
           "change(Percentage=75, DownloadSizeRemaining=1000); change(Status=9, Percentage=20);"
           "change(Status=3, Percentage=101); finish()");

    EXPECT_EQ(Install().OverallState, State::Completed);

    QStringList seen;
    for (const auto& report : reports) {
        seen.append(Format("{0} {1} {2}/{3}", report.PackageUpdateState, report.TotalDownloadProgress,
                           report.PackageBytesDownloaded, report.PackageDownloadSizeInBytes));
    }
    EXPECT_THAT(seen,
                ElementsAre("Pending 0 0/0", "Pending 0 0/0", "Downloading 0 0/4000", "Downloading 0.375 3000/4000",
                            "Deploying 0.6 3000/4000", "Deploying 0.6 3000/4000", "Completed 1 3000/4000"));
    EXPECT_THAT(Log(), ElementsAre("SetHints interactive=true", "UpdatePackages 2 solvane;1.1.0;amd64;stable"));
}

TEST_F(SystemStoreTest, EndsAnInstallationThatDoesNotSucceed)
{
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
        const StorePackageUpdateResult result = Install();
        EXPECT_EQ(result.OverallState, state) << script;
        EXPECT_EQ(result.StorePackageUpdateStatuses.at(0).PackageFamilyName, "solvane");
        EXPECT_EQ(reports.back().PackageUpdateState, state) << script;
    }
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
