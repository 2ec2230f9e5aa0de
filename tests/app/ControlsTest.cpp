/*
 * Drives the QML controls and the classes that feed them, mostly through a real window, and checks
 * what the user sees as well as what reaches the model. The control tests share a gallery page
 * that logs every write it receives, so one string shows both what a control sent and that it sent
 * nothing more. Icon tests compare rendered images pixel by pixel with a reference drawn in the
 * test, and follow the list of first icons through several starts over one file. Work that ends
 * later is awaited with WaitFor or polled with Eventually.
 */
#include "app/helpers/FontsHelper.h"
#include "app/models/ChoiceItems.h"
#include "app/shell/IconProvider.h"
#include "app/shell/SvgFile.h"
#include "data/Enums.h"
#include "data/pictures/PictureFormat.h"
#include "data/settings/Settings.h"
#include "platform/storage/AtomicFile.h"
#include "tests/app/ProbePages.h"
#include "tests/app/TestWindow.h"
#include "tests/support/TemporaryHome.h"

#include <QAccessible>
#include <QDirIterator>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>

namespace Orvinel::SolvaneApp::Testing {

namespace {

using namespace App;
using namespace std::chrono_literals;
using namespace std::string_view_literals;

// Members are built in the order of their declaration, so the probe pages exist before the window
// that shows them and outlive it. Swapping the two would break that.
class Controls : public testing::Test {
protected:
    // Changes the gallery as the model would, past the controls themselves, so that any write
    // logged afterwards comes from a control answering back.
    void Set(const char* property, const QVariant& value) const
    {
        m_window.Find("Gallery").setProperty(property, value);
    }
    // The log holds one entry per write in order, each closed by a semicolon, as in "choice
    // 5;choice 0;". An empty string means that no control wrote.
    QString Writes() const { return m_window.Property("Gallery", "writes").toString(); }
    QString Chosen() const { return m_window.Property("Box", "displayText").toString(); }

