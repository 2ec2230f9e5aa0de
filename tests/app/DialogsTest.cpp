/*
 * Checks the queue of modal dialogs from the caller's side: each call returns a task that ends
 * when its dialog is answered, skipped or fails. A test starts the call, works the dialog in the
 * window and only then waits for the task, since waiting first would leave nobody to answer it.
 * The fixture opens a fresh window over probe pages for each test.
 */
#include "app/dialogs/DialogPresenter.h"
#include "app/helpers/Messages.h"
#include "core/UserMessages.h"
#include "tests/app/ProbePages.h"
#include "tests/app/TestWindow.h"

namespace Orvinel::SolvaneApp::Testing {

namespace {

using namespace App;
using DialogPresenter::EnqueueAndShowIfAsync;
using Messages::ShowMessageAsync;
using Result = DialogResult;

const DialogButtons ThreeButtons{"Yes", "No", "Later"};

class Dialogs : public testing::Test {
protected:
    const ProbePages m_pages;
    const TestWindow m_window;
};

TEST_F(Dialogs, OpenOneAtATimeInOrderAndEachCallerGetsItsOwnAnswer)
{
    bool isStillWanted = true;
    // The text holds the characters backslash, r and n, not a line break. They have to become one,
    // while the tag is shown as plain text.
    auto first = ShowMessageAsync("An update is ready", "Install it now?\\r\\n<i>It takes a minute.</i>", ThreeButtons);
    auto skipped = EnqueueAndShowIfAsync(MakeModel<MessageDialogModel>("", "Skipped", DialogButtons(), ExtraContent()),
                                         [&] { return isStillWanted; });
    auto third = ShowMessageAsync("Third");
    auto fourth = Core::UserMessages::ShowMessageAsync("From below", "Fourth");
    // Changed while the first dialog is still open. The condition is asked when the turn comes,
    // not when queued, so this dialog is passed over and its caller gets None.
    isStillWanted = false;

    EXPECT_EQ(m_window.Text("Message"), "Install it now?\n<i>It takes a minute.</i>");
    m_window.SaveScreenshots("message");
    // The click lands on the menu behind the dialog and must not change the page.
    m_window.Click("MenuNetwork");
    EXPECT_TRUE(m_window.Has("BackgroundPage"));
    m_window.Click("Yes");
    EXPECT_EQ(WaitFor(std::move(first)), Result::Accepted);
    EXPECT_EQ(WaitFor(std::move(skipped)), Result::None);

    ASSERT_TRUE(m_window.Shows("Third"));
    EXPECT_FALSE(m_window.Has("DialogTitle") || m_window.Has("AcceptButton") || m_window.Has("DismissButton"));
    m_window.Click("Close");
    EXPECT_EQ(WaitFor(std::move(third)), Result::Rejected);

    ASSERT_TRUE(m_window.Shows("Fourth"));
    m_window.Press(Qt::Key_Escape);
    WaitFor(std::move(fourth));
    EXPECT_FALSE(DialogPresenter::CurrentDialog());
}

TEST_F(Dialogs, TheKeyboardStartsOnTheDefaultButtonStaysInsideAndReturnsAfterwards)
{
    // Gives the focus a known home, which the check after the four answers expects to find again.
    m_window.TabTo("ProbeButton");
    const auto answer = [&](std::optional<DialogButton> defaultButton, std::initializer_list<Qt::Key> keys) {
        auto result = ShowMessageAsync("Title", "Question", DialogButtons{"Yes", "No", "Later", defaultButton});
        m_window.Reach("Yes");
        for (const Qt::Key key : keys)
            m_window.Press(key);
        return WaitFor(std::move(result));
    };

    EXPECT_EQ(answer({}, {Qt::Key_Return}), Result::Accepted);
    EXPECT_EQ(answer(DialogButton::Reject, {Qt::Key_Return}), Result::Rejected);
    // The focus starts on "Yes", so four Tabs go to "No", "Later", "Yes" and "No" again without
    // leaving the dialog.
    EXPECT_EQ(answer({}, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}), Result::Rejected);
    EXPECT_EQ(answer({}, {Qt::Key_Escape}), Result::None);
    EXPECT_EQ(m_window.Focused(), "ProbeButton");

    // The default button holds the keys itself, so that Space presses it as well as Return.
    auto focused = ShowMessageAsync("Title", "Question", DialogButtons{"Yes", "No", "Later", DialogButton::Reject});
    m_window.Reach("No");
    EXPECT_EQ(m_window.Focused(), "RejectButton");
    m_window.Press(Qt::Key_Escape);
    EXPECT_EQ(WaitFor(std::move(focused)), Result::None);
}

TEST_F(Dialogs, OneThatCannotBeShownFailsItsCallerAndFreesTheQueue)
{
    auto broken = EnqueueAndShowIfAsync(MakeModel<Dialog>("NoSuchDialog", "", DialogButtons()));
    EXPECT_THROW(WaitFor(std::move(broken)), Exception);
    EXPECT_FALSE(DialogPresenter::CurrentDialog());
    // The failed load also warns, and taking the warnings keeps the window from failing the test
    // for them at its end.
    EXPECT_THAT(m_window.TakeWarnings(), testing::Not(testing::IsEmpty()));

    EXPECT_THROW(WaitFor(ShowMessageAsync(" ")), InvalidArgument);
    EXPECT_THROW(WaitFor(ShowMessageAsync("Title", "Message", DialogButtons{"Yes", "No", " "})), InvalidArgument);

    // A later dialog still opens, so the failures above left nothing waiting in the queue.
    RunDetached(ShowMessageAsync("Next"));
    EXPECT_TRUE(m_window.Shows("Next"));
}

TEST_F(Dialogs, TheBodyFollowsTheWidthOfTheWindow)
{
    RunDetached(ShowMessageAsync("Text"));
    // The body is 52 narrower than the window, up to 480: 500 gives 448, 532 just reaches 480, and
    // 1000 stays there.
    for (const auto [window, body] : {std::pair(1000, 480), {532, 480}, {500, 448}}) {
        m_window.Resize(window);
        EXPECT_EQ(m_window.Find("Message").width(), body);
    }
}

TEST_F(Dialogs, ALinkOpensOnlyAWebAddress)
{
    // Appends each call to the file, so any address that got through would leave a line of its
    // own.
    InstallFakeProgram("xdg-open", R"(echo "$@" >> "$HOME/opened")");
    // The web address comes last, so the others have had their turn by the time the file is
    // awaited. Its space arrives encoded as %20.
    for (const char* address : {"file:///etc/passwd", "--help", "smb://server/share", "https://example.org/a b"}) {
        auto result =
            ShowMessageAsync("Title", "Text", ExtraContent{"LinkButton", {{"text", "Link"}, {"address", address}}});
        m_window.Click("Link");
        m_window.Click("Close");
        WaitFor(std::move(result));
    }

    const Platform::File opened = Home().FileNamed("opened");
    ASSERT_TRUE(Eventually([&] { return opened.Size() > 0; }));
    EXPECT_EQ(opened.ReadAll(), "https://example.org/a%20b\n");
}

} // namespace

} // namespace Orvinel::SolvaneApp::Testing
