#include "app/ForegroundApp.h"

#include "app/dialogs/DialogPresenter.h"
#include "app/helpers/Guarded.h"
#include "app/helpers/Messages.h"
#include "app/infrastructure/Navigation.h"
#include "app/infrastructure/ThemeService.h"
#include "app/shell/FirstWindowSize.h"
#include "app/shell/IconProvider.h"
#include "app/shell/Navigator.h"
#include "app/shell/PictureProvider.h"
#include "core/UserMessages.h"
#include "core/telemetry/Telemetry.h"
#include "data/Enums.h"
#include "platform/base/ScopedEnvironmentVariable.h"
#include "platform/base/Text.h"
#include "platform/graphics/FontSet.h"
#include "platform/gui/PortalChoosers.h"
#include "platform/gui/WindowActivation.h"
#include "platform/storage/XdgFolders.h"
#include "platform/system/Package.h"
#include "platform/system/TextCatalogue.h"
#include "tasks/Startup.h"

#include <QCoroTimer>
#include <QDeadlineTimer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QScreen>

#include <dlfcn.h>
#include <malloc.h>

#include <array>
#include <cstdlib>
#include <future>
#include <optional>
#include <system_error>
#include <thread>

/// Generated from the classes that say `QML_ELEMENT`. Naming it keeps the linker from dropping it.
void qml_register_types_Solvane();
/// Those of two of Qt's modules, in their libraries.
void qml_register_types_QtQuick_Layouts();
void qml_register_types_QtQml_WorkerScript();

namespace Orvinel::SolvaneApp::App {

using namespace std::chrono_literals;
using namespace Platform;

namespace {

ForegroundApp* instance = nullptr;

const QUrl WindowLayout("qrc:/qml/Solvane/MainWindow.qml");
const QUrl PaletteLayout("qrc:/qml/Solvane/ThemedPalette.qml");
/// How many calls a function of the layouts runs in Qt's interpreter before it is compiled.
const char JitCallThreshold[] = "QV4_JIT_CALL_THRESHOLD";

QCoro::Task<> ShowMessageAsync(QString title, QString message)
{
    co_await Messages::ShowMessageAsync(title, message);
}

/// The size from which malloc maps a block of its own rather than taking it from an arena.
constexpr int MappingThreshold = 1024 * 1024;

/// Left to itself, glibc learns from the first freed pictures to keep blocks of their size, in every pool thread.
void ReturnPicturesToTheSystem()
{
    mallopt(M_MMAP_THRESHOLD, MappingThreshold);
}

/// Where the window keeps the icons of its first frame, for the next start to draw ahead. Without a cache folder, it
/// keeps none.
std::optional<File> FirstIconsFile()
{
    try {
        return XdgFolders::LocalCache().FileNamed("first-icons");
    } catch (const FileSystemException&) {
        return std::nullopt;
    }
}

/// Starts the work on a thread of its own. Where no thread can start, it says so and gives an empty thread, and the
/// caller goes on without it.
template <typename Work>
std::jthread StartOnThread(Work work)
{
    try {
        return std::jthread(std::move(work));
    } catch (const std::system_error& error) {
        PrintError(Format("No thread can start: {0}", MessageOf(error)));
        return {};
    }
}

/// Runs the work on a thread of its own, and waits for it if told to.
template <typename Work>
void RunOnThread(Work work, bool isAwaited)
{
    std::jthread thread = StartOnThread(std::move(work));
    if (thread.joinable())
        isAwaited ? thread.join() : thread.detach();
}

/// glibc gives a thread its malloc arena at the thread's first allocation.
void TakeAnArena()
{
    // Volatile, or the compiler, seeing that nothing reads the block, takes none.
    void* volatile block = std::malloc(1);
    std::free(block);
}

/// Qt's loader thread compiles the layouts into a malloc arena of its own, which glibc grows without padding: a page
/// at a time, each page a system call, about 560 of them before the window's layouts were compiled. glibc hands the
/// arena of a thread that has ended to the next thread that needs one, so a thread that takes and frees 4 MB, in
/// blocks a page under the mapping threshold that `ReturnPicturesToTheSystem` has set, leaves the loader an arena
/// whose first 4 MB are writable already: it grows without a system call. The freed pages are given back. Where
/// another thread takes the arena first, the loader only grows its own as before.
void ReadyTheLoadersArena()
{
    RunOnThread(
        [] {
            // Volatile, or the compiler, seeing that nothing reads the blocks, takes none.
            std::array<void* volatile, 4> blocks{};
            for (void* volatile& block : blocks)
                block = std::malloc(MappingThreshold - 4096);
            for (void* block : blocks)
                std::free(block);
        },
        true);
}

/// Qt's loader thread loads the QtQuick.Templates plug-in when it first compiles a layout that imports it, and with it
/// the library of Qt's control templates, whose relocations took the loader about 2 ms while the window waited for its
/// layouts. Loaded on a thread of its own once the loader has started, the library is there, or nearly so, when the
/// plug-in needs it: a loader that comes first waits for it. The library stays loaded, as the plug-in would keep it.
void LoadTemplatesAhead()
{
    RunOnThread([] { static_cast<void>(dlopen(SOLVANE_TEMPLATES_LIBRARY, RTLD_NOW)); }, false);
}

/// What the user does with the mouse, keys, touch or a tablet, whose events the window gets.
bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

/// Does what Qt's loader thread waits for this thread to do: initialising the plug-ins that the layouts import, which
/// this thread would otherwise do only once it waits for the layouts. The loader posts each such call here as an event
/// of the type `QEvent::User`.
void ServeLoader()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::User);
}

