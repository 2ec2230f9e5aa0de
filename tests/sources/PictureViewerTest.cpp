/*
 * Drives the picture viewer with clicks, keys and drags, and tells which picture is on the screen
 * by its pixels. Open goes from a source's page to the viewer, and Shown is then compared with
 * BingLandscape(n), where 0 is the newest picture and each step back adds one. PictureServices
 * delivers the pictures and can be given a fault, while TestDesktop holds the resulting background
 * and lock screen. The failure tests set a fault after the first picture has loaded and lift it
 * later, to check that browsing goes on from where it had got to.
 */
#include "core/http/HttpHelper.h"
#include "data/pictures/Picture.h"
#include "data/settings/Settings.h"
#include "tests/app/TestWindow.h"
#include "tests/support/ChoosingUser.h"
#include "tests/support/MockNetwork.h"
#include "tests/support/PictureServices.h"
#include "tests/support/TelemetryRecorder.h"
#include "tests/support/TestDesktop.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QScopeGuard>
#include <QTest>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Data;
using testing::ElementsAre;

class PictureViewer : public testing::Test {
protected:
    /// Opens the viewer as a user does, from the source's page.
    const TestWindow& Open(const QString& page = "m_bing")
    {
        m_window.emplace(page);
        m_window->Settle();
        m_window->Click("ShowHistory");
        m_window->Reach("PreviousPicture");
        // The reference points into m_window, so it is valid only until that is emplaced again or
        // reset.
        return *m_window;
    }

    /// The name of the landscape on the screen, by its pixels.
    QString Shown() const
    {
        m_window->Settle();
        const auto file = Home().FileNamed("shown.bmp");
        // BMP keeps the pixels unchanged, and going through a file lets the same lookup serve for
        // the screen, saved files and the desktop's pictures.
        m_window->Property("ScrollViewerContainer", "picture").value<QImage>().save(file.Path());
        return PictureServices::Shown(file);
    }

    // Given in scene coordinates, so zooming and panning show up in the rectangle.
    QRectF Frame() const
    {
        const QQuickItem& frame = m_window->Find("PictureFrame");
        return frame.mapRectToScene(frame.boundingRect());
    }

    void Drag(QPoint from, QPoint to) const
    {
        // The delay of 1000 ms before the press keeps it from pairing with an earlier click as a
        // double click.
        QTest::mousePress(&m_window->Window(), Qt::LeftButton, {}, from, 1000);
        QTest::mouseMove(&m_window->Window(), (from + to) / 2);
        QTest::mouseMove(&m_window->Window(), to);
        QTest::mouseRelease(&m_window->Window(), Qt::LeftButton, {}, to);
    }

    // Gathers the gestures since the telemetry was last cleared, so a test that expects an exact
    // list also proves that nothing else counted as a gesture.
    QStringList Gestures() const
    {
        QStringList names;
        for (const auto& event : m_telemetry.Events()) {
            if (event.Name == "PictureTouchGesture")
                names << event.Values.Get("Name");
        }
        return names;
    }

    const TestDesktop m_desktop;
    PictureServices m_services;
    TelemetryRecorder& m_telemetry = TelemetryRecorder::Install();
    // Optional because the tests choose the page or activation it starts with. As the last member
    // it is destroyed first, while the services and the desktop still exist.
    std::optional<TestWindow> m_window;
};

