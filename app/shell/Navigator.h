#pragma once

#include "app/infrastructure/ThemeService.h"
#include "app/shell/PageHost.h"
#include "app/shell/ShellMenu.h"

#include <functional>
#include <vector>

namespace Orvinel::SolvaneApp::App {

/// The rules of navigation: the content page with its history and breadcrumbs, and the overlay page above the shell.
/// ShellView.qml shows it; everyone else goes through `Navigation`.
class Navigator : public Orvinel::SolvaneApp::App::BindableBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell has the one navigator.")
    Q_PROPERTY(Orvinel::SolvaneApp::App::ShellMenu* menu READ Menu CONSTANT FINAL)
    Q_PROPERTY(Orvinel::SolvaneApp::App::PageHost* contentHost READ ContentHost CONSTANT FINAL)
    Q_PROPERTY(Orvinel::SolvaneApp::App::PageHost* overlayHost READ OverlayHost CONSTANT FINAL)
    Q_PROPERTY(bool isSplashVisible READ IsSplashVisible NOTIFY isSplashVisibleChanged FINAL)
    Q_PROPERTY(QUrl splashScreenImage READ SplashScreenImage NOTIFY splashScreenImageChanged FINAL)
    Q_PROPERTY(bool canGoBack READ CanGoBack NOTIFY canGoBackChanged FINAL)
    Q_PROPERTY(QStringList breadcrumbTitles READ BreadcrumbTitles NOTIFY breadcrumbTitlesChanged FINAL)

public:
    /// The launch's argument names the first page; without one it is the menu's first. The pictures follow the
    /// theme's contrast.
    Navigator(QString launchArguments, ThemeService& theme);

    ShellMenu* Menu() { return &m_menu; }
    PageHost* ContentHost() { return &m_content; }
    PageHost* OverlayHost() { return &m_overlay; }

    /// The page that the window opens on, unless an activation asks for another.
    const Page& FirstPage() const;
    /// The data may be used from now on: shows the first page, and carries out the requests that have waited.
    void DismissSplashScreen();
    bool IsSplashVisible() const { return !m_isInitialized || m_isMenuDeferred; }
    QUrl SplashScreenImage() const { return m_splashScreenImage; }
    /// Gives the splash screen its picture, if it is still shown once the start has done what it does at once. Most
    /// starts dismiss it before the window's first frame, which then never draws the picture.
    void ShowSplashScreenImage();
    /// Gives the window its icon, which the desktop shows in the title bar and the task switcher. It waits for the
    /// window's first frame, which does not show it.
    void ShowWindowIcon();
    /// Takes the pictures of the theme's contrast: the splash screen's while it is shown, the menu's and the window's
    /// icon once it has one.
    void RefreshHighContrastTheme();
    void SetIsHandlingNotificationButton(bool isHandling);

    /// Runs the request now, or once the splash screen has been dismissed.
    void WhenReady(std::function<void()> request);
    /// False when the window closed first.
    QCoro::Task<bool> EnsureIsReadyAsync() const { return m_readiness.WaitAsync(); }

    void Navigate(PageType type, const QVariant& parameter, NavigationLevel level);
    /// Leaves the overlay for the menu's page of an identifier such as "m_bing", in any case.
    void NavigateToPinnedPage(const QString& identifier);
    Q_INVOKABLE void navigateToBreadcrumb(int index);
    QStringList BreadcrumbTitles() const;

    bool CanGoBack() const;
    Q_INVOKABLE bool goBack();
    void SetBackAllowed(bool isAllowed);

    void Reload();
    void RefreshCurrentView();
    void SendTelemetryDataOfCurrentView();

    /// Leaves both pages, and shows no other from then on.
    void Close();

Q_SIGNALS:
    void isSplashVisibleChanged();
    void splashScreenImageChanged();
    void canGoBackChanged();
    void breadcrumbTitlesChanged();

private:
    struct Visit {
        /// From the menu's page down to the one shown.
        QList<PageType> Path;
        QVariant Parameter;
    };

    void Show(const Visit& visit, PageArrival mode, int side);
    void CloseOverlay();
    /// Emits the signal of each property that differs from the one last announced, and selects the menu's entry.
    void Announce();
    void AnnounceState();
    void AnnounceSplashScreenImage();
    void AnnounceWindowIcon();

    QString m_launchArguments;
    const ThemeService& m_theme;
    QUrl m_splashScreenImage;
    ShellMenu m_menu;
    PageHost m_content;
    PageHost m_overlay;
    /// The last one is shown.
    std::vector<Visit> m_history;
    std::vector<std::function<void()>> m_waitingRequests;
    Completion<bool> m_readiness;
    Subscription m_networkChanged;
    Subscription m_contrastChanged;
    bool m_isInitialized = false;
    bool m_isClosed = false;
    bool m_isMenuDeferred = false;
    bool m_isBackAllowed = true;
    // As last announced: the breadcrumbs are also read in the language of the moment.
    bool m_isSplashVisible = true;
    bool m_isSplashImageWanted = false;
    bool m_isWindowIconWanted = false;
    bool m_canGoBack = false;
    QStringList m_breadcrumbs;
};

} // namespace Orvinel::SolvaneApp::App
