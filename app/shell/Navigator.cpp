/*
 * Holds the shell's navigation state and turns requests into pages. Requests passed to WhenReady
 * wait in a list until the splash screen is dismissed, and run at once after that. Navigate puts a
 * root page into the overlay and other pages into the content host, and only the latter enter the
 * history. Navigating, going back and closing the overlay end in AnnounceState or Announce, which
 * compare the present values with those last announced. Close is final: Navigate and goBack do
 * nothing after it.
 */
#include "app/shell/Navigator.h"

#include "app/helpers/Guarded.h"
#include "core/Device.h"
#include "core/Texts.h"
#include "core/health/HealthEngine.h"
#include "core/telemetry/Telemetry.h"

#include <QGuiApplication>
#include <QIcon>

namespace Orvinel::SolvaneApp::App {

using namespace Core;

namespace {

// The values are those of PageHost's side: -1, 0 and 1.
enum Side { FromLeft = -1, InPlace, FromRight };

} // namespace

Navigator::Navigator(QString launchArguments, ThemeService& theme)
    : m_launchArguments(std::move(launchArguments))
    , m_theme(theme)
    , m_contrastChanged(theme.HighContrastChanged.Subscribe([this](bool) { RefreshHighContrastTheme(); }))
{
    // This first call reaches only the menu, as neither the splash picture nor the window icon is
    // wanted yet.
    RefreshHighContrastTheme();
}

void Navigator::RefreshHighContrastTheme()
{
    AnnounceSplashScreenImage();
    m_menu.RefreshHighContrastTheme(m_theme.IsHighContrast());
    AnnounceWindowIcon();
}

void Navigator::ShowWindowIcon()
{
    m_isWindowIconWanted = true;
    AnnounceWindowIcon();
}

void Navigator::AnnounceWindowIcon()
{
    // The logo that the window shows. Its engine is a plug-in of Qt's, loaded with the first icon.
    if (m_isWindowIconWanted)
        QGuiApplication::setWindowIcon(QIcon(":/icons" + m_theme.AppLogo().path()));
}

void Navigator::ShowSplashScreenImage()
{
    m_isSplashImageWanted = true;
    AnnounceSplashScreenImage();
}

void Navigator::AnnounceSplashScreenImage()
{
    // Once gone, the splash screen never comes back, and its picture is not loaded again for nothing.
    if (m_isSplashImageWanted && IsSplashVisible())
        SetProperty(m_splashScreenImage, m_theme.PictureUrl("SplashScreen"), &Navigator::splashScreenImageChanged);
}

const Page& Navigator::FirstPage() const
{
    const Page* named = Pages::FindByPageId(m_launchArguments, Qt::CaseSensitive);
    return named ? *named : Pages::All().front();
}

void Navigator::DismissSplashScreen()
{
    // A window that has closed is never marked as initialized, and the exchange lets only the
    // first call through.
    if (m_isClosed || std::exchange(m_isInitialized, true))
        return;
    AnnounceState();
    m_networkChanged =
        Device::NetworkStateChanged().Subscribe([](const auto&) { RunDetached(HealthEngine::CheckIssuesAsync()); });

    // The first page comes before the waiting requests, so that a request for another page
    // navigates on from it. Those who await readiness are told last, when both are done.
    Guarded([&] { Navigate(FirstPage().Type, {}, NavigationLevel::Page); });
    for (const auto& request : std::exchange(m_waitingRequests, {}))
        Guarded(request);
    m_readiness.Complete(true);
}

void Navigator::SetIsHandlingNotificationButton(bool isHandling)
{
    // Deferring counts only when it is asked for before the splash screen is dismissed. The splash
    // screen then stays visible after the dismissal too, until this is called again with either
    // value.
    m_isMenuDeferred = isHandling && !m_isInitialized;
    AnnounceState();
}

void Navigator::SetBackAllowed(bool isAllowed)
{
    m_isBackAllowed = isAllowed;
    AnnounceState();
}

void Navigator::WhenReady(std::function<void()> request)
{
    if (m_isInitialized)
        Guarded(request);
    else
        m_waitingRequests.push_back(std::move(request));
}

void Navigator::Navigate(PageType type, const QVariant& parameter, NavigationLevel level)
{
    const Page* page = Pages::Find(type);
    PageHost& host = level == NavigationLevel::Root ? m_overlay : m_content;
    // A page that is already shown may take the new parameter itself. If its UpdateView returns
    // true, no view model is made and the history gains no entry.
    if (!page || m_isClosed || (host.Shows(type) && host.Model()->UpdateView(parameter)))
        return;

    Telemetry::TrackPageView(ToText(type));
    if (level == NavigationLevel::Root) {
        // The update page may find, as it opens, that it has no reason to hold the user.
        m_isBackAllowed = type != PageType::AppUpdatePage;
        m_overlay.Show(*page, parameter, PageArrival::New);
    } else {
        Visit visit{{}, parameter};
        Side side = InPlace;
        if (level == NavigationLevel::SubPage && !m_history.empty()) {
            const QList<PageType>& path = m_history.back().Path;
            // The path is cut before the page if it is already on it. From A, B, C, going to B
            // gives A, B and slides in from the left; going to D keeps all three, gives A, B, C, D
            // and slides in from the right.
            visit.Path = {path.begin(), std::ranges::find(path, type)};
            side = path.contains(type) ? FromLeft : FromRight;
        }
        visit.Path.append(type);
        // Show throws when the page cannot be made, so the visit enters the history only
        // afterwards.
        Show(visit, PageArrival::New, side);
        m_history.push_back(visit);
    }
    Announce();
}

void Navigator::NavigateToPinnedPage(const QString& identifier)
{
    if (const Page* page = Pages::FindByPageId(identifier, Qt::CaseInsensitive)) {
        // Asked before the overlay is closed, which empties its model. The page beneath may stay
        // as it is through the navigation below, so it is refreshed here.
        const bool isShownAgain = m_overlay.Model() && m_content.Shows(page->Type);
        CloseOverlay();
        if (isShownAgain)
            RefreshCurrentView();
        Navigate(page->Type, identifier, NavigationLevel::Page);
    }
}

void Navigator::navigateToBreadcrumb(int index)
{
    // Index 0 is the menu's page. The index must lie within the present path, and the history must
    // not be empty.
    Guarded([&] { Navigate(m_history.back().Path.at(index), {}, NavigationLevel::SubPage); });
}

QStringList Navigator::BreadcrumbTitles() const
{
    QStringList titles;
    for (const PageType type : m_history.empty() ? QList<PageType>() : m_history.back().Path)
        titles.append(Texts::Get(ToText(type) + "/Title"));
    return titles;
}

bool Navigator::CanGoBack() const
{
    // An open overlay is itself a step to go back from, even with a single visit in the history.
    return m_isBackAllowed && !m_isClosed && (m_history.size() > 1 || m_overlay.Model());
}

bool Navigator::goBack()
{
    if (!CanGoBack())
        return false;
    Guarded([&] {
        if (m_overlay.Model()) {
            CloseOverlay();
            RefreshCurrentView();
        } else {
            const bool leavesSubPage = m_history.back().Path.size() > 1;
            // Without an overlay, CanGoBack has made sure of at least two visits. The last one is
            // dropped only after the one before it is shown, so a page that fails to load leaves
            // the history matching the screen.
            Show(m_history[m_history.size() - 2], PageArrival::Back, leavesSubPage ? FromLeft : InPlace);
            m_history.pop_back();
            Announce();
        }
        if (m_content.Model()) {
            m_content.Model()->ReturnedTo();
            Telemetry::TrackPageView(ToText(m_history.back().Path.last()));
        }
    });
    return true;
}

void Navigator::Reload()
{
    m_menu.RefreshUI();
    // Makes the view model anew from the visit's own parameter, without adding to the history.
    if (m_content.Model())
        Show(m_history.back(), PageArrival::Back, InPlace);
    Announce();
}

void Navigator::RefreshCurrentView()
{
    for (const PageHost* host : {&m_overlay, &m_content}) {
        if (host->Model())
            host->Model()->Refresh();
    }
}

void Navigator::SendTelemetryDataOfCurrentView()
{
    for (const PageHost* host : {&m_content, &m_overlay}) {
        if (host->Model())
            host->Model()->SendTelemetryData();
    }
}

void Navigator::Close()
{
    // Set before the pages are cleared, so that nothing they do while closing can navigate again.
    m_isClosed = true;
    m_networkChanged.Cancel();
    m_readiness.Complete(false);
    m_overlay.Clear();
    m_content.Clear();
}

void Navigator::Show(const Visit& visit, PageArrival mode, int side)
{
    // Find cannot give null here, since Navigate looks up each type before it enters a path.
    m_content.Show(*Pages::Find(visit.Path.last()), visit.Parameter, mode, side);
}

void Navigator::CloseOverlay()
{
    m_overlay.Clear();
    m_isBackAllowed = true;
    AnnounceState();
}

void Navigator::AnnounceState()
{
    SetProperty(m_isSplashVisible, IsSplashVisible(), &Navigator::isSplashVisibleChanged);
    SetProperty(m_canGoBack, CanGoBack(), &Navigator::canGoBackChanged);
    // The titles are compared as text, so a change of language is announced even when the path is
    // the same.
    SetProperty(m_breadcrumbs, BreadcrumbTitles(), &Navigator::breadcrumbTitlesChanged);
}

void Navigator::Announce()
{
    AnnounceState();
    // The history is empty until the first page is shown. The first type of the path is used, so
    // that a subpage keeps its menu entry selected.
    if (!m_history.empty())
        m_menu.UpdateSelectedMenuItemFrom(m_history.back().Path.first());
}

} // namespace Orvinel::SolvaneApp::App
