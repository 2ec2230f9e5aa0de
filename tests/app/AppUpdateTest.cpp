#include "app/helpers/RemoteVariables.h"
#include "app/updates/AppUpdates.h"
#include "core/Texts.h"
#include "data/settings/Settings.h"
#include "tests/app/TestWindow.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TelemetryRecorder.h"
#include "tests/support/TestStore.h"
#include "tests/support/WebService.h"

#include <QJsonDocument>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace App;
using namespace Platform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Call = TestStore::Call;
using Data::Settings::GeneralSettings;
using PackageState = PackageUpdateState;
using enum AppUpdateState;

const Activation UpdateNotification{Activation::Kind::Notification, "app-updates"};
// Has to stay above FailureCases, which copies it while the constants here are initialised in the
// order of their definition.
const StoreException EverydayFailure("No network", StoreException::Cause::Circumstances);

QString TextOf(const QString& key)
{
    return Core::Texts::Get("AppUpdates_" + key);
}

class AppUpdateTest : public ::testing::Test {
protected:
    AppUpdateTest()
    {
        // The clock comes first, since the postponement below is reckoned from Clock::Now().
        FakeClock::Install();
        m_store.Updates = {{"solvane"}};
        // Keeps the check that follows the window's opening out of the way.
        GeneralSettings().SetDismissUpdateCheckTo(Clock::Now().addSecs(60));
    }

    static void AllowUnforcedChecks() { GeneralSettings().SetDismissUpdateCheckTo(Clock::Now()); }
    // daysTo counts the midnights passed and not spans of 24 hours, so the fixture's 60 seconds
    // give 0 days as long as the clock is not in the last minute of its day.
    static qint64 DaysPostponed() { return Clock::Now().daysTo(GeneralSettings().DismissUpdateCheckTo()); }

    [[nodiscard]] static bool Reaches(AppUpdateState state)
    {
        return Eventually([=] { return AppUpdates::State() == state; });
    }

    [[nodiscard]] bool Installs() const
    {
        return Eventually([this] { return m_store.IsInstalling(); });
    }

    QStringList Actions() const
    {
        QStringList actions;
        for (const auto& event : m_telemetry.Events()) {
            if (event.Name == "UserAction.AppUpdateManagement")
                actions.append(event.Values.Get("Action"));
        }
        return actions;
    }

    TestStore& m_store = TestStore::Install();
    TelemetryRecorder& m_telemetry = TelemetryRecorder::Install();
    QList<AppUpdateState> m_states;
    // Declared after m_states and so destroyed before it: the handler appends to that list through
    // this.
    const Subscription m_subscription =
        AppUpdates::StateChange.Subscribe([this](AppUpdateState state) { m_states.append(state); });
};

TEST_F(AppUpdateTest, OffersAnUpdateAfterTheStartAndFollowsItsInstallation)
{
    WebService service;
    Configure("HelpUrl", "https://help.example/{0}");
    m_store.RemoteVariables = {{"Audience", "beta"}};
    AllowUnforcedChecks();
    const TestWindow window("m_network");

    ASSERT_TRUE(window.Shows("MessageDialog"));
    EXPECT_EQ(m_store.LastCatalogue, Store::Catalogue::Known);
    EXPECT_EQ(QJsonDocument::fromJson(service.Server().Requests(WebService::UpdateCheckPath).at(0).Body)["FlightId"],
              "beta");
    EXPECT_EQ(m_store.CountOf(Call::GetRemoteVariables), 1);
    window.SaveScreenshots("update-consent");
    window.Click("AcceptButton");

    ASSERT_TRUE(Installs());
    // 128 * 1024 bytes are 0.125 MB, which may be rounded to 0.12 or 0.13, and 5 * 512 * 1024
    // bytes are 2.5 MB. The bar shows the reported 0.25 and not the ratio of the sizes, which
    // would be 0.05.
    m_store.Report({"solvane", PackageState::Downloading, 0.25, 128 * 1024, 5 * 512 * 1024});
    EXPECT_THAT(window.Text("UpdateStatus").toStdString(), ::testing::ContainsRegex(" 0.1[23] .* 2.50? MB$"));
    EXPECT_EQ(window.Property("UpdateProgress", "value"), 0.25);
    window.SaveScreenshots("update-running");
    EXPECT_FALSE(window.Has("BackButton"));
    // During an installation even a forced check returns 0 without a new Checking, and a second
    // request to install adds no Updating. The list of states at the end proves both.
    EXPECT_EQ(WaitFor(AppUpdates::CheckUpdatesAvailabilityAsync({.force = true})), 0);
    EXPECT_EQ(WaitFor(AppUpdates::ApplyPendingUpdatesAsync()), 0);

    m_store.Finish(PackageState::Completed);
    ASSERT_TRUE(window.Shows("BackButton"));
    window.SaveScreenshots("update-done");
    window.Click("LeaveUpdate");
    EXPECT_TRUE(window.Shows("MenuNetwork"));
    EXPECT_THAT(m_states, ElementsAre(Checking, Updated));
    EXPECT_THAT(Actions(), ElementsAre("OptionalUpdate_Yes"));
}