    const ProbePages m_pages{"Gallery"};
    const TestWindow m_window;
};

TEST_F(Controls, ValuesFromTheModelAreShownAndNeverWrittenBack)
{
    m_window.Click("ExpanderHeader");
    EXPECT_EQ(Chosen(), "Fit");
    m_window.SaveScreenshots("controls", 1250);

    // No item has the value 99, so the box shows nothing, and still nothing when a list without 99
    // replaces the first. Once a list holds 99, its name appears without the choice being set
    // again.
    Set("choice", 99);
    EXPECT_EQ(Chosen(), "");
    Set("choices", Choices{ChoiceItems::Item(1, "One"), ChoiceItems::Item(2, "Two")});
    EXPECT_EQ(Chosen(), "");
    Set("choices", Choices{ChoiceItems::Item(1, "One"), ChoiceItems::Item(99, "Many")});
    EXPECT_EQ(Chosen(), "Many");
    // Times are minutes since midnight: 13 * 60 + 5 is 785, shown as "1 PM" and "05".
    Set("minutes", 13 * 60 + 5);
    EXPECT_EQ(m_window.Property("TimeHour", "displayText"), "1 PM");
    EXPECT_EQ(m_window.Property("TimeMinute", "displayText"), "05");
    Set("number", 3);
    Set("amount", 80);

    // The values and lists set above all came from the model's side, so a single entry here would
    // mean that a control echoed one of them.
    EXPECT_EQ(Writes(), "");
}

TEST_F(Controls, AChoiceBoxWritesOnlyANewChoiceAndThenShowsWhatTheModelHolds)
{
    const QVariant width = m_window.Property("Box", "width");
    // "Fit" is already the choice, so picking it logs nothing: three picks in this test leave only
    // two entries, 5 for "Span all screens" and 0 for "Fill".
    m_window.Choose("Box", "Fit");
    m_window.Choose("Box", "Span all screens");
    EXPECT_EQ(Chosen(), "Span all screens");
    EXPECT_EQ(m_window.Property("Box", "width"), width);

    // The gallery now logs a choice without taking it over. The box has to fall back to the value
    // still held, so the write of 0 appears in the log while the text stays "Span all screens".
    Set("acceptsChoice", false);
    m_window.Choose("Box", "Fill");
    EXPECT_EQ(Chosen(), "Span all screens");
    EXPECT_EQ(Writes(), "choice 5;choice 0;");

    m_window.Click("Box");
    m_window.Screenshot("controls-list");
}

TEST_F(Controls, TheMouseWorksEachOfThem)
{
    m_window.Click("PlainCard");
    m_window.Click("Switch");
    // The time boxes are absent until the expander is opened, so the header has to be clicked
    // before either can be used.
    EXPECT_FALSE(m_window.Has("TimeHour"));
    m_window.Click("ExpanderHeader");
    // Each box changes its own part of the time and keeps the other. "9 PM" gives 1290, which is
    // 21 * 60 + 30 with the minutes as they were, and "59" then gives 21 * 60 + 59 = 1319.
    m_window.Choose("TimeHour", "9 PM");
    m_window.Choose("TimeMinute", "59");
    m_window.Type("Number", "250\n");
    m_window.Click("Slider");
    m_window.Click("ClickableCard");
    m_window.Click("SplitMore");
    m_window.Screenshot("controls-menu");
    m_window.Click("For a week");

    // The plain card and the expander header were clicked too, but have no entry: neither writes
    // to the model.
    EXPECT_EQ(Writes(), "switch true;time 1290;time 1319;number 250;slider 50;card;week;");
}

TEST_F(Controls, TheKeyboardWorksEachOfThemAndScrollsToIt)
{
    // A window this low makes the page scroll, which the check of the last control's lower edge
    // relies on.
    m_window.Resize(800, 450);
    // A card that does nothing is no stop for the Tab key, so looking for it that way ends in an
    // exception.
    EXPECT_THROW(m_window.TabTo("PlainCard"), Exception);

    // The steps run in the order of the log expected below. Return on the expander header logs
    // nothing, so these six steps give five entries and the menu adds "week".
    const std::pair<const char*, Qt::Key> steps[] = {
        {"Box", Qt::Key_Up},    {"Switch", Qt::Key_Space}, {"ExpanderHeader", Qt::Key_Return},
        {"Number", Qt::Key_Up}, {"Slider", Qt::Key_Left},  {"ClickableCard", Qt::Key_Space},
    };
    for (const auto& [control, key] : steps) {
        m_window.TabTo(control);
        m_window.Press(key);
    }
    m_window.TabTo("SplitMore");
    // Return opens the menu, Down moves to an entry and the second Return picks it.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Down, Qt::Key_Return})
        m_window.Press(key);
    EXPECT_EQ(Writes(), "choice 0;switch true;number 13;slider 39;card;week;");

    m_window.TabTo("Last");
    // The Tabs pressed on the way must move the focus on; one typed into the text area would show
    // up here.
    EXPECT_EQ(m_window.Text("Area"), "");
    const QQuickItem& last = m_window.Find("Last");
    // The item's lower edge in scene coordinates has to lie within the 450 pixels of the window,
    // so reaching it by keyboard also scrolled it into view.
    EXPECT_LE(last.mapToScene({0, last.height()}).y(), 450);
}

TEST_F(Controls, AChoiceBoxOpensItsListFromTheKeyboardAndAScreenReader)
{
    m_window.TabTo("Box");
    m_window.Press(Qt::Key_Space);
    ASSERT_TRUE(m_window.Shows("ChoiceList"));
    m_window.Press(Qt::Key_Down);
    m_window.Press(Qt::Key_Return);
    EXPECT_TRUE(m_window.Hides("ChoiceList"));

    // This round ends with Escape, which must close the list without a write. The log at the end
    // therefore holds just the choice made with Down and Return.
    m_window.Press(Qt::Key_Space);
    EXPECT_TRUE(m_window.Shows("ChoiceList"));
    m_window.Press(Qt::Key_Escape);
    EXPECT_TRUE(m_window.Hides("ChoiceList"));

    // Presses the box through Qt's accessibility interface, the way a screen reader does, with
    // neither mouse nor key events.
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&m_window.Find("Box"));
    ASSERT_TRUE(box && box->actionInterface());
    box->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(m_window.Shows("ChoiceList"));
    EXPECT_EQ(Writes(), "choice 5;");
}

TEST_F(Controls, AControlWithoutTextIsCalledByItsCardsHeader)
{
    // Accessible is an attached property, so its name can only be resolved with the QML context of
    // the item, which is passed along.
    const auto nameOf = [&](const char* control) {
        QQuickItem* item = &m_window.Find(control);
        return QQmlProperty::read(item, "Accessible.name", qmlContext(item)).toString();
    };
    EXPECT_EQ(nameOf("Box"), "Picture fit");
    EXPECT_EQ(nameOf("Switch"), "Notifications");
}

TEST(SettingCard, KeepsItsContentBelowItsDescriptionFromTheStart)
{
    const ProbePages pages{"StackedCard"};
    const TestWindow window;
    const auto top = [&](const QString& name) { return window.Find(name).mapToScene({}).y(); };
    const QString description = window.Property("Card", "description").toString();

    // The description is found by its own text. Its top plus its height is its lower edge, and the
    // content may start there at the earliest.
    window.Reach("Content");
    EXPECT_LE(top(description) + window.Find(description).height(), top("Content"));
}

TEST(LayoutRepeater, ARowThatGoesCannotBeLaidOutOnceDeleted)
{
    const ProbePages pages{"RemovedRows"};
    const TestWindow window;
    QQuickItem& rows = window.Find("Rows");
    window.Settle();

    // Without a frame between, as when the window is resized just after a row goes.
    rows.setProperty("count", 1);
    // Delivers the pending deleteLater calls at once, so the removed row is gone before the next
    // layout. The change of width then forces that layout, which would touch a deleted item if the
    // repeater still held the row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    rows.setWidth(rows.width() + 10);
    window.Settle();

    EXPECT_TRUE(window.Has("Row 0"));
    EXPECT_FALSE(window.Has("Row 1"));
}

TEST(LazyPart, MakesItsPartWhenFirstShownWithinItsPlaceAndKeepsIt)
{
    const TestWindow window;
    // The first part waits for the page's "wanted" property. The second has no such condition and
    // is made straight away from a file.
    QQuickItem& page = window.ShowControls(
        "property bool wanted: false\n"
        "LazyPart { objectName: 'Inline'; isShown: wanted; sourceComponent: Label { text: 'Made when shown' } }\n"
        "LazyPart { source: 'qrc:/qml/Solvane/InlineMessage.qml'; properties: ({ objectName: 'Notice', message: "
        "'Given' }) }");
    const auto partOf = [](const QQuickItem& place) { return place.property("item").value<QQuickItem*>(); };

    // A part from a file is made with the values that it is given, and its own parts with it.
    EXPECT_EQ(window.Property("Notice", "message"), "Given");
    EXPECT_TRUE(window.Has("NoticeClose"));

    // The place is hidden for now and the window does not report it, so it is taken from the
    // page's object tree instead.
    QQuickItem& place = *page.findChild<QQuickItem*>("Inline");
    EXPECT_EQ(partOf(place), nullptr);
    EXPECT_FALSE(window.Has("Inline"));
    page.setProperty("wanted", true);
    // Read without waiting: the part has to exist as soon as the property has changed.
    QQuickItem* part = partOf(place);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->parentItem(), &place);
    EXPECT_EQ(part->property("text"), "Made when shown");
    // The place is as large as the part would be, and the part fills the place that the layout gives it.
    EXPECT_GT(place.implicitHeight(), 0);
    EXPECT_EQ(place.implicitHeight(), part->implicitHeight());
    // The layout hands out widths later, so this waits until the place has become wider than the
    // part asks for. Only then does comparing the sizes show that the part fills it.
    EXPECT_TRUE(Eventually([&] { return place.width() > part->implicitWidth(); }));
    EXPECT_EQ(part->size(), place.size());

