#include "app/dialogs/TroubleshootingDialogModel.h"
#include "core/health/HealthEngine.h"
#include "data/settings/Settings.h"
#include "platform/base/Async.h"
#include "tests/app/ProbePages.h"
#include "tests/app/TestWindow.h"
#include "tests/support/GrantedAgentAccess.h"
#include "tests/support/MockNetwork.h"
#include "tests/support/PictureServices.h"
#include "tests/support/TelemetryRecorder.h"

namespace Orvinel::SolvaneApp::Testing {

namespace {

using App::TroubleshootingDialogModel;

class Troubleshooting : public testing::Test {
protected:
    Troubleshooting()
    {
        Data::Settings::BingSettings().SetIsNewPictureAnnounced(true);
        qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
        // The script writes its own name without the folder, followed by its arguments, so a link
        // that starts gnome-control-center with "network" leaves "gnome-control-center network".
        // The single > overwrites the file, so it holds only the latest command.
        for (const char* program : {"xdg-open", "gnome-control-center", "gnome-tweaks"})
            InstallFakeProgram(program, R"(echo "${0##*/}" "$@" > "$HOME/opened")");
    }

    static bool Says(const TestWindow& window, const QString& rule, const QString& state)
    {
        return Eventually([&] { return window.Text(rule + "State") == state; });
    }

    static bool Opens(const QByteArray& command)
    {
        const Platform::File opened = Home().FileNamed("opened");
        // The program runs on its own, so the file may be missing or still hold the command of an
        // earlier link; polling for the exact text passes over both. echo ends its line with a
        // newline, which trimmed() removes.
        return Eventually([&] { return opened.Exists() && opened.ReadAll().trimmed() == command; });
    }

    // Declared first, so that the bus exists before the members below and outlasts them.
    const PrivateBus m_bus{QDBusConnection::SystemBus};
    const MockNetwork m_network;
    PictureServices m_services;
    const ProbePages m_pages;
};

TEST_F(Troubleshooting, TheMenuWarnsSoonAfterTheStartUntilACheckFindsTheProblemMended)
{
    // The {0} is filled with the version, which is why the link below opens .../1.0.0/faq.
    Configure("HelpUrl", "https://help.example/{0}/faq");
    const TestWindow window;
    window.Click("MenuHealthIssues");

    EXPECT_TRUE(Says(window, "BackgroundTasks", "There is a problem"));
    EXPECT_TRUE(Says(window, "NetworkConnection", "All is well"));
    EXPECT_TRUE(Says(window, "BatterySaver", "Nothing to check"));
    window.SaveScreenshots("troubleshooting");
    window.Click("BackgroundTasksLink1");
    EXPECT_TRUE(Opens("gnome-tweaks"));
    window.Click("BackgroundTasksLink2");
    EXPECT_TRUE(Opens("xdg-open https://help.example/1.0.0/faq"));

    // The problem is mended while the dialog is open, and stays so until the end of the test. The
    // dialog learns of it only through the new check that AcceptButton starts.
    const GrantedAgentAccess access;
    window.Click("AcceptButton");
    EXPECT_TRUE(Says(window, "BackgroundTasks", "All is well"));
    EXPECT_FALSE(window.Has("BackgroundTasksLink1"));
    EXPECT_TRUE(window.Hides("MenuHealthIssues"));
}

TEST_F(Troubleshooting, TellsAServiceThatIsDownFromBeingOffline)
{
    m_services.SetFault(ServiceFault::ServerError);
    const TestWindow window;
    TroubleshootingDialogModel::ShowOrRerun();
    // Looked at before the wait for the result, because the button is disabled only while the
    // check runs.
    EXPECT_FALSE(window.Find("AcceptButton").isEnabled());
    EXPECT_TRUE(Says(window, "NetworkConnection", "A picture service does not answer"));
    EXPECT_FALSE(window.Has("NetworkConnectionLink2")) << "There is no help site.";

    m_network.Set(Offline);
    TroubleshootingDialogModel::ShowOrRerun();
    EXPECT_TRUE(Says(window, "NetworkConnection", "There is a problem"));
    window.Click("NetworkConnectionLink1");
    EXPECT_TRUE(Opens("gnome-control-center network"));

    window.Click("RejectButton");
    // An open dialog counts as work, so this also waits for its end.
    window.Settle();
    EXPECT_FALSE(window.Has("TroubleshootingDialog"));
}

TEST_F(Troubleshooting, ARuleOfTheUsersLeadsToTheNetworkPage)
{
    auto& telemetry = TelemetryRecorder::Install();
    const TestWindow window;
    Core::HealthEngine::ValidateNetworkConnectionAction = [](bool) -> QCoro::Task<Core::HealthCheckResult> {
        co_return Core::HealthCheckResult{Core::HealthState::Warning};
    };
    TroubleshootingDialogModel::ShowOrRerun();
    EXPECT_TRUE(Says(window, "NetworkConnection", "Your rules forbid this connection"));

    window.Click("NetworkConnectionLink1");
    EXPECT_TRUE(window.Shows("NetworkPage"));
    EXPECT_TRUE(window.Hides("TroubleshootingDialog"));
    EXPECT_EQ(telemetry.LastEvent("UserAction.Troubleshooting").begin()->second, "ClickFixLink.null");
}

TEST_F(Troubleshooting, KeepsItsButtonsWhereTheyAreWhileItsRowsGrow)
{
    const TestWindow window;
    const Completion<Core::HealthCheckResult> answer;
    // The check stays unanswered until Complete is called, which holds the dialog in its checking
    // state while the first places are measured.
    Core::HealthEngine::ValidateNetworkConnectionAction = [&](bool) { return answer.WaitAsync(); };
    TroubleshootingDialogModel::ShowOrRerun();
    const auto place = [&](const char* name) {
        window.LayOut();
        const QQuickItem& item = window.Find(name);
        return item.mapRectToScene(item.boundingRect());
    };
    ASSERT_TRUE(window.Shows("NetworkConnection"));
    window.Screenshot("troubleshooting-checking");
    const QRectF button = place("RejectButton");
    const qreal rowHeight = place("NetworkConnection").height();

    Core::HealthCheckResult result{Core::HealthState::Good};
    result.SubStates.Set("SourceItem_Bing", Core::HealthState::Good);
    result.SubStates.Set("SourceItem_WinSpotlight", Core::HealthState::Bad);
    answer.Complete(result);
    // The two picture sources in the result add lines to the row. The button is compared only
    // after this growth, as it would trivially be in place before.
    ASSERT_TRUE(Eventually([&] { return place("NetworkConnection").height() > rowHeight + 20; }));
    window.Screenshot("troubleshooting-grown");
    EXPECT_EQ(place("RejectButton"), button);
    EXPECT_GE(place("TroubleshootingDialog").top(), 0);

    window.Resize(1000, 600);
    EXPECT_TRUE(Eventually([&] { return place("TroubleshootingDialog").bottom() <= 600; }));
}

TEST_F(Troubleshooting, SaysSoWhenTheDesktopHasNoProgramForALink)
{
    // Replaces the fixture's GNOME before the window is made. The programs installed there are of
    // no use on this desktop, so the link must lead to a message.
    qputenv("XDG_CURRENT_DESKTOP", "sway");
    const TestWindow window;
    TroubleshootingDialogModel::ShowOrRerun();
    window.Click("BackgroundTasksLink1");
    EXPECT_TRUE(window.Text("Message").startsWith("Solvane found no program"));
}

} // namespace

} // namespace Orvinel::SolvaneApp::Testing
