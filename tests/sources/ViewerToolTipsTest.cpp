/*
 * Opens real viewer windows and checks where their tool tips stand and how they wrap. The fixture
 * rests the pointer on a control, waits for an item that shows the tip's text, and hands that item
 * to the test. The tests then compare its rectangle with the tool bar or with a message, or its
 * width with the pieces of a path.
 */
#include "app/infrastructure/Navigation.h"
#include "data/settings/Settings.h"
#include "tests/app/TestWindow.h"
#include "tests/support/ChoosingUser.h"
#include "tests/support/PictureServices.h"
#include "tests/support/TestDesktop.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTest>

namespace Orvinel::SolvaneApp::Testing {
namespace {

class ViewerToolTips : public testing::Test {
protected:
    // Items can have different parents, so rectangles are compared only after they are mapped to
    // the scene.
    QRectF Place(const QQuickItem& item) const { return item.mapRectToScene(item.boundingRect()); }

    /// Rests the pointer on the control until its tip comes, and gives the tip's text.
    QQuickItem& TipOf(const TestWindow& window, const QString& control, const QString& text) const
    {
        QTest::mouseMove(&window.Window(), window.Reach(control));
        QQuickItem* tip = nullptr;
        const bool isShown = Eventually([&] {
            tip = window.TryFind(text);
            // The control may carry the same text as its tip, so a match counts only when it is
            // another item.
            return tip && tip != &window.Find(control);
        });
        if (!isShown)
            throw Exception("No tip over " + control);
        return *tip;
    }

    const TestDesktop m_desktop;
    PictureServices m_services;
};

TEST_F(ViewerToolTips, KeepClearOfTheDescriptionAboveTheButtons)
{
    const TestWindow window("m_bing");
    window.Settle();
    window.Click("ShowHistory");
    window.Click("PreviousPicture");
    const QRectF bar = Place(window.Find("ToolBar"));
    for (const char* button : {"PreviousPicture", "NextPicture"}) {
        const QQuickItem& tip = TipOf(window, button, window.Text(button));
        EXPECT_FALSE(Place(tip).intersects(bar)) << button;
        window.Screenshot(QString("viewer-tip-") + button);
    }
}

TEST_F(ViewerToolTips, LeaveTheMessageOfTheirButtonInViewAndComeBackAfterIt)
{
    const TestWindow window("m_bing");
    window.Settle();
    window.Click("ShowHistory");
    // This user chooses nothing, so the click on Save ends in a message instead of a file. It has
    // to be installed before that click.
    Platform::Choosers::Install(std::make_shared<ChoosingUser>(std::nullopt));
    const QString text = window.Text("Save");
    // The pointer rests on the button after the click, while the message stands above the bar for a while.
    window.Click("Save");
    ASSERT_TRUE(window.Shows("Nothing was saved."));
    window.Screenshot("viewer-tip-message");
    bool isCovered = false;
    EXPECT_TRUE(Eventually([&] {
        const QQuickItem* tip = window.TryFind(text);
        const QQuickItem* message = window.TryFind("ActionDone");
        // One overlap at any poll keeps this true to the end, and the polling goes on until the
        // message has gone. A tip that is in the way during a single poll still fails the test.
        isCovered |= tip && message && tip != &window.Find("Save") && Place(*tip).intersects(Place(*message));
        return !message;
    }));
    EXPECT_FALSE(isCovered);

    const QQuickItem& tip = TipOf(window, "Save", text);
    EXPECT_FALSE(Place(tip).intersects(Place(window.Find("ToolBar"))));
}

TEST_F(ViewerToolTips, BreakALongPathOnlyAtItsSlashes)
{
    const TestWindow window;
    window.Choose("Source", "Bing");
    window.Settle();
    const auto copy =
        MakeFile("Pictures/Saved by Solvane/FieldsOfGoldAutumnHazeInTheFoothills_EN-US1234567890_UHD.jpg");
    auto& settings = Data::Settings::BackgroundSettings();
    // The dereference relies on a current picture, which the settled Bing source provides.
    Platform::SettingRecord record = *settings.CurrentPictureRecord();
    record.Set("LocalFilePath", copy.Url().toString(QUrl::FullyEncoded));
    settings.SetCurrentPictureRecord(record);
    App::Navigation::RefreshCurrentView();

    const QString path = copy.Path();
    const QQuickItem& tip = TipOf(window, "OpenFile", path);
    window.Screenshot("viewer-tip-file");
    // Each piece between spaces and slashes fits on a line of its own, so no line ends within one.
    const QFontMetricsF metrics(tip.property("font").value<QFont>());
    // The end of this path gives "Pictures", "Saved", "by", "Solvane" and the whole file name,
    // whose underscores and hyphen do not split it.
    for (const QString& piece : path.split(QRegularExpression("[\\s/]+"), Qt::SkipEmptyParts))
        EXPECT_LE(metrics.horizontalAdvance(piece), tip.width()) << piece.toStdString();
    EXPECT_LE(tip.property("contentWidth").toReal(), tip.width() + 0.5);
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