TEST_F(PictureViewer, BrowsesBackThroughTheArchiveByButtonKeyAndSwipe)
{
    const TestWindow& window = Open();
    EXPECT_EQ(Shown(), PictureServices::BingLandscape(0).Name);
    EXPECT_FALSE(window.Find("NextPicture").isEnabled());
    window.SaveScreenshots("viewer");

    window.Click("PreviousPicture");
    EXPECT_EQ(Shown(), PictureServices::BingLandscape(1).Name);
    window.Press(Qt::Key_Left);
    EXPECT_EQ(Shown(), PictureServices::BingLandscape(2).Name);
    // A drag of 50 pixels is too short for a swipe; the next one, of 600, goes from picture 2 to
    // 1. The single gesture expected below confirms that the first did not count.
    Drag({300, 200}, {350, 200});
    Drag({100, 200}, {700, 200});
    EXPECT_EQ(Shown(), PictureServices::BingLandscape(1).Name);
    window.Press(Qt::Key_Right);
    EXPECT_EQ(Shown(), PictureServices::BingLandscape(0).Name);
    EXPECT_FALSE(window.Find("NextPicture").isEnabled());
    EXPECT_THAT(Gestures(), ElementsAre("Right Swipe"));

    window.Press(Qt::Key_Escape);
    EXPECT_TRUE(Eventually([&] { return window.Has("ShowHistory") && window.Find("ShowHistory").isEnabled(); }));
    // Browsing alone must leave the desktop's background unset.
    EXPECT_FALSE(m_desktop.Background());
}

TEST_F(PictureViewer, TheSpaceBarGoesOnInTheDirectionOfTheLastButton)
{
    const TestWindow& window = Open();
    // Three steps back lead to picture 3 and NextPicture to 2, so Space must reach 1; repeating
    // the earlier direction would show 3 again.
    for (int step = 0; step < 3; ++step) {
        window.Click("PreviousPicture");
        window.Settle();
    }
    window.Click("NextPicture");
    EXPECT_EQ(Shown(), PictureServices::BingLandscape(2).Name);

    // Space acts on the focused button, so the key must wait until the focus has arrived there.
    ASSERT_TRUE(Eventually([&] { return window.Focused() == "NextPicture"; }));
    window.Press(Qt::Key_Space);
    EXPECT_EQ(Shown(), PictureServices::BingLandscape(1).Name);
}

TEST_F(PictureViewer, ATapHidesThePanelsAndADoubleTapZoomsWhereItFalls)
{
    const TestWindow& window = Open();
    const QRectF fitted = Frame();
    EXPECT_NEAR(fitted.width(), window.Window().width(), 1);
    const QPoint point(400, 300);

    QTest::mouseClick(&window.Window(), Qt::LeftButton, {}, point);
    EXPECT_TRUE(window.Hides("ToolBar"));
    window.Press(Qt::Key_F11);
    EXPECT_TRUE(window.Shows("ToolBar"));

    QTest::mouseDClick(&window.Window(), Qt::LeftButton, {}, point);
    ASSERT_TRUE(Eventually([&] { return Frame().width() == 4 * fitted.width(); }));
    window.Screenshot("viewer-zoomed");
    const QRectF zoomed = Frame();
    // The spot under the pointer must stay put, so its distance from the frame's corner grows
    // fourfold. With a fitted corner at (0, 60), the point (400, 300) lies (400, 240) into the
    // frame; zoomed, that is (1600, 960), which puts the corner at (-1200, -660).
    EXPECT_LT((point - zoomed.topLeft() - 4 * (point - fitted.topLeft())).manhattanLength(), 2);
    EXPECT_FALSE(window.Has("ToolBar"));

    // A drag now moves the picture, and is no swipe.
    Drag({900, 400}, {200, 300});
    // The drag from (900, 400) to (200, 300) shifts the frame by exactly that difference, (-700,
    // -100).
    EXPECT_LT((Frame().topLeft() - zoomed.topLeft() - QPointF(-700, -100)).manhattanLength(), 2);

    QTest::mouseDClick(&window.Window(), Qt::LeftButton, {}, point);
    EXPECT_TRUE(Eventually([&] { return Frame().size() == fitted.size(); }));
    // A double tap is not also counted as a tap, and the drag of the zoomed picture adds no entry.
    EXPECT_THAT(Gestures(), ElementsAre("Tap", "DoubleTap", "DoubleTap"));
}

