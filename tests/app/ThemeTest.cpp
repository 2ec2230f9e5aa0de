#include "app/infrastructure/ThemeService.h"
#include "data/settings/Settings.h"
#include "tests/app/ProbePages.h"
#include "tests/app/TestWindow.h"
#include "tests/support/PrivateBus.h"

namespace Orvinel::SolvaneApp::Testing {

namespace {

using Data::ApplicationTheme;

/// The settings portal of a desktop that starts out dark.
class Portal {
public:
    Portal()
    {
        AddMethod("ReadAll", "as", "a{sa{sv}}",
                  "ret = {'org.freedesktop.appearance': {'color-scheme': dbus.UInt32(1)}}");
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

    void AddMethod(const char* name, const char* in, const char* out, const char* code) const
    {
        m_service.Call(Path, MockService::MockInterface, "AddMethod", {Interface, name, in, out, code});
    }

    PrivateBus m_bus{QDBusConnection::SessionBus};
    MockService m_service{QDBusConnection::SessionBus, Name, {Name, Path, Interface}};
};

QColor Backdrop(const TestWindow& window)
{
    return window.Window().grabWindow().pixelColor(window.Window().width() - 20, 4);
}

bool BecomesDark(const TestWindow& window, bool isDark)
{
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

    theme.UpdateAppTheme(ApplicationTheme::Light);
    portal.Change("color-scheme", "dbus.UInt32(1)");
    ASSERT_TRUE(Eventually([&] { return theme.IsSystemDark(); }));
    EXPECT_GT(Backdrop(window).lightness(), 128);
    theme.UpdateAppTheme(ApplicationTheme::Default);
    EXPECT_TRUE(BecomesDark(window, true));
}

TEST(Theme, TakesTheSystemsAccentInAReadableShadeAndItsHighContrast)
{
    Data::Settings::GeneralSettingsContainer().SetApplicationTheme(ApplicationTheme::Light);
    const Portal portal;
    const ProbePages pages("Gallery");
    const TestWindow window;
    const auto linkColor = [&] { return window.Property("Link", "color").value<QColor>(); };

    portal.Change("accent-color", "dbus.Struct((1.0, 1.0, 0.0), signature='ddd')");
    ASSERT_TRUE(Eventually([&] { return linkColor().hue() == 60; }));
    EXPECT_LT(linkColor().red(), 128) << "Yellow cannot be read on white.";

    portal.Change("contrast", "dbus.UInt32(1)");
    EXPECT_TRUE(Eventually([&] { return Backdrop(window) == Qt::white; }));
    window.SaveScreenshots("contrast");
}

TEST(Theme, FollowsGSettingsWithoutAPortal)
{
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

} // namespace

} // namespace Orvinel::SolvaneApp::Testing
