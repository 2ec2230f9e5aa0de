#include "app/ForegroundApp.h"
#include "data/settings/FolderReference.h"
#include "data/settings/Settings.h"
#include "platform/shell/Choosers.h"
#include "platform/storage/TokenTable.h"
#include "tests/desktops/HeadlessDesktop.h"
#include "tests/portal/WindowControls.h"
#include "tests/support/Landscape.h"
#include "tests/support/PictureServices.h"
#include "tests/support/TestPictures.h"
#include "tests/support/Testing.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

// scripts/test-portal runs each case in a process of its own.
namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Data;

const bool HasWindowApplication = [] {
    CreateApplication = [](int& argc, char** argv) -> std::unique_ptr<QCoreApplication> {
        return std::make_unique<QGuiApplication>(argc, argv);
    };
    return true;
}();

/// Solvane's window on the background page, on the X screen that it inherits: it presses "add an album" and stays
/// until the window is closed.
const ChildRole AddingAnAlbum("adding-an-album", [](const QStringList&) {
    App::ForegroundApp application({.Argument = "background"});
    QQuickWindow& window = application.Window();
    if (!Eventually([&] { return window.isExposed(); }))
        throw Exception("The window was not shown.");
    const auto button = Reach(window, "AddFolder");
    if (!button)
        throw Exception("The window shows no button that adds an album.");
    QTest::mouseClick(&window, Qt::LeftButton, {}, *button);
    WaitFor(application.WaitUntilClosedAsync());
    WaitFor(application.FinishAsync());
});

/// Solvane's window on the background page, where the user has chosen the source and scrolled down to the albums: it
/// opens the chooser of a folder, which the test closes, and removes an album with the mouse and goes on with the keys.
/// It fails where the page moved away from the place that the user was looking at.
const ChildRole KeepingItsPlace("keeping-its-place", [](const QStringList&) {
    App::ForegroundApp application({.Argument = "background"});
    QQuickWindow& window = application.Window();
    // Only an active window has a focused item, and only a window manager makes it active.
    if (!Eventually([&] { return window.isActive(); }))
        throw Exception("The window manager did not activate the window.");
    const auto scrolled = [&] {
        const auto* page = FindNamed(window.contentItem(), "ContentHost")->property("item").value<QQuickItem*>();
        return page->property("contentY").toDouble();
    };
    const auto reach = [&](const char* name) {
        const auto middle = Reach(window, name);
        if (!middle)
            throw Exception(Format("The window shows no {0}.", name));
        return *middle;
    };

    // The list of sources keeps the focus, far above the albums.
    QTest::mouseClick(&window, Qt::LeftButton, {}, reach("Source"));
    const QObject& sources = *FindNamed(window.contentItem(), "Source")->property("popup").value<QObject*>();
    if (!Eventually([&] { return sources.property("opened").toBool(); }))
        throw Exception("The list of sources did not open.");
    QTest::keyClick(&window, Qt::Key_Escape);
    if (!Eventually([&] { return !sources.property("visible").toBool(); }))
        throw Exception("The list of sources did not close.");

    const QPoint addFolder = reach("AddFolder");
    const double beforeChoosing = scrolled();
    if (beforeChoosing < 100)
        throw Exception("The albums are not far enough down the page.");
    QTest::mouseClick(&window, Qt::LeftButton, {}, addFolder);
    if (!Eventually([&] { return !window.isActive(); }, 120s))
        throw Exception("No chooser took the focus.");
    if (!Eventually([&] { return window.isActive(); }))
        throw Exception("The window did not get the focus back.");
    if (std::abs(scrolled() - beforeChoosing) > 80)
        throw Exception(Format("The page moved from {0} to {1} as the chooser closed.", beforeChoosing, scrolled()));

    const QPoint remove = reach("RemoveSource6");
    const double before = scrolled();
    QTest::mouseClick(&window, Qt::LeftButton, {}, remove);
    if (!Eventually([&] { return !FindNamed(window.contentItem(), "Album7"); }))
        throw Exception("The album was not removed.");
    if (std::abs(scrolled() - before) > 80)
        throw Exception(Format("The page moved from {0} to {1} as the album went.", before, scrolled()));
    QTest::keyClick(&window, Qt::Key_Tab);
    if (std::abs(scrolled() - before) > 160)
        throw Exception(Format("The page moved from {0} to {1} at the next key.", before, scrolled()));

    application.Close(EXIT_SUCCESS);
    WaitFor(application.FinishAsync());
});

