#pragma once

#include "app/infrastructure/WindowStartup.h"
#include "platform/base/Async.h"
#include "platform/gui/SingleInstance.h"

#include <QTimer>

#include <future>
#include <memory>
#include <thread>

class QQmlApplicationEngine;
class QQuickWindow;

namespace Orvinel::SolvaneApp::App {

class IconProvider;
class Navigator;
class ThemeService;

/// The window and its services. There is one at a time, and it needs a `QGuiApplication`.
class ForegroundApp : public QObject {
public:
    /// Starts the lower layers, makes the window and carries out the first activation.
    explicit ForegroundApp(const Platform::Activation& first);
    ~ForegroundApp() override;

    static ForegroundApp& Instance();

    ThemeService& Theme() const { return *m_theme; }
    Navigator& Navigation() const { return *m_navigation; }
    QQuickWindow& Window() const { return *m_window; }
    bool HasBeenShown() const { return m_hasBeenShown; }
    /// Ends once the window has drawn its next frame or is closed, or after a second at most: the window waits for the
    /// desktop's look before it shows, and a desktop may keep a shown window off the screen, as on another workspace.
    QCoro::Task<> NextFrameAsync() const;

    /// Does what a launch, a notification or an address asks for, and brings the window to the front.
    void Activate(const Platform::Activation& activation);

    void Close(int exitCode);
    /// The program's exit code, once the window has been closed.
    QCoro::Task<int> WaitUntilClosedAsync() const { return m_exitCode.WaitAsync(); }

    /// Leaves the pages, and gives the work that the user has started some time to end.
    QCoro::Task<> FinishAsync();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    void CreateEngine();
    void CreateWindow();
    void ShowWindow();
    void OnVisibilityChanged();

    /// The icon provider until the engine takes it. Declared before `m_preparation`, which draws into it, so that a
    /// start that fails before then ends the thread first.
    std::unique_ptr<IconProvider> m_unclaimedIcons;
    std::unique_ptr<ThemeService> m_theme;
    std::unique_ptr<Navigator> m_navigation;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    /// Owned by the engine.
    IconProvider* m_icons = nullptr;
    /// Registers the types and loads the fonts' configuration as the engine starts, until the first font lookup, and
    /// then draws the icons of the first frame. It ends before the engine, which holds the icons.
    std::jthread m_preparation;
    /// Ready once fontconfig's configuration is loaded, and at once where no thread could start.
    std::future<void> m_configured;
    QQuickWindow* m_window = nullptr;
    WindowStartup m_launcher;
    Subscription m_languageChanged;
    Subscription m_chooserOpened;
    QTimer m_firstChecks;
    Completion<int> m_exitCode;
    QString m_activationToken;
    bool m_hasBeenShown = false;
    bool m_isInView = false;
};

} // namespace Orvinel::SolvaneApp::App