TEST_F(PictureViewer, UsingAPictureKeepsItOnThatTargetEvenWhenTheDesktopRefuses)
{
    const TestWindow& window = Open("m_winspotlight");
    const QString shown = Shown();

    window.Click("UseAsLockScreen");
    EXPECT_TRUE(window.Shows("This is now your lock screen."));
    EXPECT_EQ(PictureServices::Shown(m_desktop.LockScreen()), shown);

    // Refusing starts only after the lock screen was set, so one target succeeds and the other
    // fails.
    m_desktop.Refuse();
    window.Click("ScrollViewerContainer", Qt::RightButton);
    window.Screenshot("viewer-menu");
    window.Press(Qt::Key_Down);
    window.Press(Qt::Key_Return);
    EXPECT_TRUE(
        Eventually([&] { return window.Text("ActionDone").startsWith("The background could not be changed. "); }));
    // The source is stored for both targets, although the background itself was refused.
    for (const auto target : {PersonalizationTarget::Background, PersonalizationTarget::Lockscreen})
        EXPECT_EQ(Settings::For(target).Get(TargetRows::Source), PictureSourceOption::OneWindowsSpotlight);
}

TEST_F(PictureViewer, SavesAndSharesAndGoesOnAfterAFolderThatCannotBeWritten)
{
    const TestWindow& window = Open();
    // Installs a new chooser answer before each click; std::nullopt stands for a user who cancels.
    const auto saveAs = [&](const ChoosingUser::File& file) {
        Platform::Choosers::Install(std::make_shared<ChoosingUser>(file));
        window.Click("Save");
    };

    saveAs(std::nullopt);
    EXPECT_TRUE(window.Shows("Nothing was saved."));
    saveAs(Home().FolderNamed("gone").FileNamed("a.jpg"));
    EXPECT_TRUE(window.Shows("Something went wrong"));
    window.Press(Qt::Key_Escape);
    // Neither the cancelled nor the failed save may leave a file for this button to show.
    EXPECT_FALSE(window.Find("ShowInFileManager").isEnabled());

    // The umlaut, the space and the # would break a path that is turned into a URL without
    // escaping: an unescaped # starts the fragment.
    const auto file = MakeFolder("Grüße #1").FileNamed("a.jpg");
    saveAs(file);
    EXPECT_TRUE(window.Shows(file.Path() + " (Ctrl+O)"));
    EXPECT_EQ(PictureServices::Shown(file), PictureServices::BingLandscape().Name);

    window.Click("SaveLocal");
    window.Click("Share");
    window.Settle();
    EXPECT_EQ(Home().FolderNamed("Pictures").Descendants().at(0).Files().size(), 1u);
    const QMimeData& clipboard = *QGuiApplication::clipboard()->mimeData();
    EXPECT_TRUE(clipboard.hasImage() && clipboard.text().contains(window.Text("DescriptionLink")));
    EXPECT_TRUE(
        clipboard.text().endsWith(window.Property("DescriptionLink", "address").toUrl().toString(QUrl::FullyEncoded)));

    // A saved file that has gone is forgotten: its button goes grey, and no longer names it.
    const auto saved = Home().FolderNamed("Pictures").Descendants().at(0).Files().at(0);
    // The button must name the latest save, the one from SaveLocal, before the test deletes that
    // file.
    ASSERT_TRUE(window.Text("ShowInFileManager").contains(saved.Path()));
    saved.Delete();
    window.Click("ShowInFileManager");
    EXPECT_TRUE(Eventually([&] { return !window.Find("ShowInFileManager").isEnabled(); }));
    EXPECT_EQ(window.Text("ShowInFileManager"), "Show in folder");
}