    // Hiding keeps the part. The same pointer after showing it again proves that it was not made a
    // second time.
    page.setProperty("wanted", false);
    EXPECT_FALSE(place.isVisible());
    page.setProperty("wanted", true);
    EXPECT_EQ(partOf(place), part);
}

TEST(LazyPart, SaysWhyItsPartCannotBeMadeAndKeepsNothingHalfMade)
{
    const TestWindow window;
    // This file's root has a required property, model, and no properties are given here, so making
    // it fails.
    window.ShowControls("LazyPart { objectName: 'Faulty'; source: 'qrc:/qml/Solvane/TargetPictureHeader.qml' }");
    EXPECT_EQ(window.Find("Faulty").property("item").value<QQuickItem*>(), nullptr);
    // Taking the warnings also clears them from the window, which would otherwise fail the test
    // for them when it ends.
    const QStringList warnings = window.TakeWarnings();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.front().contains("Required property model was not initialized"))
        << warnings.front().toStdString();
}

// A tip's place can be out of the window: the loader lets it go before deleting it, and it can make it while its
// button is out of the window. A tip that waited for its delay there would have no window to open in.
TEST(IconButton, ATipOutOfTheWindowStaysClosed)
{
    for (const bool isMadeOutside : {false, true}) {
        SCOPED_TRACE(isMadeOutside ? "Made out of the window" : "Let go by its loader");
        const TestWindow window;
        window.ShowControls("IconButton { objectName: 'Tipped'; text: 'Tells what it does'; iconName: 'save' }");
        // Declared after the window, so the tip is deleted first, while the engine that made it
        // still exists.
        std::unique_ptr<QObject> outside;
        QQuickItem* place = nullptr;
        if (isMadeOutside) {
            QQmlComponent component(qmlEngine(&window.Find("Tipped")), QUrl("qrc:/qml/Solvane/IconButtonTip.qml"));
            outside.reset(component.createWithInitialProperties({{"text", "Tells what it does"}}));
            place = qobject_cast<QQuickItem*>(outside.get());
        } else {
            QQuickItem& button = window.Find("Tipped");
            // From elsewhere, as the last window left the pointer on the button.
            QTest::mouseMove(&window.Window(), QPoint(1, 1));
            QTest::mouseMove(&window.Window(), window.Reach("Tipped"));
            // The part is made only after the pointer has come to rest on the button, so the
            // loader is polled until it has one.
            ASSERT_TRUE(Eventually([&] {
                const auto* loader = button.findChild<QQuickItem*>(QString(), Qt::FindDirectChildrenOnly);
                place = loader ? loader->property("item").value<QQuickItem*>() : nullptr;
                return place != nullptr;
            }));
            // Takes the place out of the window's scene while the loader still owns the object.
            place->setParentItem(nullptr);
        }
        ASSERT_NE(place, nullptr);
        // The loader may delete the tip during the wait below, and QPointer then turns null
        // instead of dangling. The wait runs its full second when the test passes, leaving the
        // delay time to elapse.
        const QPointer tip = place->findChild<QObject*>();
        ASSERT_NE(tip, nullptr);
        // The window checks at its end that nothing warned.
        EXPECT_FALSE(Eventually([&] { return tip && tip->property("visible").toBool(); }, 1s));
    }
}

