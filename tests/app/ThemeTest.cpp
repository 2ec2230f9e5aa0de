/*
 * Checks that the window's colours, logo, icons and font follow the desktop, by changing the
 * desktop's side and then reading the theme service, QML properties and pixels. Portal plays the
 * desktop's settings service on a private session bus; one test uses GSettings in its place.
 * Changes reach the application some time after they are made, so most checks poll with
 * Eventually. Stored settings and the portal have to be in place before the window is made,
 * because the tests expect it to start with them.
 */
#include "app/infrastructure/ThemeService.h"
#include "app/shell/Navigator.h"
#include "data/settings/Settings.h"
#include "platform/settings/Database.h"
#include "platform/settings/StoredData.h"
#include "tests/app/ProbePages.h"
#include "tests/app/TestWindow.h"
#include "tests/data/StoredValues.h"
#include "tests/support/PrivateBus.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QScopeGuard>
#include <QSignalSpy>

namespace Orvinel::SolvaneApp::Testing {

namespace {

using Data::ThemeChoice;

/// The settings portal of a desktop that starts out dark, or with the appearance given in Python.
class Portal {
public:
    // Teaches the mock two methods whose bodies are Python. ReadAll gives the starting appearance,
    // by default {'org.freedesktop.appearance': {'color-scheme': 1}}, where 1 asks for dark and 2
    // for light. Change is there for the tests alone: it evaluates the text it is given, so that
    // "dbus.UInt32(2)" keeps its D-Bus type, and emits SettingChanged with it. It does not alter
    // what ReadAll answers, so a change is seen only by those who already listen.
    explicit Portal(const QString& appearance = "{'color-scheme': dbus.UInt32(1)}")
    {
        AddMethod("ReadAll", "as", "a{sa{sv}}", "ret = {'org.freedesktop.appearance': " + appearance + '}');
        AddMethod(
            "Change", "ss", "",
            "self.EmitSignal('', 'SettingChanged', 'ssv', ['org.freedesktop.appearance', args[0], eval(args[1])])");
    }

    /// The value is written in Python.
    void Change(const QString& key, const QString& value) const
    {
        m_service.Call(Path, Interface, "Change", {key, value});
    }

private:
    static constexpr char Name[] = "org.freedesktop.portal.Desktop";
    static constexpr char Path[] = "/org/freedesktop/portal/desktop";
    static constexpr char Interface[] = "org.freedesktop.portal.Settings";

    void AddMethod(const char* name, const char* in, const char* out, const QString& code) const
    {
        m_service.Call(Path, MockService::MockInterface, "AddMethod", {Interface, name, in, out, code});
    }

