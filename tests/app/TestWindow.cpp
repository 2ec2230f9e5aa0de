/*
 * Starts the application with a real window on an offscreen platform, finds controls in its scene,
 * sends them input and takes pictures. A click or a hold first goes through Reach, which looks the
 * control up with TryFind until it has stopped moving. Waiting is done by polling with Eventually,
 * and Require turns a wait that ran out into an exception. Qt's messages pass through
 * CollectWarning into one list for the whole process, which the destructor expects to be empty
 * once the application is gone.
 */
#include "tests/app/TestWindow.h"

#include "app/infrastructure/ThemeService.h"
#include "data/settings/Settings.h"

#include <QGuiApplication>
#include <QMutex>
#include <QQmlComponent>
#include <QQmlContext>
#include <QStyleHints>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <QtTest/qtesttouch.h>

namespace Orvinel::SolvaneApp::Testing {

namespace {

// With a dpr of 1, a unit of the scene is one pixel of a grabbed picture, so tests can use an
// item's coordinates to read pixels.
const char Screen[] = R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1920, "height": 1080,
                                       "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

const bool HasWindowApplication = [] {
    CreateApplication = [](int& argc, char** argv) {
        // These variables must be set before the application object is made, because Qt picks its
        // platform plugin in that constructor.
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + MakeFile("screen.json", Screen).Path().toUtf8());
        qputenv("QT_QUICK_BACKEND", "software");
        qputenv("QML_DISABLE_DISK_CACHE", "1");
        auto application = std::make_unique<QGuiApplication>(argc, argv);
        // A blinking caret would show in one screenshot and not in the next.
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        return application;
    };
    return true;
}();

QMutex warningsLock;
QStringList warnings;

// Prints whatever arrives, but keeps only warnings and worse that come from QML. A warning that
// starts with "qrc:/Controls.qml:4" is kept for its ".qml"; a console.log of category "qml" is a
// debug message and is not. Qt may call this from any thread, hence the lock.
void CollectWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    const QLatin1String category(context.category);
    const bool isFromQml = message.contains(".qml") || message.startsWith("QQml") || message.startsWith("QQuick")
        || category.contains(QLatin1String("qml")) || category.contains(QLatin1String("quick"));
    const QMutexLocker locker(&warningsLock);
    if (type != QtDebugMsg && type != QtInfoMsg && isFromQml)
        warnings.append(message);
}

/// Looks at what lies on top first, so that a dialog's controls win over the page's.
QQuickItem* FindItem(QQuickItem* item, const std::function<bool(const QQuickItem&)>& matches)
{
    if (!item->isVisible())
        return nullptr;
    if (matches(*item))
        return item;
    QList<QQuickItem*> children = item->childItems();
    // Only the root has no parent item, so only its direct children are sorted: one with z 1 is
    // searched before one with z 0. Deeper down the order of childItems holds.
    if (!item->parentItem())
        std::ranges::sort(children, std::greater(), &QQuickItem::z);
    for (QQuickItem* child : std::as_const(children)) {
        if (QQuickItem* found = FindItem(child, matches))
            return found;
    }
    return nullptr;
}

// Centres the item vertically in each Flickable around it, unless its middle is already in view.
// With a view 400 high, content 1000 high, contentY 100 and the item's middle at 500 in the view,
// contentY becomes 100 + 500 - 200 = 400, which is within the end of 600.
void ScrollTo(const QQuickItem& item)
{
    for (QQuickItem* area = item.parentItem(); area; area = area->parentItem()) {
        if (!area->inherits("QQuickFlickable"))
            continue;
        const double middle = item.mapToItem(area, item.boundingRect().center()).y();
        const double scrolled = area->property("contentY").toDouble();
        // Content shorter than the view would give a negative end, and std::clamp needs an upper
        // bound that is not below the lower one.
        const double end = std::max(0.0, area->property("contentHeight").toDouble() - area->height());
        if (middle < 8 || middle > area->height() - 8)
            area->setProperty("contentY", std::clamp(scrolled + middle - area->height() / 2, 0.0, end));
    }
}

/// Lets at least one frame of any animation pass.
void LetAnimationsMove()
{
    static_cast<void>(Eventually([] { return false; }, 35ms));
}

void Require(bool condition, const QString& failure)
{
    if (!condition)
        throw Exception(failure);
}

} // namespace

TestWindow::TestWindow(const QString& page)
    : TestWindow(Platform::Activation{.Argument = page})
{
    // The other constructor has finished by now, so if this throws, the destructor still runs and
    // closes the application.
    Require(Shows("PageTitle"), "No page was shown.");
}

