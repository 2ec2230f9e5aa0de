/*
 * Takes whole diagnostic snapshots and checks their sections, the order of their entries and the
 * exact text of keys and values. The data comes from hooks of higher layers, mock bus services,
 * settings and files, which each test prepares before the snapshot is taken. Sections are gathered
 * independently: one that fails is left out and leaves an error code in the telemetry recorder.
 * Many keys end in a space, which belongs to the key and is needed to look it up.
 */
#include "core/support/DiagnosticSnapshot.h"

#include "core/health/HealthEngine.h"
#include "core/support/Feedback.h"
#include "platform/background/TaskRegistrations.h"
#include "platform/settings/SettingsSection.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/XdgFolders.h"
#include "tests/support/FakeClock.h"
#include "tests/support/MockNetwork.h"
#include "tests/support/TelemetryRecorder.h"
#include "tests/support/Testing.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Core;
using namespace Platform;
using namespace testing;

// Keeps the order of the map, so comparing the result checks the sequence of keys as well as their
// names.
template <typename Value>
QStringList KeysOf(const OrderedMap<QString, Value>& map)
{
    QStringList keys;
    for (const auto& [key, value] : map)
        keys << key;
    return keys;
}

QStringList LinesOf(const DiagnosticSection& section)
{
    QStringList lines;
    // A missing value becomes "(null)" while an empty one leaves nothing after the equals sign, so
    // the tests can tell the two apart.
    for (const auto& [key, value] : section)
        lines << key + '=' + value.value_or("(null)");
    return lines;
}

void AddFile(const Folder& top, const QString& path)
{
    const File file(top.Path() + '/' + path);
    // Creates the folder first, so a test can name a nested path such as A/Same/1 without
    // preparing it.
    file.Parent().Create();
    WriteAtomically(file, "content");
}

class Snapshot : public Test {
protected:
    Snapshot()
    {
        // Both hooks get an empty answer by default, because a snapshot without them loses their
        // sections and reports an error for each. A test that wants other data, or that failure,
        // replaces them in its body.
        Feedback::PictureUpdateSchedulersDiagnosticDataAction = [] { return DiagnosticData(); };
        Feedback::PictureProvidersDiagnosticDataAction = []() -> QCoro::Task<DiagnosticData> { co_return {}; };
    }

    static DiagnosticSnapshot Take() { return WaitFor(TakeDiagnosticSnapshotAsync()); }

    TelemetryRecorder& m_telemetry = TelemetryRecorder::Install();
};

TEST_F(Snapshot, HoldsWhatTheHigherLayersSay)
{
    FakeClock::Install("2023-10-11T16:15:02+02:00");
    HealthEngine::ValidateBatterySaverAction = [] { return HealthCheckResult{HealthState::Warning}; };
    Feedback::PictureProvidersDiagnosticDataAction = []() -> QCoro::Task<DiagnosticData> {
        co_return DiagnosticData{{"Bing", {{"Status", "Ok"}, {"Market", "de-DE"}}}};
    };
    Feedback::WinSpotlightAlreadyUsedCounterAction = []() -> QCoro::Task<int64_t> { co_return 12; };

    const DiagnosticSnapshot snapshot = Take();

    // One health check has a hook here; the three without one come out as Unknown instead of
    // failing the section.
    EXPECT_THAT(LinesOf(snapshot.Get("Health Engine")),
                ElementsAre("BackgroundTasks=Unknown", "BatterySaver=Warning", "FileSystemAccess=Unknown",
                            "NetworkConnection=Unknown"));
    EXPECT_THAT(
        KeysOf(snapshot.Get("Application")),
        ElementsAre("Date", "ShortStoreVersion ", "StoreVersion ", "Build Platform ", "Is Stable ", "Is From Store "));
    // The date is written in UTC: 16:15:02 at +02:00 becomes 14:15:02.
    EXPECT_EQ(snapshot.Get("Application").Get("Date"), "231011-141502UTC");
    // The provider's key goes into the title of the section, and its entries keep the order in
    // which the hook gave them.
    EXPECT_THAT(LinesOf(snapshot.Get("Picture Provider (Bing)")), ElementsAre("Status=Ok", "Market=de-DE"));
    EXPECT_THAT(LinesOf(snapshot.Get("Windows Spotlight DAT")), ElementsAre("Items Counter =12"));
}

TEST_F(Snapshot, ASectionThatFailsCostsOnlyItself)
{
    Feedback::PictureUpdateSchedulersDiagnosticDataAction = {};
    Feedback::PictureProvidersDiagnosticDataAction = {};
    // Two folders of one name with different files, one under the local and one under the roaming
    // folder, make the storage section fail as a whole.
    AddFile(XdgFolders::Local(), "Bing/today.jpg");
    AddFile(XdgFolders::Roaming(), "Bing/other.jpg");

    const DiagnosticSnapshot snapshot = Take();

    EXPECT_THAT(KeysOf(snapshot),
                ElementsAre("Health Engine", "Application", "Device", "Local Settings State", "Roaming Settings State",
                            "Windows Spotlight DAT"));
    // One code for each lost section: the two without hooks and the user storage. The counter has
    // no hook either, but it falls back to 0 and reports nothing.
    EXPECT_THAT(m_telemetry.ErrorCodes(), ElementsAre("DBG001", "DBG001", "DBG001"));
    EXPECT_THAT(LinesOf(snapshot.Get("Windows Spotlight DAT")), ElementsAre("Items Counter =0"));
}