TEST_F(PictureViewer, GoesOnAfterAFailedLoadAndALostNetwork)
{
    const PrivateBus bus(QDBusConnection::SystemBus);
    const MockNetwork network;
    const TestWindow& window = Open();

    m_services.SetFault(ServiceFault::PictureGarbage);
    // Drops the events from opening the viewer, so the wait below can be met only by the failed
    // browse.
    m_telemetry.Clear();
    window.Click("PreviousPicture");
    EXPECT_TRUE(window.Shows("NoPicture"));
    EXPECT_FALSE(window.Has("IsLoading") || window.Find("UseAsBackground").isEnabled());
    EXPECT_FALSE(window.Has("FormattedResolution"));
    window.SaveScreenshots("viewer-failed");
    // The browse is counted once it has also looked for a copy on the disk, after the page shows its outcome.
    ASSERT_TRUE(Eventually([&] { return m_telemetry.EventNames().contains("UserAction.PictureView"); }));

    // Asked for all the same, sharing says why nothing came of it.
    m_telemetry.Clear();
    window.Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(Eventually([&] { return window.Text("ActionDone") == "There is no picture to share."; }));
    EXPECT_EQ(m_telemetry.LastEvent("UserAction.PictureView").Get("Action"), "Share");

    m_services.SetFault(ServiceFault::None);
    network.Set(Offline);
    window.Click("PreviousPicture");
    window.Settle();
    EXPECT_TRUE(window.Has("Troubleshoot"));

    network.Set({});
    window.Click("PreviousPicture");
    // Failed steps still move on: the garbage was picture 1, the offline attempt picture 2, so
    // this step reaches 3.
    EXPECT_EQ(Shown(), PictureServices::BingLandscape(3).Name);
    // The bus and the network are locals and die before the fixture's members, so the window has
    // to go first.
    m_window.reset();
}

struct FailureCase {
    const char* Name;
    ServiceFault Fault;
};

class PictureViewerFailure : public PictureViewer, public testing::WithParamInterface<FailureCase> {};

