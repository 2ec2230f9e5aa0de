/*
 * Draws text on plain black pictures and measures the coloured pixels, so that placement,
 * wrapping, halo and font are checked without stored reference pictures. Draw() makes the picture
 * and InkOf() finds the rectangle that its ink fills, by default in the red channel. Where only
 * line breaking matters, TextLayout is asked for its box directly, on a display of 1920 by 1080.
 */
#include "imaging/processing/TextOverlay.h"

#include "imaging/processing/TextLayout.h"
#include "tests/support/TestPictures.h"
#include "tests/support/Testing.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Imaging;
using enum Data::TextAlignment;

constexpr QSize Display(1920, 1080);

QImage Draw(const PictureTextOverlayOptions& options, QSize size = {600, 400})
{
    // The ground has to be black, because InkOf() counts every pixel whose channel is above zero,
    // faint edges of letters included.
    QImage picture = DrawPlain(size, Qt::black);
    DrawText(picture, options);
    return picture;
}

/// The smallest rectangle around the pixels that have any of the channel.
QRect InkOf(const QImage& picture, int (QColor::*channel)() const = &QColor::red)
{
    // A default QRect is null, and uniting it with another gives the other. A picture without ink
    // therefore returns an empty rectangle.
    QRect ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if ((picture.pixelColor(x, y).*channel)() > 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

TEST(TextOverlay, StandsInEachOfTheNinePlaces)
{
    const Data::TextAlignment places[3][3] = {{TopLeft, TopCenter, TopRight},
                                              {MiddleLeft, MiddleCenter, MiddleRight},
                                              {BottomLeft, BottomCenter, BottomRight}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            SCOPED_TRACE(ToText(places[row][column]).toStdString());
            const QRect ink = InkOf(Draw({.TextToIncrust = "Highland\nHighland H",
                                          .TextAlignment = places[row][column],
                                          .TextThickness = {20, 40, 70, 100}}));
            // The margins are 20 left, 40 top, 70 right and 100 bottom, so in 600 by 400 the far
            // edges lie at 530 and 300. Centred text stands at 300 and 200, the middle of the
            // picture and not of the area within the margins. Row and column pick the one distance
            // that matters for each place.
            const int across[] = {ink.left() - 20, ink.center().x() - 300, ink.right() - 530};
            const int down[] = {ink.top() - 40, ink.center().y() - 200, ink.bottom() - 300};
            EXPECT_NEAR(across[column], 0, 5);
            EXPECT_NEAR(down[row], 0, 9);
        }
    }
}

TEST(TextOverlay, GetsABoxOfFiveTwelfthsOrWhenCentredOfHalfTheWidth)
{
    // Five twelfths of 1920 is 800 and half of 1080 is 540; the box leaves 90 pixels at the right
    // and 160 below. Centred, it is 960 wide and starts at (1920 - 960) / 2 = 480.
    EXPECT_EQ(TextLayout(Display, {"Lake"}).Box(), QRectF(1030, 380, 800, 540));
    EXPECT_EQ(TextLayout(Display, {.TextToIncrust = "Lake", .TextAlignment = TopCenter}).Box(),
              QRectF(480, 60, 960, 540));
}

TEST(TextOverlay, NarrowsItsLinesUntilTheLastIsNotShort)
{
    // With its space, a word of six characters takes 87 pixels: 9 fit into 800, 8 into 700, 5 into 500.
    const auto widthFor = [](const QString& text) {
        return TextLayout(Display, {.TextToIncrust = text, .FontFamily = "DejaVu Sans Mono"}).Box().width();
    };
    // Thirteen words break as 9 + 4 and stay at 800. Twelve would break as 9 + 3, so the box
    // narrows to 700 for 8 + 4. Ten give 9 + 1, then 8 + 2, and settle at 500 with 5 + 5. If no
    // width helps, the full 800 is used again.
    const auto words = [](int count) { return QString("hills ").repeated(count).trimmed(); };
    EXPECT_EQ(widthFor(words(9)), 800);
    EXPECT_EQ(widthFor(words(13)), 800);
    EXPECT_EQ(widthFor(words(12)), 700);
    EXPECT_EQ(widthFor(words(10)), 500);
    EXPECT_EQ(widthFor(words(10) + "\n."), 800) << "No width helps";
    EXPECT_EQ(widthFor(words(10) + "\n"), 800) << "The last line is empty";
}

TEST(TextOverlay, NeverBreaksOrClipsALongWord)
{
    // The box is only 250 wide here, five twelfths of 600, but the word has no space to break at.
    // It stays on one line, reaches out to the left and still ends at the right edge.
    const QRect ink = InkOf(Draw({.TextToIncrust = QString(20, 'H'), .TextThickness = {}}));
    EXPECT_GT(ink.width(), 300);
    EXPECT_LT(ink.height(), 24);
    EXPECT_NEAR(ink.right(), 600, 5);
}

TEST(TextOverlay, HasAHaloOfTheShadowsColourAllAround)
{
    // Pure red text and a pure green shadow share no channel, so each can be measured alone. A
    // shadow amount of 5 has to reach at least 8 and at most 15 pixels beyond the text on every
    // side.
    PictureTextOverlayOptions options{
        .TextToIncrust = "HH", .FontSize = 60, .FontColor = Qt::red, .ShadowAmount = 5, .ShadowColor = Qt::green};
    const QImage shadowed = Draw(options);
    const QRect text = InkOf(shadowed);
    const QRect halo = InkOf(shadowed, &QColor::green);
    EXPECT_TRUE(halo.contains(text + QMargins(8, 8, 8, 8)));
    EXPECT_TRUE((text + QMargins(15, 15, 15, 15)).contains(halo));
    // Three pixels in from the left, at half height, lies the stem of the first H, where no green
    // may show through.
    EXPECT_EQ(shadowed.pixelColor(text.left() + 3, text.center().y()), QColor(Qt::red));

    options.HasShadowEffect = false;
    EXPECT_TRUE(InkOf(Draw(options), &QColor::green).isEmpty());
}

TEST(TextOverlay, FollowsTheFontAndFallsBackToTheDefaultFamily)
{
    // The pictures are compared pixel by pixel, so an unknown family must give exactly the
    // default's result, and each real change of font must show.
    const QImage standard = Draw({"Lake"});
    EXPECT_TRUE(Draw({.TextToIncrust = "Lake", .FontFamily = "No Such Family"}) == standard);
    EXPECT_FALSE(Draw({.TextToIncrust = "Lake", .FontFamily = "DejaVu Serif"}) == standard);
    EXPECT_FALSE(Draw({.TextToIncrust = "Lake", .FontStyle = Data::FontStyle::Italic}) == standard);
    EXPECT_FALSE(Draw({.TextToIncrust = "Lake", .FontWeight = Data::FontWeight::Bold}) == standard);
}

TEST(TextOverlay, DrawsNothingOutsideThePicture)
{
    // The huge right margin moves the text far off to the left, to a distance that a 32-bit
    // integer cannot hold.
    EXPECT_TRUE(InkOf(Draw({.TextToIncrust = "Lake", .TextThickness = {0, 0, 1e12, 0}})).isEmpty());
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