/// Solvane's window on the Bing page, where the user opens the viewer and saves the picture, round after round: the
/// test closes each chooser with Escape, and every other round the user saves again as soon as the window has the keys
/// back. It fails when the viewer closes, or when its buttons no longer act.
const ChildRole SavingAgainAndAgain("saving-again-and-again", [](const QStringList& arguments) {
    App::ForegroundApp application({.Argument = "m_bing"});
    QQuickWindow& window = application.Window();
    if (!Eventually([&] { return window.isActive(); }))
        throw Exception("The window manager did not activate the window.");
    const auto click = [&](const char* name) {
        const auto middle = Reach(window, name);
        if (!middle)
            throw Exception(Format("The window shows no {0}.", name));
        QTest::mouseClick(&window, Qt::LeftButton, {}, *middle);
    };
    const auto shows = [&](const char* name) { return FindNamed(window.contentItem(), name) != nullptr; };
    // The chooser may come and go between two looks at the focus, so its answer is what is waited for.
    const auto waitForAnswer = [&](int round) {
        if (!Eventually([] { return !Platform::Choosers::IsOpen(); }, 120s))
            throw Exception(Format("The chooser stayed open in round {0}.", round));
    };

    click("ShowHistory");
    if (!Reach(window, "PreviousPicture"))
        throw Exception("The viewer did not open.");
    const int rounds = arguments.value(0).toInt();
    for (int round = 1; round <= rounds; ++round) {
        click("Save");
        waitForAnswer(round);
        if (round % 2 == 0) {
            // At once, while the window may not have the keyboard back yet.
            click("Save");
            waitForAnswer(round);
        }
        if (!Eventually([&] { return window.isActive(); }))
            throw Exception(Format("The window did not get the focus back in round {0}.", round));
        if (!shows("PreviousPicture"))
            throw Exception(Format("The viewer closed in round {0}.", round));
        // Its buttons still act: the step to an earlier picture enables the one back to today's, which then goes grey.
        click("PreviousPicture");
        click("NextPicture");
        if (!Eventually([&] {
                const QQuickItem* next = FindNamed(window.contentItem(), "NextPicture");
                return next && !next->isEnabled() && shows("PreviousPicture");
            }))
            throw Exception(Format("The viewer's buttons stopped acting in round {0}.", round));
    }
    ChildRole::Say(Format("{0} rounds", rounds));
    application.Close(EXIT_SUCCESS);
    WaitFor(application.FinishAsync());
});

QString Xdotool(const QStringList& arguments)
{
    return HeadlessDesktop::Run("xdotool", arguments).trimmed();
}

/// The first window that xdotool finds, or none yet.
QString FindWindow(const QStringList& search)
{
    ChildProcess xdotool("xdotool", QStringList{"search", "--onlyvisible"} + search);
    xdotool.WaitForExit();
    return xdotool.Output().trimmed().section('\n', 0, 0);
}

/// The chooser that the window asked for, or none when the window ended first. Another program shows it, which the
/// session bus starts on the first request.
QString WaitForChooser(const ChildProcess& window)
{
    QString chooser;
    (void)Eventually(
        [&] {
            chooser = FindWindow({"--name", "^Choose a folder$"});
            return !chooser.isEmpty() || !window.IsRunning();
        },
        120s);
    return chooser;
}

struct ThemeCase {
    const char* Name;
    /// What GTK draws in, where no settings daemon tells it.
    const char* GtkTheme;
    bool IsDark;
};

void PrintTo(const ThemeCase& row, std::ostream* stream)
{
    *stream << row.Name;
}

class RealPortal : public testing::TestWithParam<ThemeCase> {
protected:
    /// Into the folder that SOLVANE_SCREENSHOTS names, to be looked at.
    void SaveScreenshot(const QString& name) const
    {
        if (const QString folder = qEnvironmentVariable("SOLVANE_SCREENSHOTS"); !folder.isEmpty())
            EXPECT_TRUE(m_desktop.Screenshot().save(
                Platform::Folder(folder).Create().FileNamed(Format("{0}-{1}.png", name, GetParam().Name)).Path()));
    }

    HeadlessDesktop m_desktop;
};