TEST(SvgFile, DrawsEachIconAsQtsImagePlugInDoes)
{
    int icons = 0;
    for (QDirIterator entry(":/icons", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); entry.hasNext();) {
        const QString path = entry.next();
        const App::SvgFile file(path);
        EXPECT_EQ(file.Size(), QImageReader(path, "svg").size()) << path.toStdString();
        // Besides the icon's own size, a square and an uneven 37 x 23 show that stretching matches
        // as well.
        for (const QSize size : {file.Size(), QSize(18, 18), QSize(37, 23)}) {
            QImageReader reader(path, "svg");
            reader.setScaledSize(size);
            const QImage expected = reader.read();
            ASSERT_FALSE(expected.isNull()) << path.toStdString();
            EXPECT_EQ(file.Draw(size), expected)
                << path.toStdString() << " at " << size.width() << "x" << size.height();
        }
        ++icons;
    }
    // Without this count, an empty icon folder would skip the loop and let the test pass.
    EXPECT_GT(icons, 20);
    EXPECT_TRUE(App::SvgFile(":/icons/missing.svg").Draw({18, 18}).isNull());
}

TEST(IconProvider, GivesEachRequestItsIconAtItsSizeInItsColour)
{
    App::IconProvider icons;
    icons.Prepare("ContrastStandard/Background.svg", {40, 40});
    struct Request {
        QString id;
        QString file;
        QSize size;
    };
    // Each colour of an icon after another, a translucent one among them, a size that was prepared and one that was
    // not, another icon at a size already drawn, and the icon's own size.
    for (const auto& [id, file, size] : {
             Request{"ContrastStandard/Background.svg/1b1c20", "ContrastStandard/Background.svg", {40, 40}},
             Request{"ContrastStandard/Background.svg/3563d9", "ContrastStandard/Background.svg", {40, 40}},
             Request{"ContrastStandard/Background.svg/1b1c20", "ContrastStandard/Background.svg", {20, 20}},
             Request{"external/611b1c20", "external.svg", {20, 20}},
             Request{"external.svg/611b1c20", "external.svg", {20, 20}},
             Request{"external/f2f2f4", "external.svg", {20, 20}},
             Request{"external/f2f2f4", "external.svg", {}},
         }) {
        const App::SvgFile drawing(":/icons/" + file);
        // An empty QSize is invalid (-1 x -1) and stands for the icon's own size, as in the last
        // request.
        QImage expected = drawing.Draw(size.isValid() ? size : drawing.Size());
        {
            QPainter painter(&expected);
            // SourceIn replaces the colour and multiplies the alpha, so the shape stays. QColor
            // reads eight digits with the alpha first: "#611b1c20" is 1b1c20 at alpha 0x61.
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(expected.rect(), QColor('#' + id.section('/', -1)));
        }
        QSize given;
        const QImage icon = icons.requestImage(id, &given, size);
        ASSERT_FALSE(icon.isNull()) << id.toStdString();
        EXPECT_EQ(icon, expected) << id.toStdString() << " at " << size.width();
        EXPECT_EQ(given, expected.size());
    }
    QSize given;
    EXPECT_TRUE(icons.requestImage("missing/1b1c20", &given, {20, 20}).isNull());
}