// RejectButton postpones the next check by 1 day and DismissButton by 7, and both leave the update
// pending. The unforced check in between meets the postponement and returns 0 without announcing
// anything, so the second Checking in the list comes from the menu item.
TEST_F(AppUpdateTest, APostponedUpdateWaitsInTheMenuUntilItIsInstalled)
{
    const TestWindow window(UpdateNotification);
    window.Click("RejectButton");
    ASSERT_TRUE(window.Shows("MenuAppUpdate"));
    EXPECT_EQ(m_store.LastCatalogue, Store::Catalogue::Refreshed);
    EXPECT_EQ(DaysPostponed(), 1);
    EXPECT_EQ(WaitFor(AppUpdates::CheckUpdatesAvailabilityAsync({})), 0);

    window.Click("MenuAppUpdate");
    window.Click("DismissButton");
    ASSERT_TRUE(Reaches(PendingUpdates));
    EXPECT_EQ(DaysPostponed(), 7);
    EXPECT_TRUE(AppUpdates::HasPendingUpdates());

    auto applied = AppUpdates::ApplyPendingUpdatesAsync();
    ASSERT_TRUE(Installs());
    // The first call still waits for the store, while this one ends at once with the 1 update that
    // is pending.
    EXPECT_EQ(WaitFor(AppUpdates::ApplyPendingUpdatesAsync()), 1);
    m_store.Finish(PackageState::Completed);
    EXPECT_EQ(WaitFor(std::move(applied)), 0);

    EXPECT_FALSE(window.Has("MenuAppUpdate"));
    EXPECT_FALSE(AppUpdates::HasPendingUpdates());
    EXPECT_THAT(m_states, ElementsAre(Checking, PendingUpdates, Checking, PendingUpdates, Updating, Updated));
    EXPECT_THAT(Actions(), ElementsAre("OptionalUpdate_No", "OpenFromShellMenu", "OptionalUpdate_Later"));
}

// Ending also tells the dialogs apart: where it is Updated after a question, the dialog has no
// AcceptButton and the installation starts even after Escape.
struct ConsentCase {
    const char* Name;
    const char* Advice;
    PackageUpdates Updates;
    bool Force;
    /// What Escape is reported as; null when nobody is asked.
    const char* Action;
    AppUpdateState Ending;
    int Days;
};

// A silent update goes without a question only if the check is not forced and there is a single
// package. A mandatory one needs both sides: IsMandatory from the service and the third field of a
// package from the store, where one such package among two is enough. The plural in the action
// counts all packages, so MandatoryAmongTwo gives MandatoryUpdates_Later although only b is
// mandatory.
const ConsentCase ConsentCases[] = {
    {"NothingToUpdate", "{}", {}, true, nullptr, UpToDate, 0},
    {"Silent", R"({"IsSilent": true})", {{"a"}}, false, nullptr, UpToDate, 1},
    {"SilentButForced", R"({"IsSilent": true})", {{"a"}}, true, "OptionalUpdate_Later", PendingUpdates, 7},
    {"SilentButTwo", R"({"IsSilent": true})", {{"a"}, {"b"}}, false, "OptionalUpdates_Later", PendingUpdates, 7},
    {"MandatoryForTheServiceOnly",
     R"({"IsMandatory": true})",
     {{"a"}},
     true,
     "OptionalUpdate_Later",
     PendingUpdates,
     7},
    {"MandatoryForTheStoreOnly", "{}", {{"a", "", true}}, true, "OptionalUpdate_Later", PendingUpdates, 7},
    {"Mandatory", R"({"IsMandatory": true})", {{"a", "", true}}, true, "MandatoryUpdate_Later", Updated, 0},
    {"MandatoryAmongTwo",
     R"({"IsMandatory": true})",
     {{"a"}, {"b", "", true}},
     true,
     "MandatoryUpdates_Later",
     Updated,
     0},
};

class UpdateConsentTest : public AppUpdateTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(UpdateConsentTest, AsksAsUrgentlyAsServiceAndStoreSay)
{
    const ConsentCase& row = GetParam();
    WebService service;
    service.SetUpdate(row.Advice);
    m_store.Updates = row.Updates;
    const TestWindow window("m_network");