TEST_P(RealPortal, AddsTheFolderChosenInTheDesktopsChooserAsAnAlbum)
{
    MakePicture("Pictures/Trips/lake.jpg", Landscape::All()[0].Draw({640, 360}));
    const QString trips = MakeFolder("Pictures/Trips").Path();
    TargetSettings& background = Settings::BackgroundSettings();
    background.Set(TargetRows::Source, PictureSourceOption::Slideshow);

    qputenv("GTK_THEME", GetParam().GtkTheme);
    // Which the portal passes on to Solvane's window.
    HeadlessDesktop::Run(
        "gsettings",
        {"set", "org.gnome.desktop.interface", "color-scheme", GetParam().IsDark ? "prefer-dark" : "default"});
    m_desktop.StartBareX11();
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_QUICK_BACKEND", "software");
    ChildProcess window(AddingAnAlbum);

    const QString chooser = WaitForChooser(window);
    ASSERT_FALSE(chooser.isEmpty()) << window.Errors().toStdString();
    const QString owner = FindWindow({"--pid", ToText(window.Id())});

    // It stands over the window that asked, in the theme of the desktop.
    EXPECT_THAT(HeadlessDesktop::Run("xprop", {"-id", chooser, "WM_TRANSIENT_FOR"}).trimmed().toStdString(),
                testing::EndsWith(("0x" + QString::number(owner.toULongLong(), 16)).toStdString()));
    QRect frame;
    for (const QString& line : Xdotool({"getwindowgeometry", "--shell", chooser}).split('\n')) {
        const QString value = line.section('=', 1);
        if (line.startsWith("X="))
            frame.moveLeft(value.toInt());
        else if (line.startsWith("Y="))
            frame.moveTop(value.toInt());
        else if (line.startsWith("WIDTH="))
            frame.setWidth(value.toInt());
        else if (line.startsWith("HEIGHT="))
            frame.setHeight(value.toInt());
    }
    // The middle of its list of files, which is empty while it shows the recent ones.
    const QPoint list(frame.left() + frame.width() * 3 / 5, frame.top() + frame.height() / 2);
    ASSERT_TRUE(Eventually([&] {
        const double lightness = m_desktop.Screenshot().pixelColor(list).lightnessF();
        return GetParam().IsDark ? lightness < 0.3 : lightness > 0.8;
    })) << "Seen at "
        << list.x() << "," << list.y() << ": " << m_desktop.Screenshot().pixelColor(list).name().toStdString();
    SaveScreenshot("portal-chooser");

    Xdotool({"windowfocus", "--sync", chooser, "key", "--delay", "300", "alt+Home", "ctrl+l"});
    Xdotool({"type", "--delay", "50", "Pictures/Trips"});
    Xdotool({"key", "--delay", "300", "Return"});

    const auto albums = [&] {
        QStringList paths;
        for (const auto& [token, path] : background.SlideshowDirectories())
            paths.append(path.value_or(Platform::TokenTable::Find(token).value_or(token)));
        return paths;
    };
    ASSERT_TRUE(Eventually([&] { return albums().contains(trips); })) << albums().join(", ").toStdString();
    SaveScreenshot("portal-album");

    Xdotool({"windowfocus", "--sync", owner, "key", "ctrl+q"});
    EXPECT_EQ(window.WaitForExit(), 0) << window.Errors().toStdString();
}

TEST(RealWindow, KeepsThePagesPlaceWhenAnAlbumGoesOrTheChooserCloses)
{
    Core::AlbumFolders albums;
    for (int album = 1; album <= 8; ++album) {
        const QString name = Format("Pictures/Album {0}", album);
        MakePicture(name + "/picture.jpg", Landscape::All()[album % 3].Draw({640, 360}));
        albums.Set(FolderReference::PlainPathToken(album), MakeFolder(name).Path());
    }
    TargetSettings& background = Settings::BackgroundSettings();
    background.Set(TargetRows::Source, PictureSourceOption::Slideshow);
    background.SetSlideshowDirectories(albums);

    HeadlessDesktop desktop;
    desktop.StartBareX11();
    // Focus follows the window's activation, which offscreen windows never have.
    const ChildProcess windowManager("openbox", {"--sm-disable"});
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_QUICK_BACKEND", "software");
    ChildProcess window(KeepingItsPlace);

    const QString chooser = WaitForChooser(window);
    ASSERT_TRUE(!chooser.isEmpty() || !window.IsRunning()) << window.Errors().toStdString();
    // Its Cancel button, as a user would press it.
    if (!chooser.isEmpty())
        Xdotool({"windowfocus", "--sync", chooser, "key", "--delay", "300", "alt+c"});
    EXPECT_EQ(window.WaitForExit(), 0) << window.Errors().toStdString();
}

TEST(RealWindow, KeepsTheViewerOpenWhileItsSavesAreCancelledInTheChooser)
{
    const PictureServices services;
    HeadlessDesktop desktop;
    desktop.StartBareX11();
    const ChildProcess windowManager("openbox", {"--sm-disable"});
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_QUICK_BACKEND", "software");
    const int rounds = 30;
    ChildProcess window(SavingAgainAndAgain, {ToText(rounds)});

    int closed = 0;
    for (QString chooser; window.IsRunning(); chooser.clear()) {
        (void)Eventually(
            [&] {
                chooser = FindWindow({"--name", "^Save the picture$"});
                return !chooser.isEmpty() || !window.IsRunning();
            },
            120s);
        if (chooser.isEmpty())
            break;
        // As a user closes it: the chooser has the keyboard, and the window under it gets it back.
        ChildProcess escape("xdotool", {"windowfocus", "--sync", chooser, "key", "Escape"});
        escape.WaitForExit();
        (void)Eventually([&] { return FindWindow({"--name", "^Save the picture$"}) != chooser; });
        ++closed;
    }
    EXPECT_EQ(window.WaitForExit(), 0) << window.Errors().toStdString();
    EXPECT_THAT(window.Output().toStdString(), testing::HasSubstr(Format("{0} rounds", rounds).toStdString()));
    RecordProperty("Choosers", closed);
}

INSTANTIATE_TEST_SUITE_P(, RealPortal,
                         testing::Values(ThemeCase{"light", "Adwaita", false}, ThemeCase{"dark", "Adwaita:dark", true}),
                         RowName);

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