    // Members are made in this order and destroyed in reverse, so the bus is there before the
    // service and outlasts it.
    PrivateBus m_bus{QDBusConnection::SessionBus};
    MockService m_service{QDBusConnection::SessionBus, Name, {Name, Path, Interface}};
};

// Reads one pixel 20 from the right edge and 4 from the top, at x 980 in a window 1000 wide. That
// tells the window's background only as long as no control is drawn there. It grabs at once,
// without waiting for stillness, so callers that expect a change have to poll.
QColor Backdrop(const TestWindow& window)
{
    return window.Window().grabWindow().pixelColor(window.Window().width() - 20, 4);
}

bool BecomesDark(const TestWindow& window, bool isDark)
{
    // Lightness runs from 0 to 255 and is split in the middle; comparing the outcome with isDark
    // lets one function wait for either direction.
    return Eventually([&] { return (Backdrop(window).lightness() < 128) == isDark; });
}

TEST(Theme, FollowsThePortalUnlessTheUserHasChosen)
{
    const Portal portal;
    const ProbePages pages;
    const TestWindow window;
    App::ThemeService& theme = window.Application().Theme();
    EXPECT_TRUE(BecomesDark(window, true));
    portal.Change("color-scheme", "dbus.UInt32(2)");
    EXPECT_TRUE(BecomesDark(window, false));

    theme.ApplyTheme(ThemeChoice::Light);
    portal.Change("color-scheme", "dbus.UInt32(1)");
    // This wait proves that the portal's change has arrived. Without it the next check could pass
    // merely because the window had not heard of the change yet.
    ASSERT_TRUE(Eventually([&] { return theme.IsSystemDark(); }));
    EXPECT_GT(Backdrop(window).lightness(), 128);
    theme.ApplyTheme(ThemeChoice::Default);
    EXPECT_TRUE(BecomesDark(window, true));
}

TEST(Theme, AnnouncesOnlyWhatAChangeAlters)
{
    const Portal portal;
    const ProbePages pages;
    const TestWindow window;
    App::ThemeService& theme = window.Application().Theme();
    // The spies are made only after the window has turned dark, so that the changes of the start
    // are not counted.
    ASSERT_TRUE(Eventually([&] { return theme.IsDark(); }));
    QSignalSpy isDark(&theme, &App::ThemeService::isDarkChanged);
    QSignalSpy isSystemDark(&theme, &App::ThemeService::isSystemDarkChanged);
    QSignalSpy accent(&theme, &App::ThemeService::accentChanged);
    QSignalSpy appLogo(&theme, &App::ThemeService::appLogoChanged);
    const auto counts = [&] {
        return std::vector{isDark.count(), isSystemDark.count(), accent.count(), appLogo.count()};
    };

    theme.ApplyTheme(ThemeChoice::Dark);
    EXPECT_THAT(counts(), testing::ElementsAre(0, 0, 0, 0)) << "The window was dark already.";
    portal.Change("color-scheme", "dbus.UInt32(2)");
    ASSERT_TRUE(Eventually([&] { return !theme.IsSystemDark(); }));
    // The counts add up over the whole test. Here the system turned light under a dark choice, so
    // only the second is 1; going back to the default then raises the first and the third, while
    // the second stays at 1.
    EXPECT_THAT(counts(), testing::ElementsAre(0, 1, 0, 0)) << "The user's own choice holds.";
    theme.ApplyTheme(ThemeChoice::Default);
    EXPECT_THAT(counts(), testing::ElementsAre(1, 1, 1, 0)) << "The accent is darkened for a light window.";
}

TEST(Theme, TakesTheSystemsAccentInAReadableShadeAndItsHighContrast)
{
    // The portal starts out dark, so the light choice is stored before the window opens; the
    // accent is then judged against a light background.
    Data::Settings::GeneralSettings().SetThemeChoice(ThemeChoice::Light);
    const Portal portal;
    const ProbePages pages("Gallery");
    const TestWindow window;
    const auto linkColor = [&] { return window.Property("Link", "color").value<QColor>(); };

    portal.Change("accent-color", "dbus.Struct((1.0, 1.0, 0.0), signature='ddd')");
    // Pure yellow has hue 60 and a red of 255. The shade must keep the hue while its red falls
    // below half, which shows that it was darkened and not replaced.
    ASSERT_TRUE(Eventually([&] { return linkColor().hue() == 60; }));
    EXPECT_LT(linkColor().red(), 128) << "Yellow cannot be read on white.";

    portal.Change("contrast", "dbus.UInt32(1)");
    EXPECT_TRUE(Eventually([&] { return Backdrop(window) == Qt::white; }));
    window.SaveScreenshots("contrast");
}

// No Portal is made here, so the colour scheme has to come from GSettings. The loop at the end
// writes prefer-light and then default in each round, because writing a value that is already
// there changes nothing and would give the monitor nothing to report. The default counts as light.
TEST(Theme, FollowsGSettingsWithoutAPortal)
{
    // ASSERT_EQ needs a function that returns void, and on failure it leaves only this lambda, not
    // the test.
    const auto set = [](const char* value) {
        ASSERT_EQ(
            ChildProcess("gsettings", {"set", "org.gnome.desktop.interface", "color-scheme", value}).WaitForExit(), 0);
    };
    set("prefer-dark");
    const ProbePages pages;
    const TestWindow window;
    EXPECT_TRUE(BecomesDark(window, true));

    // Nothing tells when the monitor has begun to listen, so the change is repeated.
    EXPECT_TRUE(Eventually([&] {
        set("prefer-light");
        set("default");
        return Backdrop(window).lightness() > 128;
    }));
}

/// How many of the picture's pixels have a colour, rather than a grey between black and white.
int CountColoured(const QImage& picture)
{
    int count = 0;
    // Saturation runs from 0 to 255. The pixel (200, 190, 190) has about 13 and passes for grey,
    // so a faint tint does not count; pure red has 255 and does.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixelColor(x, y).hsvSaturation() > 60 ? 1 : 0;
    }
    return count;
}

/// The logo at the head of the menu, as the screen shows it.
QImage TitleBarLogo(const TestWindow& window)
{
    const QQuickItem& logo = window.Find("AppTitleBarIcon");
    // The picture is in scene coordinates, so the logo's area is mapped there. toAlignedRect
    // rounds outwards: edges at 10.5 and 42.5 become 10 and 43, and no part of the logo is cut
    // off.
    const QRectF area = logo.mapRectToScene(QRectF(0, 0, logo.width(), logo.height()));
    return window.Screenshot().copy(area.toAlignedRect());
}

struct ContrastCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* Name;
    /// The portal's appearance, in Python.
    const char* Appearance;
    ThemeChoice Theme;
    // The name that the theme service must report, which is also part of the logo's URL.
    const char* Contrast;
    const char* MenuFolder;
};

