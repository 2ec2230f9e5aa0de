/*
 * Runs the screen check on drawn screens instead of a real desktop. Each row of ScreenCases turns
 * the handed picture into a screen, and the test compares the two beyond a furniture mask made
 * from two plain screens with the same panel. The rows cover screens that must pass as well as
 * ones that must fail.
 */
#include "tests/desktops/ScreenCheck.h"

#include "tests/support/Landscape.h"
#include "tests/support/TestPictures.h"
#include "tests/support/Testing.h"

#include <QPainter>

namespace Orvinel::SolvaneApp::Testing {
namespace {

constexpr QSize Screen{1920, 1080};

const Landscape& Handed = Landscape::All()[0];

/// What the desktop draws over every picture.
QImage WithPanel(QImage screen)
{
    // The painter is a temporary, so it has finished with the image before the return.
    QPainter(&screen).fillRect(QRect(0, 0, Screen.width(), 40), QColor(40, 40, 40));
    return screen;
}

QImage ThroughJpeg(const QImage& picture)
{
    return QImage::fromData(Encode(picture, "jpeg"));
}

/// 300 x 150 pixels, 2.25% of the screen beyond the panel.
QImage WithWindow(QImage screen)
{
    // 45,000 of the 1,996,800 pixels below the panel: where the window hides the picture entirely,
    // the share drops to about 0.9775, under the required 0.99.
    QPainter(&screen).fillRect(QRect(600, 400, 300, 150), QColor(240, 240, 240));
    return screen;
}

const struct ScreenCase {
    const char* Name;
    /// Of the picture that the desktop is handed.
    QSize Size;
    // A plain function pointer, so the lambdas in the rows can't capture anything.
    QImage (*Draw)(const QImage& handed);
    bool IsShown;
} ScreenCases[] = {
    {"ThePictureAroundThePanel", Screen, [](const QImage& handed) { return WithPanel(handed); }, true},
    // The desktop scales it pixel by pixel.
    {"ThePictureScaledCoarsely",
     {1280, 720},
     [](const QImage& handed) { return WithPanel(handed.scaled(Screen)); },
     true},
    {"AStrayWindow", Screen, [](const QImage& handed) { return WithWindow(WithPanel(handed)); }, false},
    {"AnotherLandscape", Screen, [](const QImage&) { return WithPanel(ThroughJpeg(Landscape::All()[1].Draw(Screen))); },
     false},
    {"APlainPictureOfItsSky", Screen, [](const QImage&) { return WithPanel(DrawPlain(Screen, Handed.Sky)); }, false},
};

using ScreenComparison = testing::TestWithParam<ScreenCase>;

TEST_P(ScreenComparison, TellsWhetherThePictureIsShownBeyondTheFurniture)
{
    const ScreenCase& row = GetParam();
    // The two plain colours lie 160 apart, far beyond the furniture tolerance, so only the panel's
    // 40 rows enter the mask.
    const QImage furniture = ScreenCheck::Furniture(WithPanel(DrawPlain(Screen, QColor(200, 40, 160))),
                                                    WithPanel(DrawPlain(Screen, QColor(40, 190, 90))));
    EXPECT_DOUBLE_EQ(ScreenCheck::Share(furniture), 40.0 / Screen.height());

    // For the 1280 x 720 row, Compare() enlarges this picture smoothly while the row's own scaling
    // repeats pixels, so the tolerance has to absorb the difference.
    const QImage handed = ThroughJpeg(Handed.Draw(row.Size));
    const ScreenCheck::Match match = ScreenCheck::Compare(row.Draw(handed), handed, furniture);
    EXPECT_EQ(match.Share >= ScreenCheck::Required, row.IsShown) << match.Share;
}

INSTANTIATE_TEST_SUITE_P(, ScreenComparison, testing::ValuesIn(ScreenCases), RowName);

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