    // Lifted only now that the window is open, so that its own check stays away and the states
    // come from the call below alone.
    if (!row.Force)
        AllowUnforcedChecks();
    AppUpdates::CheckUpdatesAvailability({.force = row.Force});
    if (row.Action) {
        EXPECT_NE(window.Text("DialogTitle"), "");
        EXPECT_EQ(window.Has("AcceptButton"), row.Ending != Updated);
        // Enter answers with the first button that the dialog has: install, or the mandatory update's OK.
        const QString defaultButton = row.Ending != Updated ? "AcceptButton" : "RejectButton";
        EXPECT_TRUE(window.Property(defaultButton, "highlighted").toBool());
        // With the focus on RejectButton, Escape must still be reported as Later and not as a
        // press of that button.
        window.Reach("RejectButton");
        window.Press(Qt::Key_Escape);
    }
    if (row.Ending == Updated) {
        ASSERT_TRUE(Installs());
        m_store.Finish(PackageState::Completed);
    }

    window.Settle();
    EXPECT_THAT(m_states, ElementsAre(Checking, row.Ending));
    // Where nobody is asked, the list joins to an empty string, which QString's comparison takes
    // as equal to a null Action.
    EXPECT_EQ(Actions().join(' '), row.Action);
    EXPECT_EQ(DaysPostponed(), row.Days);
}

INSTANTIATE_TEST_SUITE_P(Rows, UpdateConsentTest, ::testing::ValuesIn(ConsentCases), RowName);

// The window is a temporary, destroyed at the end of its statement with the dialog still open.
// That must neither postpone the next check nor record an action.
TEST_F(AppUpdateTest, ClosingTheWindowIsNoAnswer)
{
    ASSERT_TRUE(TestWindow(UpdateNotification).Shows("MessageDialog"));

    EXPECT_EQ(DaysPostponed(), 0);
    EXPECT_THAT(Actions(), IsEmpty());
}

struct FailureCase {
    const char* Name;
    std::function<void(TestStore&)> Before;
    std::function<void(TestStore&)> During;
    const char* Status;
    QStringList Errors;
};

FailureCase Stopped(const char* name, PackageState state, const char* status)
{
    return {name, {}, [=](TestStore& store) { store.Finish(state); }, status};
}

// The parameter is auto so that the lambda copies the exception with its own type, which decides
// the code: UPD003 for StoreStartException, UPD009 for StoreException.
FailureCase Thrown(const char* name, auto failure, const QStringList& errors)
{
    return {name, [=](TestStore& store) { store.Fail(Call::InstallUpdates, failure); }, {}, "OtherError", errors};
}

// A failure put down to Circumstances shows the same text as a broken store but records no code,
// whichever of the two exceptions carries it.
const FailureCase FailureCases[] = {
    Stopped("Canceled", PackageState::Canceled, "CanceledState"),
    {"NoPackageIsNamed",
     {},
     [](TestStore& store) { store.Finish(UpdateResult{PackageState::OtherError}); },
     "OtherError"},
    Thrown("NotStarted", StoreStartException("Broken"), {"UPD003"}),
    Thrown("Broken", StoreException("Broken"), {"UPD009"}),
    Thrown("Everyday", EverydayFailure, {}),
    Thrown("EverydayNotStarted", StoreStartException("No service", StoreException::Cause::Circumstances), {}),
};

class UpdateFailureTest : public AppUpdateTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(UpdateFailureTest, SaysSoAndLetsTheUserLeave)
{
    const FailureCase& row = GetParam();
    if (row.Before)
        row.Before(m_store);
    const TestWindow window(UpdateNotification);
    window.Click("AcceptButton");
    if (row.During) {
        ASSERT_TRUE(Installs());
        row.During(m_store);
    }

    ASSERT_TRUE(Reaches(Error));
    EXPECT_TRUE(AppUpdates::HasPendingUpdates());
    EXPECT_EQ(window.Text("UpdateStatus"), TextOf(row.Status));
    EXPECT_FALSE(window.Has("UpdateProgress"));
    EXPECT_EQ(m_telemetry.ErrorCodes().filter("UPD"), row.Errors);
    window.SaveScreenshots(QString("update-") + row.Name);

    window.Click("CancelUpdate");
    EXPECT_TRUE(window.Shows("MenuNetwork"));
    EXPECT_EQ(Actions().last(), "ManuallyCancel");
}

INSTANTIATE_TEST_SUITE_P(Rows, UpdateFailureTest, ::testing::ValuesIn(FailureCases), RowName);