TestWindow::TestWindow(const Platform::Activation& activation)
{
    qInstallMessageHandler(CollectWarning);
    m_app = std::make_unique<App::ForegroundApp>(activation);
    Require(Eventually([this] { return Window().isExposed() && Window().isActive(); }), "The window was not shown.");
}

TestWindow::~TestWindow()
{
    // The order matters: the work ends first, then the application is destroyed, and only then is
    // the list read, so that warnings from the teardown count as well. Reading it also empties it
    // for the next test.
    WaitFor(m_app->FinishAsync());
    m_app.reset();
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty()) << "QML must not warn.";
    qInstallMessageHandler(nullptr);
}

QQuickItem& TestWindow::ShowControls(const QString& controls, const QVariantMap& values) const
{
    QQuickItem& host = Find("ContentHost");
    // The context belongs to the host and not to this function, because the bindings of the new
    // controls go on using it.
    auto* context = new QQmlContext(qmlEngine(&host), &host);
    for (const auto& [name, value] : values.asKeyValueRange())
        context->setContextProperty(name, value);

    QQmlComponent layout(context->engine());
    // The URL ends in .qml, so that warnings about these controls carry a text that CollectWarning
    // looks for.
    layout.setData("import QtQuick; import Solvane\n"
                   "PageLayout { anchors.fill: parent\n"
                       + controls.toUtf8() + "\n}",
                   QUrl("qrc:/Controls.qml"));
    auto* page = qobject_cast<QQuickItem*>(layout.create(context));
    Require(page != nullptr, layout.errorString());
    host.setProperty("source", QUrl());
    // create() leaves the object to its caller: the first parent takes ownership, the second puts
    // it into the scene.
    page->setParent(&host);
    page->setParentItem(&host);
    return *page;
}

QQuickItem* TestWindow::TryFind(const QString& name) const
{
    QQuickItem* root = Window().QQuickWindow::contentItem();
    // The whole scene is searched for an object name before any text is compared, so a label that
    // shows the same words cannot win over a named control.
    QQuickItem* named = FindItem(root, [&](const QQuickItem& item) { return item.objectName() == name; });
    return named ? named : FindItem(root, [&](const QQuickItem& item) { return item.property("text") == name; });
}

QQuickItem& TestWindow::Find(const QString& name) const
{
    Require(Shows(name), Format("The window does not show \"{0}\".", name));
    return *TryFind(name);
}

bool TestWindow::Shows(const QString& name) const
{
    return Eventually([&] { return Has(name); }, 30s);
}

bool TestWindow::Hides(const QString& name) const
{
    return Eventually([&] { return !Has(name); }, 30s);
}

QString TestWindow::Focused() const
{
    const QQuickItem* item = Window().activeFocusItem();
    // The focus may lie on an unnamed item inside a control, so the search goes outwards to the
    // first name.
    while (item && item->objectName().isEmpty())
        item = item->parentItem();
    return item ? item->objectName() : QString();
}

/// Layouts place their items only for a frame.
void TestWindow::LayOut() const
{
    Window().grabWindow();
}

// Accepts a spot only when two rounds in a row give the same one: (200, 300) after nothing fails,
// (200, 280) after (200, 300) fails, and (200, 280) again succeeds if it is inside the window. The
// item is looked up anew in each round, as it may have been replaced meanwhile.
QPoint TestWindow::Reach(const QString& name) const
{
    std::optional<QPoint> last;
    const bool isReached = Eventually(
        [&] {
            LetAnimationsMove();
            LayOut();
            const QQuickItem* item = TryFind(name);
            if (!item || !item->isEnabled())
                return false;
            ScrollTo(*item);
            const QPoint middle = item->mapToScene(item->boundingRect().center()).toPoint();
            return std::exchange(last, middle) == middle && QRect({}, Window().size()).contains(middle);
        },
        30s);
    Require(isReached, Format("\"{0}\" is missing, disabled or outside the window.", name));
    return *last;
}

void TestWindow::Click(const QString& name, Qt::MouseButton button) const
{
    const QPoint middle = Reach(name);
    QTest::mouseMove(&Window(), middle);
    QTest::mouseClick(&Window(), button, {}, middle);
}

