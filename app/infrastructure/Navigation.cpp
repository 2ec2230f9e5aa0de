/*
 * Carries requests from pages, notifications, links and pinned pages to the window's Navigator.
 * Page changes and refreshes go through WhenReady, while notification arguments wait for the shell
 * in a coroutine and are then dispatched by their text. An update notification that comes before
 * the window was shown leaves a flag, which the check after the first showing picks up.
 */
#include "app/infrastructure/Navigation.h"

#include "app/ForegroundApp.h"
#include "app/helpers/Guarded.h"
#include "app/helpers/Links.h"
#include "app/helpers/RemoteVariables.h"
#include "app/models/TicketItem.h"
#include "app/shell/Navigator.h"
#include "app/updates/AppUpdates.h"
#include "core/health/HealthEngine.h"
#include "core/telemetry/Telemetry.h"
#include "data/settings/Settings.h"
#include "platform/base/Text.h"
#include "sources/viewer/PictureViewModel.h"

namespace Orvinel::SolvaneApp::App::Navigation {

using namespace Core;

namespace {

// Set by DispatchAsync, then read and cleared by CheckUpdatesAndIssuesAsync.
bool forceUpdateCheckOnFirstShow = false;

Navigator& WindowNavigator()
{
    return ForegroundApp::Instance().Navigation();
}

// Reported actions, under the names that their reports have always had.
constexpr char OpenFromNotification[] = "OpenFromToast";
constexpr char OpenFromPinnedPage[] = "OpenFromSecondaryTile";

QCoro::Task<> DispatchAsync(QString argument)
{
    if (argument == "app-updates") {
        Telemetry::TrackAction(OpenFromNotification, "AppUpdates");
        Navigate(PageType::AppUpdatePage, {}, NavigationLevel::Root);
        // Before the first showing, the check is left to CheckUpdatesAndIssuesAsync, which then
        // forces it.
        if (ForegroundApp::Instance().HasBeenShown())
            AppUpdates::CheckUpdatesAvailability({.force = true});
        else
            forceUpdateCheckOnFirstShow = true;
    } else if (argument == "app-issues") {
        Telemetry::TrackAction(OpenFromNotification, "AppIssues");
        // The argument goes along as the page's parameter.
        Navigate(PageType::AboutPage, argument);
    } else if (argument == "daily-bing" || argument == "daily-winspot") {
        const bool isBing = argument == "daily-bing";
        Telemetry::TrackAction(OpenFromNotification, isBing ? "Bing" : "WinSpotlight");
        Navigate(isBing ? PageType::BingImagePage : PageType::WinSpotlightImagePage);
        const auto type = isBing ? Data::PictureType::Bing : Data::PictureType::WindowsSpotlight;
        // The picture's page is requested first, and the viewer opens once its model has been made
        // for the current image.
        const auto viewer = co_await PictureViewModel::CreatePictureViewModelAsync(
            type, Data::Settings::For(type).CurrentImage(), ViewerMode::Browse, Data::PersonalizationTarget::None);
        viewer->Open();
    } else {
        // Whatever matches no name above is taken for a pinned page, so a new notification
        // argument needs its own branch before this one.
        Telemetry::TrackAction(OpenFromPinnedPage, argument);
        WindowNavigator().NavigateToPinnedPage(argument);
    }
}

QCoro::Task<> HandleNotificationButtonAsync(QString argument)
{
    // These end on a page above the shell, so at a cold start the menu waits for that page.
    WindowNavigator().SetIsHandlingNotificationButton(
        QStringList{"app-updates", "daily-bing", "daily-winspot"}.contains(argument));
    // Clears the flag on each way out, also when the shell does not become ready or the dispatch
    // throws.
    const auto done = qScopeGuard([] { WindowNavigator().SetIsHandlingNotificationButton(false); });
    if (co_await WindowNavigator().EnsureIsReadyAsync())
        co_await DispatchAsync(argument);
}

QCoro::Task<> CheckUpdatesAndIssuesAsync()
{
    // Comes first, so that a newly named audience is stored before updates are looked for.
    // FetchAsync reports its own failures, so a failed fetch does not stop the checks.
    co_await RemoteVariables::FetchAsync();
    // The exchange takes the flag and clears it, so one notification forces one check.
    co_await AppUpdates::CheckUpdatesAvailabilityAsync({.force = std::exchange(forceUpdateCheckOnFirstShow, false)});
    co_await HealthEngine::CheckIssuesAsync();
}

} // namespace

void Navigate(PageType page, const QVariant& parameter, NavigationLevel level)
{
    // Captures by value, since the action may run after the caller's arguments are gone.
    WindowNavigator().WhenReady([=] { WindowNavigator().Navigate(page, parameter, level); });
}

bool GoBack()
{
    // Asks the Navigator directly instead of through WhenReady, because the caller needs the
    // answer now.
    return WindowNavigator().goBack();
}

void SetBackAllowed(bool isAllowed)
{
    WindowNavigator().SetBackAllowed(isAllowed);
}

void Reload()
{
    WindowNavigator().WhenReady([] { WindowNavigator().Reload(); });
}

void RefreshMenu()
{
    WindowNavigator().WhenReady([] { WindowNavigator().Menu()->refresh(); });
}

void RefreshCurrentView()
{
    WindowNavigator().WhenReady([] { WindowNavigator().RefreshCurrentView(); });
}

void TrySelectPage(const QString& identifier)
{
    if (const Page* page = Pages::FindByPageId(identifier, Qt::CaseSensitive))
        Navigate(page->Type);
}

void HandleNotificationButton(const QString& argument)
{
    // Nobody awaits this task, so ShowFailure is passed along to tell the user of an error.
    if (!IsBlank(argument))
        RunDetached(HandleNotificationButtonAsync(argument), ShowFailure);
}

void OpenUrl(const QUrl& address)
{
    // An address that yields no ticket is dropped without a report.
    const auto ticket = TicketItem::FromAddress(address);
    if (!ticket)
        return;
    Telemetry::TrackAction("OpenFromProtocol", "ContactUs");
    Navigate(PageType::AboutPage, QVariant::fromValue(*ticket));
}

void OpenSystemSetting(const QString& key)
{
    using Platform::SystemSettings::Page;
    static const OrderedMap<QString, Page> pages{
        {"SystemLockScreenSettings", Page::LockScreen},
        {"SystemBackgroundSettings", Page::Background},
        {"SystemAccentColorSettings", Page::Colors},
        {"SystemNetworkSettings", Page::Network},
    };
    // Reported before the lookup, so a click on an unknown key is counted although nothing opens.
    Telemetry::TrackHyperlinkClick(key);
    if (const Page* page = pages.Find(key))
        Links::Open(*page);
}

void CheckUpdatesAndIssues()
{
    RunDetached(CheckUpdatesAndIssuesAsync());
}

} // namespace Orvinel::SolvaneApp::App::Navigation
