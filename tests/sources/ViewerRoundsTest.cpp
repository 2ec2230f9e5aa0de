#include "app/dialogs/DialogPresenter.h"
#include "app/helpers/Messages.h"
#include "data/settings/Settings.h"
#include "platform/shell/Choosers.h"
#include "tasks/PicturesSyncTask.h"
#include "tests/app/TestWindow.h"
#include "tests/support/PictureServices.h"
#include "tests/support/PortalStandIn.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestDesktop.h"

#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <random>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using Platform::Choosers;

/// The viewer over the desktop's chooser, whose window takes the keyboard while it is open and gives it back as it
/// closes, some time before or after the portal's answer arrives.
class ViewerRounds : public testing::Test {
protected:
    ViewerRounds()
    {
        m_chooser.resize(400, 300);
        m_refocus.setSingleShot(true);
        QObject::connect(&m_refocus, &QTimer::timeout, [this] { m_window->Window().requestActivate(); });
        m_portal.Closing = [this] {
            m_chooser.hide();
            m_refocus.start(m_refocusDelay);
        };
    }

    void Open()
    {
        m_window->Settle();
        m_window->Click("ShowHistory");
        m_window->Reach("PreviousPicture");
        m_window->Settle();
    }

    bool ChooserHasKeyboard() const { return QGuiApplication::focusWindow() == &m_chooser; }

    const TestDesktop m_desktop;
    PictureServices m_services;
    const PrivateBus m_bus{QDBusConnection::SessionBus};
    PortalStandIn m_portal;
    QWindow m_chooser;
    std::chrono::milliseconds m_refocusDelay{0};
    QTimer m_refocus;
    std::optional<TestWindow> m_window{"m_bing"};
    // A chooser that opens takes the keyboard, also from a window that was about to get it back.
    const Subscription m_opened = Choosers::OpenChanged.Subscribe([this](bool isOpen) {
        if (isOpen) {
            m_refocus.stop();
            m_chooser.show();
            m_chooser.requestActivate();
        }
    });
};

// A dialog that opens as the viewer does, such as a message of work that ended meanwhile, keeps the keyboard: were the
// viewer's bar to take it, Escape would close the viewer behind the dialog, and leave the dialog without keys.
TEST_F(ViewerRounds, ADialogThatOpensWithTheViewerKeepsTheKeys)
{
    const TestWindow& window = *m_window;
    window.Settle();
    window.Click("ShowHistory");
    RunDetached(App::Messages::ShowMessageAsync("Title", "A message"));
    ASSERT_TRUE(window.Shows("A message"));
    window.Reach("PreviousPicture");
    ASSERT_TRUE(window.Shows("ToolBar"));
    window.LayOut();
    EXPECT_NE(window.Focused(), "PreviousPicture");

    window.Press(Qt::Key_Escape);
    ASSERT_TRUE(Eventually([] { return App::DialogPresenter::CurrentDialog() == nullptr; }));
    EXPECT_TRUE(window.Has("PreviousPicture"));
    // Then the bar takes the keys, and Escape leaves the viewer.
    EXPECT_TRUE(Eventually([&] { return window.Focused() == "PreviousPicture"; }));
    window.Press(Qt::Key_Escape);
    EXPECT_TRUE(window.Hides("PreviousPicture"));
    EXPECT_TRUE(window.Shows("ShowHistory"));
}

/// What the user does in one round, and how the chooser answers.
enum class Step {
    /// Save, cancelled at once, and Save again at once.
    SaveTwice,
    /// Save, cancelled after a while.
    CancelLate,
    /// Escape in the window while the chooser is open, then cancel.
    EscapeUnderTheChooser,
    /// Escape in the chooser: its window takes the press, the window under it gets the release.
    EscapeInTheChooser,
    /// Save into a folder that is gone, which opens a dialog; Escape closes it.
    EscapeTheDialog,
    /// A sync ends while the viewer is open.
    SyncEnds,
    /// Back to the source's page, and "Browse more pictures" again.
    Reopen,
    /// The same, while a message comes up; Escape closes the message.
    ReopenUnderAMessage,
};

