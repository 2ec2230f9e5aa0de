#include "tests/app/TestWindow.h"
#include "tests/support/MockNetwork.h"
#include "tests/support/PictureServices.h"
#include "tests/support/WebService.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

/// Whether the item that has the keyboard draws its focus ring.
bool ShowsRing(const TestWindow& window)
{
    window.LayOut();
    const std::function<bool(const QQuickItem&)> hasRing = [&](const QQuickItem& item) {
        if (!item.isVisible())
            return false;
        if (QString(item.metaObject()->className()).startsWith("FocusFrame"))
            return true;
        const QList<QQuickItem*> children = item.childItems();
        return std::ranges::any_of(children, [&](const QQuickItem* child) { return hasRing(*child); });
    };
    const QQuickItem* focused = window.Window().activeFocusItem();
    return focused && hasRing(*focused);
}

/// The ring is where the keys go whenever the keyboard is in use, also when a dialog gave or gave back the focus, and
/// nowhere after the mouse.
class FocusRing : public testing::Test {
protected:
    const PrivateBus m_bus{QDBusConnection::SystemBus};
    const MockNetwork m_network;
    PictureServices m_pictures;
    WebService m_service;
};

TEST_F(FocusRing, FollowsTheKeyboardIntoADialogAndBack)
{
    for (const auto& [card, dialog] :
         {std::pair{"SendFeedback", "FeedbackDialog"}, std::pair{"Troubleshooting", "TroubleshootingDialog"}}) {
        const TestWindow window("m_about");
        window.TabTo(card);
        EXPECT_TRUE(ShowsRing(window)) << card;
        window.Press(Qt::Key_Space);
        ASSERT_TRUE(window.Shows(dialog)) << card;
        EXPECT_NE(window.Focused(), card);
        // A field shows the keyboard by its border, a button by the ring.
        if (window.Window().activeFocusItem()->inherits("QQuickAbstractButton"))
            EXPECT_TRUE(ShowsRing(window)) << card << ", open, on " << qPrintable(window.Focused());
        window.Press(Qt::Key_Escape);
        ASSERT_TRUE(window.Hides(dialog)) << card;
        EXPECT_EQ(window.Focused(), card);
        EXPECT_TRUE(ShowsRing(window)) << card << ", after the dialog";
        window.SaveScreenshots(Format("focus-after-{0}", dialog));
        window.Settle();
    }
}

TEST_F(FocusRing, StaysAwayAfterTheMouse)
{
    const TestWindow window("m_about");
    window.Click("Troubleshooting");
    ASSERT_TRUE(window.Shows("TroubleshootingDialog"));
    EXPECT_FALSE(ShowsRing(window)) << "on " << qPrintable(window.Focused());
    window.Click("RejectButton");
    ASSERT_TRUE(window.Hides("TroubleshootingDialog"));
    EXPECT_FALSE(ShowsRing(window));
    window.Settle();
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