// A contrast of 0 is "standard". With 1 it is the window's own darkness that decides between
// "high" and "white": in the last row the system is light, but the user's dark choice makes it
// "high". The menu's pictures know no such difference, so both share the folder ContrastHigh.
const ContrastCase ContrastCases[] = {
    {"StandardKeepsTheColours", "{'contrast': dbus.UInt32(0), 'color-scheme': dbus.UInt32(2)}", ThemeChoice::Default,
     "standard", "ContrastStandard"},
    {"HighOnADarkWindow", "{'contrast': dbus.UInt32(1), 'color-scheme': dbus.UInt32(1)}", ThemeChoice::Default, "high",
     "ContrastHigh"},
    {"WhiteOnALightWindow", "{'contrast': dbus.UInt32(1), 'color-scheme': dbus.UInt32(2)}", ThemeChoice::Default,
     "white", "ContrastHigh"},
    {"TheUsersDarkChoiceMakesItHigh", "{'contrast': dbus.UInt32(1), 'color-scheme': dbus.UInt32(2)}", ThemeChoice::Dark,
     "high", "ContrastHigh"},
};

class Contrast : public testing::TestWithParam<ContrastCase> {};

TEST_P(Contrast, TheWindowStartsWithItsPictures)
{
    const ContrastCase& row = GetParam();
    Data::Settings::GeneralSettings().SetThemeChoice(row.Theme);
    const Portal portal(row.Appearance);
    const ProbePages pages;
    const TestWindow window;
    App::ThemeService& theme = window.Application().Theme();
    ASSERT_TRUE(Eventually([&] { return theme.Contrast() == row.Contrast; }));

    const QString logo = Format("image://picture/contrast-{0}/Logo.svg", row.Contrast);
    EXPECT_EQ(window.Property("AppTitleBarIcon", "source").toUrl(), QUrl(logo));
    const QImage shown = TitleBarLogo(window);
    // The row holds a plain char pointer; the QString makes this compare the text and not the
    // addresses.
    if (row.Contrast == QString("standard")) {
        EXPECT_GT(CountColoured(shown), shown.width() * shown.height() / 2) << "The logo keeps its sky.";
    } else {
        EXPECT_EQ(CountColoured(shown), 0) << "Black and white only.";
        // The tile is drawn in the window's paper, so that it stands out in the ink.
        const QColor ink = row.Contrast == QString("white") ? Qt::black : Qt::white;
        EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), ink == Qt::black ? Qt::white : Qt::black);
        // The spot is given on a grid of 128 and scaled to the logo's size: at 32 x 32 it is (20,
        // 13). Multiplying comes first, since 80 / 128 alone is 0 in whole numbers.
        EXPECT_EQ(shown.pixelColor(shown.width() * 80 / 128, shown.height() * 55 / 128), ink) << "The sun.";
    }

    App::ShellMenu& menu = *window.Application().Navigation().Menu();
    for (const App::ShellMenuItem* item : menu.SettingsItems() + menu.FooterItems()) {
        const QString picture = item->IconUrl().toString();
        EXPECT_TRUE(picture.startsWith(QString(row.MenuFolder) + '/')) << picture.toStdString();
        EXPECT_TRUE(QFileInfo::exists(":/icons/" + picture)) << picture.toStdString();
    }
    // Only the start is compared, because the URL goes on after the last slash.
    EXPECT_TRUE(window.Property("MenuPictureNetwork", "source")
                    .toUrl()
                    .toString()
                    .startsWith(Format("image://icon/{0}/Network.svg/", row.MenuFolder)));
    window.SaveScreenshots(Format("contrast-{0}", row.Name));
}