TEST(IconProvider, KeepsTheIconsOfTheFirstFrameWhereTheyDifferFromThoseItDrewAhead)
{
    const Platform::File kept = Home().FileNamed("first-icons");
    // A file renamed into place brings its own inode, so an unchanged number shows that the list
    // was not written again. A missing file gives 0.
    const auto identity = [&] {
        struct stat status{};
        return ::stat(qPrintable(kept.Path()), &status) == 0 ? status.st_ino : 0;
    };
    // Plays one start of the app: a new provider reads the kept list, serves the requests and
    // keeps its own list. A request ending in " 16" asks for 16 x 16, and one without a suffix for
    // no size, which the list records as "-1 -1".
    const auto start = [&](const QStringList& ids) {
        IconProvider icons(kept);
        icons.PrepareFirstIcons();
        QSize given;
        for (const QString& id : ids)
            icons.requestImage(id.section(' ', 0, 0), &given, id.contains(' ') ? QSize(16, 16) : QSize());
        WaitFor(icons.KeepFirstIconsAsync());
        // After the first frame, nothing more is kept.
        icons.requestImage("display/1b1c20", &given, {20, 20});
        WaitFor(icons.KeepFirstIconsAsync());
    };
    const QStringList first = {"external/1b1c20 16", "external/3563d9 16", "ContrastStandard/Background.svg/1b1c20",
                               "picture/1b1c20"};

    // A shape in two colours is one icon, and one without a size is kept at its own.
    start(first);
    EXPECT_EQ(kept.ReadAll(), "external.svg 16 16\nContrastStandard/Background.svg -1 -1\npicture.svg -1 -1\n");
    const ino_t written = identity();
    start(first);
    EXPECT_EQ(identity(), written);
    start({"picture/1b1c20"});
    EXPECT_EQ(kept.ReadAll(), "picture.svg -1 -1\n");

    // What is no list of icons is skipped, and replaced by the first frame's.
    Platform::WriteAtomically(kept,
                              "picture.svg 16\npicture.svg x 16\n../qml/Solvane/MainWindow.qml 20 20\n"
                              "picture.svg 100000 100000\n\0\xff 20 20\nexternal.svg 16 16\n"sv);
    // The list is a string_view literal, so its zero byte does not cut it short. Its last line is
    // well formed, yet goes too, because this start does not request that icon.
    start({"picture/1b1c20"});
    EXPECT_EQ(kept.ReadAll(), "picture.svg -1 -1\n");

    // A pipe in the file's place is no list either, and holds nothing up.
    kept.Delete();
    ASSERT_EQ(::mkfifo(qPrintable(kept.Path()), 0600), 0);
    // Opening a pipe to read can block until someone opens it to write, so this runs on another
    // thread and is given five seconds.
    std::future<void> prepared = std::async(std::launch::async, [&] { IconProvider(kept).PrepareFirstIcons(); });
    const bool isPrepared = prepared.wait_for(5s) == std::future_status::ready;
    EXPECT_TRUE(isPrepared);
    // The future's destructor waits for its thread. If that is stuck on the pipe, opening and
    // closing the writing end releases it, and the test fails instead of hanging.
    if (!isPrepared)
        ::close(::open(qPrintable(kept.Path()), O_WRONLY | O_NONBLOCK));
}