TEST_F(AppUpdateTest, AFailedMandatoryUpdateCanOnlyBeRetried)
{
    m_store.Updates = {{"a"}, {"b", "", true}, {"c", "", true}};
    const TestWindow window(UpdateNotification);
    window.Click("AcceptButton");
    ASSERT_TRUE(Installs());
    m_store.Finish(PackageState::OtherError);

    ASSERT_TRUE(Reaches(Error));
    EXPECT_EQ(window.Text("UpdateStatus"), TextOf("CanceledState_Mandatory"));
    EXPECT_FALSE(window.Has("CancelUpdate") || window.Has("BackButton"));

    // This time only the optional one fails.
    window.Click("RetryUpdate");
    ASSERT_TRUE(Installs());
    EXPECT_TRUE(window.Has("UpdateProgress"));
    // Now b is done and the optional a has failed, so the page lets the user leave. The result
    // does not name c, and that does not hold the user back.
    m_store.Finish({PackageState::OtherError, {{"a", PackageState::OtherError}, {"b", PackageState::Completed}}});
    ASSERT_TRUE(window.Shows("CancelUpdate"));

    m_store.Updates.clear();
    // Retrying asks the store again. With no updates left the page closes by itself, which is
    // recorded as ManuallyCancel although CancelUpdate was not clicked.
    window.Click("RetryUpdate");
    EXPECT_TRUE(window.Shows("MenuNetwork"));
    EXPECT_THAT(Actions(),
                ElementsAre("OptionalUpdates_Yes", "MandatoryUpdate_Failed", "ManuallyRetry", "ManuallyRetry",
                            "ManuallyCancel"));
}

TEST_F(AppUpdateTest, LeavingByAnotherRouteRestoresTheWayBack)
{
    const TestWindow window(UpdateNotification);
    window.Click("AcceptButton");
    ASSERT_TRUE(Installs());

    // The update page hides BackButton while it installs. Going elsewhere through an activation
    // has to bring it back, and a failure that comes later must not take it away again.
    window.Application().Activate({Activation::Kind::Notification, "m_network"});
    ASSERT_TRUE(window.Shows("MenuNetwork"));
    m_store.Finish(PackageState::OtherError);
    ASSERT_TRUE(Reaches(Error));
    EXPECT_TRUE(window.Has("BackButton"));
}

TEST_F(AppUpdateTest, WithoutAStoreThePageSaysSo)
{
    m_store.HasUpdateService = false;
    const TestWindow window(UpdateNotification);

    EXPECT_EQ(window.Text("UpdateStatus"), TextOf("NoStoreState"));
    EXPECT_FALSE(window.Has("UpdateProgress") || window.Has("UpdateChangelog"));
    window.SaveScreenshots("update-no-store");
    window.Click("BackButton");
    EXPECT_TRUE(window.Shows("MenuNetwork"));
    EXPECT_THAT(m_states, IsEmpty());
}

TEST_F(AppUpdateTest, AFailedCheckEndsTheRun)
{
    const auto check = [&](const auto& failure, const std::vector<QString>& codes) {
        m_store.Fail(Call::GetUpdates, failure);
        EXPECT_EQ(WaitFor(AppUpdates::CheckUpdatesAvailabilityAsync({.force = true})), 0);
        // Taking the states out here and clearing the telemetry below lets each call be judged
        // alone. A failed check ends in UpToDate and not in Error.
        EXPECT_THAT(std::exchange(m_states, {}), ElementsAre(Checking, UpToDate));
        EXPECT_THAT(m_telemetry.ErrorCodes(), testing::ElementsAreArray(codes));
        m_telemetry.Clear();
    };
    // A request that cannot start is the context's to report, and leaves the run without a list.
    check(StoreStartException("Broken"), {"UPD001", "UPD008"});
    check(EverydayFailure, {});
    check(StoreException("Broken"), {"UPD008"});
}

TEST_F(AppUpdateTest, RemoteVariablesAreAskedForUntilTheyCome)
{
    GeneralSettings().SetAudience("beta");
    m_store.Fail(Call::GetRemoteVariables, StoreException("Broken"));
    WaitFor(RemoteVariables::FetchAsync());
    m_store.Mend(Call::GetRemoteVariables);
    // The first fetch failed and this one succeeds, so the third is answered without the store: 2
    // calls for 3 fetches. The store is given no Audience here, and the one set before stays.
    WaitFor(RemoteVariables::FetchAsync());
    WaitFor(RemoteVariables::FetchAsync());

    EXPECT_THAT(m_telemetry.ErrorCodes(), ElementsAre("SSS002"));
    EXPECT_EQ(m_store.CountOf(Call::GetRemoteVariables), 2);
    EXPECT_EQ(GeneralSettings().Audience(), "beta");
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