INSTANTIATE_TEST_SUITE_P(All, Contrast, testing::ValuesIn(ContrastCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Theme, AContrastChangeSwapsThePicturesOfTheOpenWindow)
{
    const Portal portal("{'contrast': dbus.UInt32(0), 'color-scheme': dbus.UInt32(2)}");
    const ProbePages pages;
    const TestWindow window;
    App::ThemeService& theme = window.Application().Theme();
    ASSERT_TRUE(Eventually([&] { return theme.IsReady(); }));
    // The first page was there before the first frame, so the splash screen's picture was never drawn, nor made.
    EXPECT_TRUE(window.Application().Navigation().SplashScreenImage().isEmpty());
    EXPECT_GT(CountColoured(TitleBarLogo(window)), 0);
    EXPECT_GT(CountColoured(QGuiApplication::windowIcon().pixmap(48).toImage()), 0);

    // Declared before the subscription, so that it outlives it: the handler writes to this list by
    // reference.
    std::vector<bool> told;
    const Subscription subscription = theme.HighContrastChanged.Subscribe([&](bool isOn) { told.push_back(isOn); });
    portal.Change("contrast", "dbus.UInt32(1)");
    ASSERT_TRUE(Eventually([&] { return CountColoured(TitleBarLogo(window)) == 0; }));
    EXPECT_EQ(CountColoured(QGuiApplication::windowIcon().pixmap(48).toImage()), 0);
    EXPECT_EQ(window.Property("AppTitleBarIcon", "source").toUrl(), QUrl("image://picture/contrast-white/Logo.svg"));
    EXPECT_TRUE(Eventually([&] {
        return window.Property("MenuPictureBackground", "source")
            .toString()
            .startsWith("image://icon/ContrastHigh/Background.svg/");
    }));
    EXPECT_TRUE(window.Application().Navigation().SplashScreenImage().isEmpty()) << "The splash screen is long gone.";

    // The same flag again is no change; the window turning dark is one, and so is the end of high contrast.
    portal.Change("contrast", "dbus.UInt32(1)");
    portal.Change("color-scheme", "dbus.UInt32(1)");
    ASSERT_TRUE(Eventually([&] { return theme.Contrast() == "high"; }));
    EXPECT_TRUE(Eventually([&] { return TitleBarLogo(window).pixelColor(16, 16) == Qt::black; }));
    portal.Change("contrast", "dbus.UInt32(0)");
    ASSERT_TRUE(Eventually([&] { return theme.Contrast() == "standard"; }));
    // The first true is the switch to "white", the second the switch to "high", and the false is
    // the return to "standard". Signals of one sender arrive in order, so by now the repeated flag
    // has been delivered as well and has added nothing.
    EXPECT_EQ(told, (std::vector{true, true, false}));
    EXPECT_TRUE(Eventually([&] { return CountColoured(TitleBarLogo(window)) > 0; }));
}

TEST(Theme, TheSplashScreenTakesTheNewContrastWhileItIsShown)
{
    // A migration that fails holds the splash screen.
    Platform::StoredData::SetVersion(26);
    Store({{"local/BackgroundSettings/SlideshowLastPicture", "last"},
           {"local/LockscreenSettings/CurrentImage", Platform::SettingRecord{{"PictureType", "one"}}}});
    const Portal portal("{'contrast': dbus.UInt32(0), 'color-scheme': dbus.UInt32(2)}");
    const ProbePages pages;
    // The constructor that takes an activation returns once the window is shown. The one that
    // takes a page would wait for a PageTitle, which does not come while the splash screen is
    // held.
    const TestWindow window(Platform::Activation{Platform::Activation::Kind::Notification, "daily-bing"});
    ASSERT_TRUE(window.Has("SplashScreenPanel"));
    App::Navigator& navigation = window.Application().Navigation();
    EXPECT_EQ(navigation.SplashScreenImage(), QUrl("image://picture/contrast-standard/SplashScreen.svg"));

    portal.Change("contrast", "dbus.UInt32(1)");
    EXPECT_TRUE(Eventually(
        [&] { return navigation.SplashScreenImage() == QUrl("image://picture/contrast-white/SplashScreen.svg"); }));
    EXPECT_EQ(window.Property("SplashScreenPanel", "source").toUrl(), navigation.SplashScreenImage());
    window.Click("Close");
    EXPECT_EQ(WaitFor(window.Application().WaitUntilClosedAsync()), 1);
}

TEST(Theme, TheTextFollowsTheSystemsFont)
{
    const ProbePages pages("Gallery");
    const TestWindow window;
    const QFont system = QGuiApplication::font();
    // The font belongs to the whole process, so it is put back even if a lookup in between throws.
    const auto restore = qScopeGuard([&] { QGuiApplication::setFont(system); });
    const auto link = [&] { return window.Property("Link", "font").value<QFont>(); };

    QFont larger("DejaVu Serif");
    larger.setPointSize(20);
    QGuiApplication::setFont(larger);
    EXPECT_EQ(link().family(), "DejaVu Serif");
    // 20 x 0.88 = 17.6, cut to 17.
    EXPECT_EQ(link().pointSize(), 17) << "A caption is 0.88 of the text, in whole points.";
    EXPECT_EQ(window.Application().Theme().PointSize(), 20);

    larger.setPointSize(8);
    QGuiApplication::setFont(larger);
    // The 8 points are first raised to 10.5, and 10.5 x 0.88 = 9.24 gives 9. Without that floor
    // the caption would have 7.
    EXPECT_EQ(link().pointSize(), 9) << "The text is never smaller than 10.5 points.";
}

TEST(Theme, OnlyPicturesThatSolvaneShipsAreGiven)
{
    const Portal portal;
    const App::ThemeService theme;
    EXPECT_EQ(theme.PictureUrl("Logo"), QUrl("image://picture/contrast-standard/Logo.svg"));
    EXPECT_THROW(theme.PictureUrl("Square44x44Logo"), Exception);
}

} // namespace

} // namespace Orvinel::SolvaneApp::Testing