void RegisterTypes()
{
    static const bool isRegistered = (qml_register_types_Solvane(), true);
    Q_UNUSED(isRegistered)

    // The layouts import QtQuick.Layouts, and QtQuick imports QtQml.WorkerScript. Both modules' plug-ins are optional:
    // with their libraries linked, which these references ensure, Qt's loader thread registers their types from there.
    // Each plug-in it loaded instead, it would stop to have this thread initialise, and this thread is busy with the
    // window's start until it waits for the window's layouts.
    volatile auto layouts = &qml_register_types_QtQuick_Layouts;
    volatile auto workerScript = &qml_register_types_QtQml_WorkerScript;
    Q_UNUSED(layouts)
    Q_UNUSED(workerScript)
}

} // namespace

ForegroundApp::ForegroundApp(const Activation& first)
{
    instance = this;
    ReturnPicturesToTheSystem();
    CreateEngine();
    Tasks::Startup::InitializeProcess(Core::TelemetrySource::Application);
    Core::UserMessages::ShowMessageAction = ShowMessageAsync;
    DialogPresenter::SetIsClosed(false);

    m_theme = std::make_unique<ThemeService>();
    m_navigation = std::make_unique<Navigator>(first.Type == Activation::Kind::Launch ? first.Argument : "", *m_theme);
    CreateWindow();

    m_firstChecks.setSingleShot(true);
    m_firstChecks.callOnTimeout(this, [this] { m_navigation->WhenReady(Navigation::CheckUpdatesAndIssues); });
    connect(m_theme.get(), &ThemeService::isReadyChanged, this, [this] {
        if (!m_hasBeenShown)
            ShowWindow();
    });

    // The activation's requests wait for the first page, and a notification that opens a page above the shell keeps the
    // splash screen until that page shows. The start's migration mostly ends at once, and dismisses the splash screen
    // as it does: so it starts after them, as it would end after them if it had to wait.
    Activate(first);
    RunDetached(m_launcher.RunAsync());
    // Before the first frame, which no event loop has drawn yet.
    m_navigation->ShowSplashScreenImage();
}

ForegroundApp::~ForegroundApp()
{
    QCoreApplication::instance()->removeEventFilter(this);
    m_window->disconnect(this);
    m_languageChanged.Cancel();
    m_chooserOpened.Cancel();
    // It may still be drawing icons, which the engine holds.
    if (m_preparation.joinable())
        m_preparation.join();
    m_engine.reset();
    m_navigation.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Core::UserMessages::ShowMessageAction = {};
    instance = nullptr;
}

ForegroundApp& ForegroundApp::Instance()
{
    Q_ASSERT(instance);
    return *instance;
}