void TestWindow::Hold(const QString& name, Pointer pointer) const
{
    const QPoint middle = Reach(name);
    const int held = QGuiApplication::styleHints()->mousePressAndHoldInterval() + 200;
    if (pointer == Pointer::Mouse) {
        QTest::mouseMove(&Window(), middle);
        QTest::mousePress(&Window(), Qt::LeftButton, {}, middle);
        QTest::qWait(held);
        QTest::mouseRelease(&Window(), Qt::LeftButton, {}, middle);
        return;
    }
    static QPointingDevice* const finger = QTest::createTouchDevice();
    // The temporary sends its event when it is destroyed at the end of the statement, so the
    // finger is down before the wait begins.
    QTest::touchEvent(&Window(), finger).press(0, middle);
    QTest::qWait(held);
    QTest::touchEvent(&Window(), finger).release(0, middle);
}

void TestWindow::Choose(const QString& box, const QString& entry) const
{
    Click(box);
    const auto index = Property(box, "model").toStringList().indexOf(entry);
    Require(index >= 0, Format("{0} offers only: {1}", box, Property(box, "model").toStringList().join(", ")));
    LayOut();
    // A long list makes only the entries in view.
    QMetaObject::invokeMethod(&Find("ChoiceList"), "positionViewAtIndex", Q_ARG(int, int(index)), Q_ARG(int, 1));
    Click("Choice" + ToText(index));
    Require(Hides("ChoiceList"), "The list stayed open.");
}

void TestWindow::Type(const QString& name, const QString& text) const
{
    Click(name);
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_Delete);
    for (const QChar letter : text) {
        // Qt's key codes for Latin letters are those of the capitals: 'a' gives 65, Qt::Key_A. The
        // text passed along keeps the small letter.
        const Qt::Key key = letter == '\n' ? Qt::Key_Return : Qt::Key(letter.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, &Window(), key, QString(letter), {});
    }
}

void TestWindow::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    QTest::keyClick(&Window(), key, modifiers);
}

void TestWindow::TabTo(const QString& name) const
{
    LayOut();
    for (int presses = 0; presses < 100 && Focused() != name; ++presses)
        Press(Qt::Key_Tab);
    Require(Focused() == name, Format("Tab does not reach {0}.", name));
}

void TestWindow::Resize(int width, int height) const
{
    Window().resize(width, height);
    Require(Eventually([&] { return Window().contentItem()->size() == QSizeF(width, height); }), "No new size.");
    LayOut();
}

void TestWindow::Settle() const
{
    Require(Eventually([] { return DetachedTaskCount() == 0; }), "The window's work does not end.");
}

QImage TestWindow::Screenshot(const QString& name) const
{
    // The window is still once it draws no frame between two looks that see the same picture: the end of an animation
    // can change no pixel in one frame and some in the next. A progress ring never stands still.
    QImage picture;
    int frames = 0;
    const QObject counter;
    // The connection ends with counter, so the handler cannot write to frames after this function
    // has returned.
    QObject::connect(&Window(), &QQuickWindow::frameSwapped, &counter, [&] { ++frames; });
    static_cast<void>(Eventually(
        [&] {
            const int before = frames;
            LetAnimationsMove();
            const bool isStill = frames == before;
            // The first round compares with a null picture and so fails. If the window finds no
            // rest within the second, the last picture is returned anyway.
            return std::exchange(picture, Window().grabWindow()) == picture && isStill;
        },
        1s));
    if (const QString folder = qEnvironmentVariable("SOLVANE_SCREENSHOTS"); !folder.isEmpty() && !name.isEmpty())
        EXPECT_TRUE(picture.save(Platform::Folder(folder).Create().FileNamed(name + ".png").Path()));
    return picture;
}

void TestWindow::SaveScreenshots(const QString& name, int height) const
{
    if (qEnvironmentVariableIsEmpty("SOLVANE_SCREENSHOTS"))
        return;
    const QSize size = Window().size();
    for (const auto theme : {Data::ThemeChoice::Light, Data::ThemeChoice::Dark}) {
        m_app->Theme().ApplyTheme(theme);
        for (const int width : {500, 1400}) {
            Resize(width, height);
            Screenshot(Format("{0}-{1}-{2}", name, ToText(theme).toLower(), width));
        }
    }
    // This goes back to the stored choice, not to a theme that a test applied by hand.
    m_app->Theme().ApplyTheme(Data::Settings::GeneralSettings().ThemeChoice());
    Resize(size.width(), size.height());
}

QStringList TestWindow::TakeWarnings() const
{
    const QMutexLocker locker(&warningsLock);
    return std::exchange(warnings, {});
}

} // namespace Orvinel::SolvaneApp::Testing