// No smaller size mends these, so the viewer gives up on the first, well before the user gives up on it.
TEST_P(PictureViewerFailure, IsToldWithinTenSecondsAndTheViewerGoesOn)
{
    // Short enough that three silences would still end within the ten seconds; the count of requests tells.
    Core::HttpHelper::Client().SetOptions({.StallTimeout = 1s});
    // Restores the default options on every way out, including the early return of a failed
    // ASSERT.
    const auto restore = qScopeGuard([] { Core::HttpHelper::Client().SetOptions({}); });
    const TestWindow& window = Open();
    // Waits for the first picture to finish, so its requests and events fall before the clearing
    // below.
    ASSERT_TRUE(window.Shows("FormattedResolution"));
    m_services.SetFault(GetParam().Fault);
    m_services.Server().ClearRequests();
    m_telemetry.Clear();
    QElapsedTimer waited;
    waited.start();

    window.Click("PreviousPicture");
    ASSERT_TRUE(window.Shows("NoPicture"));
    EXPECT_LT(waited.elapsed(), 10'000);
    RecordProperty("Milliseconds", static_cast<int>(waited.elapsed()));
    EXPECT_FALSE(window.Has("IsLoading") || window.Has("FormattedResolution"));
    QStringList sizes;
    // Cuts the size out of the picture's id: one that ends in "_1366x768.jpg" yields "1366x768".
    for (const TestRequest& request : m_services.Server().Requests(PictureServices::BingPicturePath))
        sizes << request.Query("id").section('_', -1).section('.', 0, 0);
    RecordProperty("Requests", sizes.join(' ').toStdString());
    // Keeps the repeats that removeDuplicates takes out of sizes, so comparing the two lists
    // reveals a size asked for twice.
    const QStringList asked = sizes;
    sizes.removeDuplicates();
    if (GetParam().Fault == ServiceFault::PictureMissing) {
        // The sizes are asked for from the largest down, each once, since a 404 is final.
        EXPECT_EQ(sizes, asked);
        EXPECT_GT(sizes.size(), 1);
        // One line for the one failure: that the picture is there in no size.
        EXPECT_THAT(m_telemetry.ErrorCodes(), ElementsAre("BPI008"));
        // Compares the widths as numbers, because as text "800x600" would rank above "1366x768".
        EXPECT_TRUE(std::ranges::is_sorted(sizes, std::greater(), [](const QString& size) {
            return size.section('x', 0, 0).toInt();
        })) << asked.join(' ').toStdString();
    } else {
        // A refused connection reaches no server that could count it.
        EXPECT_LE(sizes.size(), 1) << asked.join(' ').toStdString();
    }
    // Counts asked, as a second request for the same size would no longer show in sizes.
    if (GetParam().Fault == ServiceFault::PictureSilent)
        EXPECT_EQ(asked.size(), 1);
    // NextPicture is grey on the newest picture, so being enabled shows that the viewer did move
    // to the failed one.
    EXPECT_TRUE(window.Find("PreviousPicture").isEnabled() && window.Find("NextPicture").isEnabled());

    m_services.SetFault(ServiceFault::None);
    window.Click("PreviousPicture");
    // The failed picture was number 1, so one more step back is 2.
    EXPECT_EQ(Shown(), PictureServices::BingLandscape(2).Name);
    EXPECT_EQ(window.Text("FormattedResolution"), "1080p");
}

// The empty first argument leaves the test names without a prefix.
INSTANTIATE_TEST_SUITE_P(, PictureViewerFailure,
                         testing::Values(FailureCase{"Refused", ServiceFault::PictureRefused},
                                         FailureCase{"Unavailable", ServiceFault::PictureUnavailable},
                                         FailureCase{"NoPicture", ServiceFault::PictureGarbage},
                                         FailureCase{"Silent", ServiceFault::PictureSilent},
                                         FailureCase{"MissingInEverySize", ServiceFault::PictureMissing}),
                         RowName);

TEST_F(PictureViewer, ASizeThatIsMissingGivesWayToASmallerOne)
{
    const TestWindow& window = Open();
    m_services.SetFault(ServiceFault::LargePicturesMissing);
    window.Click("PreviousPicture");

    EXPECT_EQ(Shown(), PictureServices::BingLandscape(1).Name);
    // The smaller picture is 768 pixels high yet labelled 720p, so the label names a class of
    // resolution, not the exact height.
    EXPECT_EQ(window.Property("ScrollViewerContainer", "picture").value<QImage>().size(), QSize(1366, 768));
    EXPECT_EQ(window.Text("FormattedResolution"), "720p");
}

TEST_F(PictureViewer, ChoosesAPictureForATargetAndReturnsToItsPage)
{
    Settings::For(PersonalizationTarget::Background).Set(TargetRows::Source, PictureSourceOption::OneBing);
    const TestWindow& window = m_window.emplace("m_background");
    window.Settle();
    window.Click("PictureChoose");
    window.Click("PreviousPicture");
    window.Settle();
    // While choosing for a target, ChoosePicture takes the place of the viewer's usual button for
    // the background.
    EXPECT_FALSE(window.Has("UseAsBackground"));
    window.SaveScreenshots("viewer-choosing");

    window.Click("ChoosePicture");
    window.Settle();

    EXPECT_EQ(PictureServices::Shown(m_desktop.Background()), PictureServices::BingLandscape(1).Name);
    EXPECT_TRUE(window.Text("DescriptionLink")
                    .contains(Settings::For(PersonalizationTarget::Background).CurrentImage()->Description()));
    // Choosing a single picture must leave the target's source as it was set at the start.
    EXPECT_EQ(Settings::For(PersonalizationTarget::Background).Get(TargetRows::Source), PictureSourceOption::OneBing);
}

TEST_F(PictureViewer, ANotificationOpensItAlsoBeforeAnyPictureIsStored)
{
    // Starts from an activation instead of a page, so Open and its click on ShowHistory are not
    // involved.
    const TestWindow& window =
        m_window.emplace(Platform::Activation{Platform::Activation::Kind::Notification, "daily-bing"});
    window.Reach("PreviousPicture");
    EXPECT_EQ(Shown(), PictureServices::BingLandscape().Name);

    // Going back must lead to a source's page even though the user never came through one.
    window.Click("BackButton");
    EXPECT_TRUE(window.Shows("SelectedRegionalSourceItem"));
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