/// The engine compiles layouts on a thread of its own. It starts on the window's while the lower layers start here.
void ForegroundApp::CreateEngine()
{
    // Two steps that need no engine take a thread of their own: registering Solvane's types, while the engine starts,
    // and fontconfig's parsing of its configuration, which the first font lookup would do and which cost this thread
    // about 6 ms. fontconfig reads the environment without the lock that setting a variable takes, so it waits until
    // the engine is made and the environment is the user's again; declared before `compileLater`, `restoring` lets it
    // go only once the environment is restored, even where the engine cannot be made. The thread takes an arena of its
    // own before the loader's is readied, and keeps it until it ends. It then draws the icons that the last start's
    // first frame showed, into the provider that the engine is given; a start that fails before then frees the provider
    // only after the thread has ended (see `m_unclaimedIcons`).
    std::promise<void> starting;
    std::promise<void> registering;
    std::promise<void> restoring;
    const std::future<void> started = starting.get_future();
    const std::future<void> registered = registering.get_future();
    std::promise<void> configuring;
    m_configured = configuring.get_future();
    m_unclaimedIcons = std::make_unique<IconProvider>(FirstIconsFile());
    m_icons = m_unclaimedIcons.get();
    m_preparation = StartOnThread([starting = std::move(starting), registering = std::move(registering),
                                   restored = restoring.get_future(), configuring = std::move(configuring),
                                   icons = m_icons]() mutable {
        TakeAnArena();
        starting.set_value();
        RegisterTypes();
        registering.set_value();
        restored.wait();
        FontSet::LoadConfiguration();
        configuring.set_value();
        // The page is made on the window's thread once the window is; the icons of its first frame are mostly drawn
        // by then, and any that are not are drawn as they are asked for.
        icons->PrepareFirstIcons();
    });
    if (m_preparation.joinable())
        started.wait();
    else
        RegisterTypes();
    ReadyTheLoadersArena();
    // Qt's engine compiles a function of the layouts to machine code after three calls in its interpreter, and a start
    // calls a few of them that often. Compiling them, into memory that is made executable page by page, cost the
    // first frame about 2 ms; a function that runs a hundred times is still compiled. Qt reads the number once, for
    // every engine of the process, as the first is made. The programs that the window starts later find the
    // environment as the user left it.
    std::optional<ScopedEnvironmentVariable> compileLater;
    if (!qEnvironmentVariableIsSet(JitCallThreshold))
        compileLater.emplace(JitCallThreshold, "100");
    m_engine = std::make_unique<QQmlApplicationEngine>();
    compileLater.reset();
    restoring.set_value();
    // After the engine, whose loader thread has taken the arena readied for it by now.
    LoadTemplatesAhead();
    m_engine->addImportPath(":/qml");
    m_engine->addImageProvider("icon", m_unclaimedIcons.release());
    m_engine->addImageProvider("picture", new PictureProvider);
    if (m_preparation.joinable())
        registered.wait();
    new QQmlComponent(m_engine.get(), WindowLayout, QQmlComponent::Asynchronous, m_engine.get());
}