TEST_F(ViewerRounds, StaysOpenThroughManyRoundsOfSavingCancellingAndBrowsing)
{
    const TestWindow& window = *m_window;
    Open();
    const int rounds = 40;
    const QString gone = Home().FolderNamed("gone").FileNamed("a.jpg").Url().toString();
    const auto isViewerOpen = [&] { return window.Has("PreviousPicture"); };
    const auto isIdle = [] { return !Choosers::IsOpen() && App::DialogPresenter::CurrentDialog() == nullptr; };
    // The rounds differ from run to run with --gtest_random_seed or --gtest_shuffle, and are repeated with the seed.
    std::mt19937 random(24 + testing::UnitTest::GetInstance()->random_seed());
    const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };

    for (int round = 0; round < rounds; ++round) {
        const auto step = static_cast<Step>(pick(8));
        m_refocusDelay = std::chrono::milliseconds(pick(4) * 40);
        const auto delay = std::chrono::milliseconds(pick(3) * 80);
        const std::string name = Format("round {0}, step {1}, refocus {2} ms, answer {3} ms", round,
                                        static_cast<int>(step), m_refocusDelay.count(), delay.count())
                                     .toStdString();
        switch (step) {
        case Step::SaveTwice:
            m_portal.Queue({.Response = 1});
            m_portal.Queue({.Response = 2, .Delay = delay});
            window.Click("Save");
            window.Click("Save");
            break;
        case Step::CancelLate:
            m_portal.Queue({.Response = 1, .Delay = delay + 100ms});
            window.Click("Save");
            break;
        case Step::EscapeUnderTheChooser:
            m_portal.Queue({.Response = 1, .Delay = delay + 150ms});
            window.Click("Save");
            window.Press(Qt::Key_Escape);
            break;
        case Step::EscapeInTheChooser: {
            const auto asked = m_portal.Requests().size();
            m_portal.Queue({.Response = 2, .IsSilent = true});
            window.Click("Save");
            ASSERT_TRUE(Eventually([&] { return ChooserHasKeyboard() && m_portal.Requests().size() > asked; })) << name;
            QTest::keyPress(&m_chooser, Qt::Key_Escape);
            m_portal.RespondToSilent();
            ASSERT_TRUE(Eventually([&] { return window.Window().isActive(); })) << name;
            QTest::keyRelease(&window.Window(), Qt::Key_Escape);
            break;
        }
        case Step::EscapeTheDialog:
            m_portal.Queue({.Urls = {gone}, .Delay = delay});
            window.Click("Save");
            ASSERT_TRUE(window.Shows("Something went wrong")) << name;
            ASSERT_TRUE(Eventually([&] { return window.Window().isActive(); })) << name;
            window.Press(Qt::Key_Escape);
            break;
        case Step::SyncEnds:
            RunDetached(Tasks::PicturesSyncTask::ExecuteAsync());
            Data::Settings::GeneralSettings().SetMessageFromTask("RefreshPreview");
            break;
        case Step::Reopen:
        case Step::ReopenUnderAMessage:
            window.Press(Qt::Key_Escape);
            ASSERT_TRUE(window.Hides("PreviousPicture")) << name;
            window.Settle();
            window.Click("ShowHistory");
            if (step == Step::ReopenUnderAMessage) {
                RunDetached(App::Messages::ShowMessageAsync("Title", "A message"));
                ASSERT_TRUE(window.Shows("A message")) << name;
                window.Reach("PreviousPicture");
                window.Press(Qt::Key_Escape);
            }
            window.Reach("PreviousPicture");
            break;
        }
        ASSERT_TRUE(Eventually(isIdle)) << name;
        ASSERT_TRUE(Eventually([&] { return window.Window().isActive(); })) << name;
        window.Settle();
        ASSERT_TRUE(isViewerOpen()) << name;

        // Its buttons still act: full screen, and back.
        window.Press(Qt::Key_F11);
        ASSERT_TRUE(window.Hides("ToolBar")) << name;
        window.Press(Qt::Key_F11);
        ASSERT_TRUE(window.Shows("ToolBar")) << name;
        ASSERT_TRUE(isViewerOpen()) << name;
    }
    RecordProperty("Rounds", rounds);
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