TEST_F(Snapshot, DescribesALaptopThatIsOffline)
{
    // Declared before the mocks, so the bus is still running when they are destroyed.
    const PrivateBus bus(QDBusConnection::SystemBus);
    const MockNetwork network(Offline);
    const MockService upower(QDBusConnection::SystemBus, "org.freedesktop.UPower", {"--template", "upower"});
    // The charge of 41.6 is rounded to 42. The 93784 seconds are 86400 + 7200 + 180 + 4, which is
    // one day, two hours, three minutes and four seconds, written 1.02:03:04.
    const QVariantMap battery{
        {"Type", 2U}, {"IsPresent", true}, {"State", 2U}, {"Percentage", 41.6}, {"TimeToEmpty", qlonglong{93784}}};
    for (const auto& [name, value] : battery.asKeyValueRange())
        upower.SetProperty("/org/freedesktop/UPower/devices/DisplayDevice", "org.freedesktop.UPower.Device", name,
                           value);
    // Registered in the opposite of alphabetical order, so the expected "Slideshow,Sync" shows
    // that the names are sorted.
    for (const QString name : {"Sync", "Slideshow"})
        TaskRegistrations::Register({.Name = name, .TaskName = name, .Trigger = RunTrigger::Every(15min)});

    const DiagnosticSection device = Take().Get("Device");

    // The full list in its exact order and spelling, so an entry that is added, renamed or moved
    // in the device section has to be changed here too.
    const QStringList keys{"Device Form Factor ",
                           "Has Software Navigation Bar ",
                           "Device OEM ",
                           "Device Model ",
                           "Has Shutdown Started ",
                           "Operating System Build ",
                           "Operating System Version ",
                           "Is In China ",
                           "Country Code ",
                           "Resource Culture Key ",
                           "Content Culture ",
                           "Operating System Culture ",
                           "Operating System UI Culture ",
                           "Operating System Date Pattern ",
                           "Operating System Time Pattern ",
                           "Application Languages ",
                           "Application Manifest Languages ",
                           "Application Primary Language Override ",
                           "Application Data Version ",
                           "Roaming Storage Quota ",
                           "Application Memory Usage ",
                           "Application Memory Usage Level ",
                           "Application Memory Usage Limit ",
                           "Battery Status ",
                           "Battery Energy Saver Status ",
                           "Battery Power Supply Status ",
                           "Battery Remaining Charge Percent ",
                           "Battery Remaining Discharge Time ",
                           "Network Connectivity Level ",
                           "Network Cost Roaming ",
                           "Network Cost Bkg Usage Restricted ",
                           "Network Cost Type ",
                           "Network Cost Over Data Limit ",
                           "Network Cost Approaching Data Limit ",
                           "Network Names ",
                           "Network Signal Bars ",
                           "Is Network Available ",
                           "Is Limited Connection ",
                           "Is Limited Cellular Connection ",
                           "Has WWAN Connection ",
                           "Has WLAN Connection ",
                           "Toast Notification Trigger State ",
                           "Toast Notification Service State ",
                           "Tile Updater Service State ",
                           "Background Execution Access Status ",
                           "Registred Background Tasks "};
    EXPECT_EQ(KeysOf(device), keys);
    EXPECT_THAT(LinesOf(device),
                IsSupersetOf({"Resource Culture Key =en-US", "Battery Status =Discharging",
                              "Battery Remaining Charge Percent =42", "Battery Remaining Discharge Time =1.02:03:04",
                              "Network Connectivity Level =None", "Network Cost Type =(null)",
                              "Network Names =", "Network Signal Bars =", "Is Network Available =False",
                              "Tile Updater Service State =True", "Background Execution Access Status =Denied",
                              "Registred Background Tasks =Slideshow,Sync"}));
    // The real figure differs from run to run, so the test asks for more than 1 MiB. A missing
    // value turns into 0 and fails.
    EXPECT_GT(device.Get("Application Memory Usage ").value_or("").toLongLong(), 1 << 20);

    network.Set({.metered = true});
    // A second snapshot reads the network afresh: the cost type that was null while offline is now
    // known.
    EXPECT_THAT(LinesOf(Take().Get("Device")), Contains("Network Cost Type =Variable"));
}

TEST_F(Snapshot, ListsSettingsUnderTheirInnermostContainer)
{
    const SettingsSection local = SettingsSection::Local();
    local.Set("Bare", true);
    local.Section("Group").Set(
        "Picture", SettingRecord{{"Name", QString("a \"b\"")}, {"Seen", false}, {"Width", 3}, {"Link", {}}});
    // This value lies in Group and then Inner, but is listed as Inner.Size: the outer container is
    // dropped.
    local.Section("Group").Section("Inner").Set("Size", QSize(4, 3));
    SettingsSection::Roaming().Section("Group").Set("Count", 7);

    const DiagnosticSnapshot snapshot = Take();

    EXPECT_THAT(LinesOf(snapshot.Get("Local Settings State")),
                ElementsAre("Bare=True", R"(Group.Picture={"Name":"a \"b\"","Seen":false,"Width":3,"Link":null})",
                            "Inner.Size=4x3"));
    EXPECT_THAT(LinesOf(snapshot.Get("Roaming Settings State")), ElementsAre("Group.Count=7"));
}

TEST_F(Snapshot, ListsFoldersUpToOneWhoseNameIsTakenByDifferentFiles)
{
    // The second Same holds the same file as the first, so it is accepted and listed once. The
    // third holds a different file, which ends the listing of this tree: neither C nor D appears.
    for (const char* path : {"b.jpg", "a.jpg", "A/Same/1", "B/Same/1", "C/Same/2", "D/3"})
        AddFile(XdgFolders::Local(), path);

    EXPECT_THAT(
        LinesOf(Take().Get("User Storage State")),
        ElementsAre("local-cache=[]", R"(local=["a.jpg","b.jpg"])", "A=[]", R"(Same=["1"])", "B=[]", "roaming=[]"));
    EXPECT_THAT(m_telemetry.ErrorCodes(), ElementsAre("DBG003"));
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