TEST(IconProvider, AddressesCarryTheColourAsRequestsReadIt)
{
    // Translucent colours keep their alpha in front, as the requests above read them.
    EXPECT_EQ(App::IconProvider::Source("external", QColor(0x1b, 0x1c, 0x20)), QUrl("image://icon/external/1b1c20"));
    EXPECT_EQ(App::IconProvider::Source("ContrastHigh/Warning.svg", QColor(0x1b, 0x1c, 0x20, 0x61)),
              QUrl("image://icon/ContrastHigh/Warning.svg/611b1c20"));
    // Without a name there is no address at all, not one with an empty icon in it.
    EXPECT_TRUE(App::IconProvider::Source("", Qt::black).isEmpty());
}

TEST(ChoiceItems, NameResolutionsAndLanguages)
{
    const auto nameOf = [](const QVariant& item) { return item.value<Choice>().Name; };
    const auto resolution = [&](const char* key, QSize size) {
        return nameOf(ChoiceItems::PictureResolution({key, size}));
    };

    // "auto" is named after the display, so this has to run before the display size is set below.
    // At 3840 x 2160 the same key reads "UHD".
    EXPECT_EQ(resolution("auto", {}), "Automatic (1920 x 1080)");
    Data::Settings::GeneralSettings().SetDisplaySize({3840, 2160});
    EXPECT_EQ(resolution("auto", {}), "Automatic (UHD)");
    // A size of 0 x 0 counts as unknown and gives the general name, while a real size is spelled
    // out.
    EXPECT_EQ(resolution("best", {0, 0}), "Best available");
    EXPECT_EQ(resolution("best", {800, 600}), "800 x 600");
    EXPECT_EQ(resolution("UHD", {3840, 2160}), "Ultra HD");

    EXPECT_EQ(nameOf(ChoiceItems::AppLanguage("de")), "Deutsch");
    EXPECT_EQ(nameOf(ChoiceItems::AppLanguage("")), "Same as the system");
}

TEST(Fonts, EachInstalledFamilyIsListedOnce)
{
    // The count must be exactly 1, so the test fails both when a family is listed once per style
    // and when the font is not installed.
    EXPECT_EQ(WaitFor(FontsHelper::GetAvailableFontFamiliesAsync()).count("DejaVu Sans"), 1);
}

} // namespace

} // namespace Orvinel::SolvaneApp::Testing