void ForegroundApp::CreateWindow()
{
    QGuiApplication::setDesktopFileName(Package::ApplicationId);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);

    // The first frame needs the menu's icons, the list of fonts and an engine for each text style, which Qt would make
    // only then. Made here, they cost nothing: the engine's thread is still compiling the window's layouts. The icons
    // come first, while fontconfig's configuration may still be loading. A word, unlike a letter, is shaped, which
    // readies each style's shaping too. Between the steps, the loader thread gets what it waits for.
    //
    // The menu's icons, at the scale of the primary screen, where the window is first placed.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize iconSize = QSize(m_theme->IconSize(), m_theme->IconSize()) * (screen ? screen->devicePixelRatio() : 1);
    const ShellMenu& menu = *m_navigation->Menu();
    for (const ShellMenuItem* item : menu.SettingsItems() + menu.FooterItems()) {
        if (item->IsVisible()) {
            m_icons->Prepare(item->IconUrl().toString(), iconSize);
            ServeLoader();
        }
    }
    // Waits for fontconfig's configuration, which the list of fonts needs.
    if (m_configured.valid())
        m_configured.wait();
    QFontDatabase::families();
    ServeLoader();
    for (const QFont& style : m_theme->TextStyles()) {
        QFontMetricsF(style).horizontalAdvance(QStringLiteral("Solvane"));
        ServeLoader();
    }
    // Waits for the window's layouts. The engine's thread goes on with the first page's while this one makes the
    // window, and the page's loader finds them ready.
    const QQmlComponent compiled(m_engine.get(), WindowLayout);
    new QQmlComponent(m_engine.get(), QUrl("qrc:/qml/Solvane/" + m_navigation->FirstPage().Layout + ".qml"),
                      QQmlComponent::Asynchronous, m_engine.get());
    // Its size comes before its content, which is laid out once, at the size that the user sees.
    const QSize size = screen ? FirstWindowSize(screen->availableSize()) : NaturalWindowSize;
    m_engine->setInitialProperties({{"width", size.width()}, {"height", size.height()}});
    m_engine->load(WindowLayout);
    m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().value(0));
    if (!m_window)
        throw Exception("The window cannot be made. Are Qt's QML modules installed?");

    // Of the whole program, since a shortcut goes past the window.
    QCoreApplication::instance()->installEventFilter(this);
    connect(m_window, &QWindow::visibilityChanged, this, &ForegroundApp::OnVisibilityChanged);
    // The title bar's icon waits until the page is on the screen, as does the list of the icons that it shows.
    connect(m_window, &QQuickWindow::frameSwapped, m_navigation.get(), &Navigator::ShowWindowIcon,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    connect(
        m_window, &QQuickWindow::frameSwapped, this, [this] { RunDetached(m_icons->KeepFirstIconsAsync()); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    m_languageChanged = TextCatalogue::LanguageChanged.Subscribe([this] { m_engine->retranslate(); });
    Choosers::Install(std::make_shared<PortalChoosers>(*m_window));
    // Qt's own file dialog, which the window shows where the desktop has no chooser, draws in the window's palette,
    // which takes the theme's colours as the first chooser opens.
    m_chooserOpened = Choosers::OpenChanged.Subscribe([this](bool isOpen) {
        if (!isOpen)
            return;
        m_chooserOpened.Cancel();
        QQmlComponent palette(m_engine.get(), PaletteLayout);
        if (QObject* themed = palette.createWithInitialProperties({{"palette", m_window->property("palette")}}))
            themed->setParent(m_window);
        else
            PrintError(palette.errorString());
    });
}

QCoro::Task<> ForegroundApp::NextFrameAsync() const
{
    if (m_exitCode.IsComplete())
        co_return;
    const Completion drawn;
    const auto done = [drawn] { drawn.Complete(); };
    const auto listening = std::make_unique<QObject>();
    // Where Qt draws on a thread of its own, the signal comes from there.
    connect(m_window, &QQuickWindow::frameSwapped, listening.get(), done, Qt::QueuedConnection);
    connect(m_window, &QWindow::visibleChanged, listening.get(), [done](bool isVisible) {
        if (!isVisible)
            done();
    });
    QTimer::singleShot(1s, listening.get(), done);
    co_await drawn.WaitAsync();
}

void ForegroundApp::Activate(const Activation& activation)
{
    if (activation.Type == Activation::Kind::Notification)
        Navigation::HandleNotificationButton(activation.Argument);
    else if (activation.Type == Activation::Kind::Protocol)
        Navigation::OpenUrl(QUrl(activation.Argument));
    else
        Navigation::TrySelectPage(activation.Argument);

    // A first start waits for the theme before it shows the window, and keeps the token until then.
    if (!activation.Token.isEmpty())
        m_activationToken = activation.Token;
    ShowWindow();
}

void ForegroundApp::ShowWindow()
{
    if (!m_theme->IsReady() || m_exitCode.IsComplete())
        return;
    WindowActivation::Activate(*m_window, std::exchange(m_activationToken, {}));
}

void ForegroundApp::OnVisibilityChanged()
{
    const bool isInView = m_window->isVisible() && m_window->visibility() != QWindow::Minimized;
    if (std::exchange(m_isInView, isInView) == isInView)
        return;
    if (!isInView)
        Guarded([this] { m_navigation->SendTelemetryDataOfCurrentView(); });
    else if (std::exchange(m_hasBeenShown, true))
        Navigation::RefreshCurrentView();
    else
        m_firstChecks.start(3s);
}

bool ForegroundApp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Close)
        m_exitCode.Complete(EXIT_SUCCESS);
    if (!Choosers::IsOpen())
        return false;
    // The desktop's chooser is another program's window, so Qt knows of no modal one: the window keeps the user's
    // input from its pages itself while a chooser is open. A shortcut is sent to the object that it belongs to, and
    // counts while the window has the keyboard; Qt's own dialog, which has it otherwise, keeps its shortcuts.
    if (event->type() == QEvent::Shortcut)
        return QGuiApplication::focusWindow() == m_window;
    return watched == m_window && IsInput(event->type());
}

void ForegroundApp::Close(int exitCode)
{
    m_exitCode.Complete(exitCode);
    m_window->close();
}

QCoro::Task<> ForegroundApp::FinishAsync()
{
    Close(EXIT_SUCCESS);
    m_firstChecks.stop();
    DialogPresenter::SetIsClosed(true);
    Guarded([this] { m_navigation->Close(); });

    // A picture that the user has just chosen may still be on its way to the desktop.
    for (const QDeadlineTimer limit(30s); DetachedTaskCount() > 0 && !limit.hasExpired();)
        co_await QCoro::sleepFor(20ms);
    co_await Core::Telemetry::FlushAsync();
}

} // namespace Orvinel::SolvaneApp::App
