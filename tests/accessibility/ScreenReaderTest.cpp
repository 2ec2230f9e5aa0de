#include "tests/support/ChildProcess.h"
#include "tests/support/GrantedAgentAccess.h"
#include "tests/support/PictureServices.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/Testing.h"
#include "tests/support/WebService.h"

#include <QDBusConnectionInterface>

#include <csignal>

namespace Orvinel::SolvaneApp::Testing {
namespace {

/// The real window on a display of its own, with the accessibility bus that screen readers listen on, and
/// ScreenReader.py reading and working it there as a screen reader does.
class ScreenReader : public testing::Test {
protected:
    ScreenReader()
    {
        Configure("HelpUrl", "https://help.example/{0}");
        Configure("DonationUrl", "https://donate.example/");
        if (!m_display.WaitForOutput("\n"))
            throw Exception("Xvfb did not start: " + m_display.Errors());
        qputenv("DISPLAY", ':' + m_display.Output().trimmed().toUtf8());
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("QT_QUICK_BACKEND", "software");
        // Qt otherwise waits to be asked by a screen reader that has registered itself as one.
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        const QDBusConnection bus = QDBusConnection::sessionBus();
        if (!Eventually([&] { return bus.interface()->isServiceRegistered("org.a11y.Bus").value(); }))
            throw Exception("The accessibility bus did not start: " + m_accessibilityBus.Errors());
    }

    ~ScreenReader() override
    {
        // Its own bus ends with it.
        m_accessibilityBus.Signal(SIGTERM);
        m_accessibilityBus.WaitForExit();
    }

    const PrivateBus m_sessionBus{QDBusConnection::SessionBus};
    const GrantedAgentAccess m_access;
    PictureServices m_pictures;
    WebService m_service;
    ChildProcess m_display{"Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1400x2600x24"}};
    ChildProcess m_accessibilityBus{"/usr/libexec/at-spi-bus-launcher", {"--launch-immediately"}};
};

TEST_F(ScreenReader, ReadsAndWorksEveryPageAndDialog)
{
    const ChildProcess window(SOLVANE_WINDOW, {"m_background"});
    // Tall enough for most pages to show whole: the reader checks what is in view.
    ChildProcess search("xdotool", {"search", "--sync", "--onlyvisible", "--pid", ToText(window.Id())});
    ASSERT_EQ(search.WaitForExit(), 0) << qPrintable(search.Errors());
    ChildProcess resize("xdotool", {"windowsize", search.Output().section('\n', 0, 0), "1400", "2400"});
    EXPECT_EQ(resize.WaitForExit(), 0) << qPrintable(resize.Errors());
    ChildProcess reader("/usr/bin/python3", {SOLVANE_SCREEN_READER});
    EXPECT_EQ(reader.WaitForExit(), 0) << qPrintable(reader.Errors());
    std::fputs(qPrintable(reader.Output()), stdout);
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
