/*
 * Sends pictures drawn by the tests through fitting, checking, decoding and loading, and judges
 * the results by reading them back: size, colours at chosen points, codec, density or the very
 * bytes. TryRender() fits a source into m_fitted and tells whether that worked, while Render()
 * expects success and returns the result as an image. m_fitted holds a known text at the start,
 * which shows whether a failed run touched it. Reports gather in m_reports, so a test can demand
 * exact codes or none. The later tests cover the decode that checking and fitting share, and
 * loading over the network from a local server.
 */
#include "imaging/processing/ImagingHelper.h"

#include "imaging/processing/FitTransform.h"
#include "imaging/processing/SharedDecode.h"
#include "imaging/processing/TextOverlay.h"
#include "platform/graphics/Codecs.h"
#include "platform/graphics/Resample.h"
#include "platform/storage/AtomicFile.h"
#include "tests/support/HostileJpegXr.h"
#include "tests/support/TelemetryRecorder.h"
#include "tests/support/TestPictures.h"
#include "tests/support/TestServer.h"
#include "tests/support/Testing.h"

#include <QPainter>
#include <QTcpServer>
#include <QTransform>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Imaging;
using namespace Imaging::ImagingHelper;
using namespace Platform;
using enum Data::PictureFitOption;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr QSize Display(320, 180);
// The block character is drawn as a solid white area, so a single pixel in the middle of the
// result tells whether the text was drawn.
const PictureTextOverlayOptions Caption{
    .TextToIncrust = "█", .FontSize = 80, .TextAlignment = Data::TextAlignment::MiddleCenter};

class ImagingHelperTest : public testing::Test {
protected:
    // The source is named source.jpg whatever it holds, PNG and JPEG XR included, so the codec has
    // to be found from the content.
    bool TryRender(const QByteArray& source, const PictureOptimizeOptions& options, RenderingFlags flags = {})
    {
        return WaitFor(
            CreateThumbnailAsync(m_fitted.Parent(), MakeFile("source.jpg", source), m_fitted.Name(), options, flags));
    }

    QImage Render(const QByteArray& source, const PictureOptimizeOptions& options, RenderingFlags flags = {})
    {
        // Does not stop the test on failure. What is read afterwards is then the file from before
        // this call, so later mismatches may only be consequences.
        EXPECT_TRUE(TryRender(source, options, flags));
        return ReadPicture(m_fitted);
    }

    TelemetryRecorder& m_reports = TelemetryRecorder::Install();
    const File m_fitted = MakeFile("cache/fitted.jpg", "the last wallpaper");
};

TEST_F(ImagingHelperTest, PutsThePictureWhereEachFitWantsIt)
{
    // The rectangles follow from the 320 by 180 display. Filled, 1200 by 1200 becomes 320 by 320
    // at y = (180 - 320) / 2 = -70; fitted, 1200 by 900 becomes 240 by 180 at x = (320 - 240) / 2
    // = 40; centred, 500 by 100 keeps its size and starts at x = (320 - 500) / 2 = -90.
    const struct {
        Data::PictureFitOption PictureFit;
        QSize Source;
        /// Where the whole source lands, in the display's coordinates.
        QRect Placed;
    } cases[] = {
        {Fill, {1200, 1200}, {0, -70, 320, 320}},  {Fill, {180, 60}, {-110, 0, 540, 180}},
        {Fit, {1200, 900}, {40, 0, 240, 180}},     {Fit, {160, 40}, {0, 50, 320, 80}},
        {Stretch, {300, 900}, {0, 0, 320, 180}},   {Center, {160, 100}, {80, 40, 160, 100}},
        {Center, {500, 100}, {-90, 40, 500, 100}}, {Center, {640, 400}, {-160, -110, 640, 400}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(Format("{0} of width {1}", row.PictureFit, row.Source.width()).toStdString());
        // Quarters alone look the same at any scale.
        QImage source = DrawQuarters(row.Source);
        // The white block runs from 0.3 to 0.7 of each side, so its edges move when the scale is
        // wrong.
        QPainter(&source).fillRect(QRectF(QPointF(source.width(), source.height()) * 0.3, row.Source * 0.4), Qt::white);
        // Neither the quarters nor the white block use magenta, so a band cannot be taken for a
        // part of the picture.
        QImage expected = DrawPlain(Display, Qt::magenta);
        QPainter(&expected).drawImage(row.Placed, source);

        // The fill colour has an alpha of zero, yet the bands are compared with solid magenta:
        // only its red, green and blue may count.
        const QImage actual = Render(Encode(source), {Display, row.PictureFit, QColor(255, 0, 255, 0)});
        ASSERT_EQ(actual.size(), Display);
        int compared = 0;
        // Starting 5 pixels in and stopping 5 short keeps the 11 by 11 square around each point
        // within the image. The grid has 62 by 34 points, 2108 in all.
        for (int y = 5; y < Display.height() - 5; y += 5) {
            for (int x = 5; x < Display.width() - 5; x += 5) {
                const QColor color = expected.pixelColor(x, y);
                if (expected.copy(x - 5, y - 5, 11, 11) != DrawPlain({11, 11}, color))
                    continue; // JPEG smears edges.
                ++compared;
                const QColor found = actual.pixelColor(x, y);
                ASSERT_LT(std::abs(found.red() - color.red()) + std::abs(found.green() - color.green())
                              + std::abs(found.blue() - color.blue()),
                          90)
                    << x << ", " << y;
            }
        }
        // Without a lower limit, a run that skipped nearly every point as an edge would pass. 1000
        // is a little under half the grid.
        EXPECT_GT(compared, 1000);
    }
    EXPECT_THAT(m_reports.ErrorCodes(), IsEmpty());
}

TEST_F(ImagingHelperTest, TurnsAllEightOrientationsUpright)
{
    // These are the EXIF values. From 5 to 8 the picture is stored on its side, so width and
    // height have to change places.
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        const QByteArray photo = EncodeWithOrientation(DrawQuarters({360, 720}), orientation);

        const QImage filled = Render(photo, {Display});
        EXPECT_EQ(filled.size(), Display);
        EXPECT_THAT(filled, HasQuarters());
        // The pixels are already turned. An orientation left in the file would make a reader turn
        // them once more.
        EXPECT_EQ(ReadPictureInfo(m_fitted.ReadAll()).Orientation, ExifOrientation::Unspecified);

        const QImage banded = Render(photo, {Display, Fit});
        // 360 by 720 fits as 90 by 180 and starts at x = (320 - 90) / 2 = 115. The pixel at x =
        // 105 in the next check lies in the left band.
        EXPECT_THAT(banded.copy(115, 0, 90, 180), HasQuarters());
        EXPECT_THAT(banded.pixelColor(105, 40), IsAbout(Qt::black));

        const File file = MakeFile("photo.jpg", photo);
        EXPECT_EQ(WaitFor(CheckPictureAsync(file)).Size, QSize(360, 720));
        const QImage whole = WaitFor(ReadImageAsync(file));
        EXPECT_EQ(whole.size(), QSize(360, 720));
        EXPECT_THAT(whole, HasQuarters());
        // The scale that still covers the size upright, whichever way the picture is stored.
        const QImage small = WaitFor(ReadImageAsync(file, {170, 200}));
        // 170 of 360 (0.47) asks for more than 200 of 720 (0.28), and half scale covers both. If
        // the sides were swapped by mistake, 200 of 360 (0.56) would be needed and half scale
        // would be too small.
        EXPECT_EQ(small.size(), QSize(180, 360));
        EXPECT_THAT(small, HasQuarters());
    }
}

TEST_F(ImagingHelperTest, CentresATurnedPictureOnTheDisplay)
{
    // Upright the picture is 180 by 320. Centred at its own size it keeps its full width from x =
    // (320 - 180) / 2 = 70, and the display cuts its height to 180.
    const QImage banded = Render(EncodeWithOrientation(DrawQuarters(Display.transposed()), 6), {Display, Center});
    EXPECT_EQ(banded.size(), Display);
    EXPECT_THAT(banded.copy(70, 0, 180, 180), HasQuarters());

    // This one is larger than the display both ways, so its quarters span the whole result, and
    // the caption must not shift them.
    const QImage captioned =
        Render(EncodeWithOrientation(DrawQuarters({800, 1200}), 6), {Display, Center, Qt::black, Caption});
    EXPECT_EQ(captioned.size(), Display);
    EXPECT_THAT(captioned, HasQuarters());
}

TEST_F(ImagingHelperTest, CentresAPhotoAlikeWhateverWayItIsStored)
{
    // Cells of many colours show any shift, turn or flip of the crop; the display's size is no multiple of them.
    const auto drawCells = [](QSize size) {
        QImage photo(size, QImage::Format_RGB32);
        QPainter painter(&photo);
        for (int y = 0; y < size.height(); y += 24) {
            // One cell to the right turns the hue by 24 * 7 = 168 degrees and one cell down by 24
            // * 13 = 312, so neighbouring cells differ clearly.
            for (int x = 0; x < size.width(); x += 24)
                painter.fillRect(x, y, 24, 24, QColor::fromHsv((x * 7 + y * 13) % 360, 200, 100 + (x + y) % 156));
        }
        return photo;
    };
    // Larger than the display each way, wider only, taller only, and smaller.
    for (const QSize size : {QSize(600, 400), QSize(500, 120), QSize(200, 300), QSize(160, 100)}) {
        const QImage photo = drawCells(size);
        // The unturned rendering is the reference; the seven other orientations of the same photo
        // are compared with it.
        const QImage upright = Render(EncodeWithOrientation(photo, 1), {Display, Center});
        ASSERT_EQ(upright.size(), Display);
        for (int orientation = 2; orientation <= 8; ++orientation) {
            SCOPED_TRACE(Format("{0}x{1} in orientation {2}", size.width(), size.height(), orientation).toStdString());
            const QImage stored = Render(EncodeWithOrientation(photo, orientation), {Display, Center});
            // Asserted, not just expected, because the loops below read every pixel of the
            // display's size and must not run past a smaller image.
            ASSERT_EQ(stored.size(), Display);
            // JPEG blurs the cells' edges differently as they lie, but leaves each pixel near its colour.
            int far = 0;
            for (int y = 0; y < Display.height(); ++y) {
                for (int x = 0; x < Display.width(); ++x) {
                    const QColor expected = upright.pixelColor(x, y);
                    const QColor found = stored.pixelColor(x, y);
                    // The comparison yields 0 or 1, so a pixel counts once when its worst channel
                    // is off by more than 40.
                    far += std::max({std::abs(found.red() - expected.red()), std::abs(found.green() - expected.green()),
                                     std::abs(found.blue() - expected.blue())})
                        > 40;
                }
            }
            // One pixel in a hundred may differ: 320 * 180 / 100 = 576.
            EXPECT_LT(far, Display.width() * Display.height() / 100);
        }
    }
    EXPECT_THAT(m_reports.ErrorCodes(), IsEmpty());
}

TEST_F(ImagingHelperTest, LeavesAThumbnailAsStoredAndWithoutText)
{
    const QImage thumbnail = Render(EncodeWithOrientation(DrawQuarters({640, 360}), 3),
                                    {.Size = Display, .TextOverlay = Caption}, {.isThumbnail = true});
    // Orientation 3 is half a turn, which swaps opposite corners. Upright the quarters are red,
    // green, blue and yellow; left as stored they read yellow, blue, green, red.
    EXPECT_THAT(thumbnail, HasQuarters({Qt::yellow, Qt::blue, Qt::green, Qt::red}));
    // This point lies in the red quarter close to the middle. A white caption over it would raise
    // its blue.
    EXPECT_LT(ColorAt(thumbnail, 0.53, 0.6).blue(), 50);

    // Pixels that lie on their side keep their proportions: the square in the middle stays square.
    QImage upright = DrawQuarters({360, 640});
    QPainter(&upright).fillRect(135, 275, 90, 90, Qt::white);
    const QImage turned = Render(EncodeWithOrientation(upright, 6), {Display}, {.isThumbnail = true});
    // Stored for orientation 6, the upright picture lies a quarter turn anticlockwise: its green
    // top right corner comes to the top left.
    EXPECT_THAT(turned, HasQuarters({Qt::green, Qt::yellow, Qt::red, Qt::blue}));
    // At half scale the square measures 45 by 45 pixels and spans 0.43 to 0.57 across and 0.375 to
    // 0.625 down. This point is inside it, and the next one, at 0.3 down, is just above it.
    EXPECT_THAT(ColorAt(turned, 0.45, 0.5), IsAbout(Qt::white));
    EXPECT_THAT(ColorAt(turned, 0.45, 0.3), IsAbout(Qt::green));
}

TEST_F(ImagingHelperTest, KeepsTheCodecUnlessItDrawsBandsOrText)
{
    const auto codecAfter = [&](const char* format, const PictureOptimizeOptions& options) {
        // The point at 0.3 stays within the picture even when it is fitted with bands: 100 by 100
        // then spans x from 70 to 250, and 0.3 of 320 is 96.
        EXPECT_THAT(ColorAt(Render(Encode(DrawPlain({100, 100}, Qt::blue), format), options), 0.3), IsAbout(Qt::blue));
        return ReadPictureInfo(m_fitted.ReadAll()).Codec;
    };
    EXPECT_EQ(codecAfter("png", {Display}), ImageCodec::Png);
    EXPECT_EQ(codecAfter("bmp", {Display}), ImageCodec::Bmp);
    EXPECT_EQ(codecAfter("tiff", {Display}), ImageCodec::Tiff);
    EXPECT_EQ(codecAfter("png", {Display, Fit}), ImageCodec::Jpeg);
    // Text of nothing but white space counts as no text, so the picture is not drawn on and keeps
    // its codec. The alignment None below has the same effect.
    EXPECT_EQ(codecAfter("png", {.Size = Display, .TextOverlay = {{"  \n"}}}), ImageCodec::Png);
    PictureTextOverlayOptions nowhere = Caption;
    nowhere.TextAlignment = Data::TextAlignment::None;
    EXPECT_EQ(codecAfter("png", {.Size = Display, .TextOverlay = nowhere}), ImageCodec::Png);
    EXPECT_EQ(codecAfter("png", {.Size = Display, .TextOverlay = Caption}), ImageCodec::Jpeg);
    // Looks at the file of the last call, the captioned one: the change of codec alone would not
    // prove that the text is there.
    EXPECT_THAT(ColorAt(ReadPicture(m_fitted)), IsAbout(Qt::white));
    EXPECT_THAT(m_reports.ErrorCodes(), IsEmpty());
}

TEST_F(ImagingHelperTest, TurnsAJpegXrPictureAsItsContainerSays)
{
    // The container's value holds a quarter turn clockwise, a flip left to right and one top to bottom, in that
    // order from the high bit, and the turn comes first; each of the eight must come out upright, in the reading
    // and in the display rendering.
    const QImage stored = DrawQuarters({96, 64});
    const QByteArray encoded = EncodeImage(stored, ImageCodec::JpegXr);
    // The eight bytes looked for come right before the orientation's value, hence the 8 that is
    // added.
    const qsizetype value = encoded.indexOf(QByteArray::fromHex("02bc040001000000")) + 8;
    // indexOf() returns -1 when nothing is found, which makes the sum 7. Stopping here keeps the
    // loop from overwriting some other byte.
    ASSERT_GT(value, 8);
    const QPointF quarters[] = {{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}};
    for (int orientation = 0; orientation < 8; ++orientation) {
        SCOPED_TRACE(orientation);
        // 4 is the turn, 2 the flip left to right and 1 the flip top to bottom. For 5 the stored
        // 96 by 64 is first turned to 64 by 96 and then flipped top to bottom; the other order
        // would give a different picture.
        QImage upright = (orientation & 4) ? stored.transformed(QTransform().rotate(90)) : stored;
        upright = upright.mirrored(orientation & 2, orientation & 1);
        QByteArray turned = encoded;
        // Only this byte differs between the eight files; the coded pixels stay the same.
        turned[value] = char(orientation);

        const QImage read = WaitFor(ReadImageAsync(MakeFile("album/turned.wdp", turned)));
        ASSERT_EQ(read.size(), upright.size());
        // Stretching puts each quarter of the picture onto the same quarter of the display,
        // whatever the proportions, so the same relative points serve both comparisons.
        ASSERT_TRUE(TryRender(turned, {Display, Stretch}));
        const QImage rendered = DecodeImage(m_fitted.ReadAll(), Display);
        ASSERT_EQ(rendered.size(), Display);
        for (const QPointF at : quarters) {
            EXPECT_THAT(ColorAt(read, at.x(), at.y()), IsAbout(ColorAt(upright, at.x(), at.y())));
            EXPECT_THAT(ColorAt(rendered, at.x(), at.y()), IsAbout(ColorAt(upright, at.x(), at.y())));
        }
    }
    EXPECT_THAT(m_reports.ErrorCodes(), IsEmpty());
}

TEST_F(ImagingHelperTest, FitsAJpegXrPictureInItsOwnCodec)
{
    // No Qt plug-in reads JPEG XR, so the results are read back through Solvane's own decoder.
    const QByteArray source = EncodeImage(DrawQuarters({640, 320}), ImageCodec::JpegXr);
    // The size reported is the picture's own, not the display's size that the check was given.
    EXPECT_EQ(WaitFor(CheckPictureAsync(MakeFile("album/photo.wdp", source), Display)).Size, QSize(640, 320));

    const auto fitted = [&](const PictureOptimizeOptions& options) {
        EXPECT_TRUE(TryRender(source, options));
        const QByteArray content = m_fitted.ReadAll();
        const QImage picture = DecodeImage(content, Display);
        EXPECT_EQ(picture.size(), Display);
        // Holds for the fitted case too: 640 by 320 becomes 320 by 160, which leaves bands of only
        // 10 rows above and below.
        EXPECT_THAT(picture, HasQuarters());
        return ReadPictureInfo(content).Codec;
    };
    // Without bands or text the picture stays in JPEG XR; each of the two next cases draws
    // something and so ends as JPEG.
    EXPECT_EQ(fitted({Display}), ImageCodec::JpegXr);
    EXPECT_EQ(fitted({Display, Fit}), ImageCodec::Jpeg);
    EXPECT_EQ(fitted({.Size = Display, .TextOverlay = Caption}), ImageCodec::Jpeg);
    EXPECT_THAT(m_reports.ErrorCodes(), IsEmpty());
}

TEST_F(ImagingHelperTest, ReportsADamagedJpegXrPictureAsAnyOther)
{
    const QByteArray whole = EncodeImage(DrawQuarters({640, 320}), ImageCodec::JpegXr);
    EXPECT_FALSE(TryRender(whole.left(whole.size() / 2), {Display}));
    EXPECT_FALSE(TryRender(HostileJpegXr(), {Display}));
    // One report for the cut file and one for the hostile one, under the code that other damaged
    // pictures get.
    EXPECT_THAT(m_reports.ErrorCodes(), ElementsAre("IHP001", "IHP001"));
    // A sound picture still works afterwards, so the two failures left nothing behind that hinders
    // the next decode.
    EXPECT_TRUE(TryRender(whole, {Display}));
}

TEST_F(ImagingHelperTest, KeepsThePicturesDensityUntilItDrawsOnIt)
{
    const auto densityAfter = [&](const QByteArray& source, const PictureOptimizeOptions& options) {
        const QImage fitted = Render(source, options);
        // Qt counts dots per metre and an inch is 0.0254 metres: 11811 * 0.0254 = 299.9994, which
        // rounds to 300.
        return QSize(qRound(fitted.dotsPerMeterX() * 0.0254), qRound(fitted.dotsPerMeterY() * 0.0254));
    };
    QImage picture = DrawQuarters({640, 480});
    picture.setDotsPerMeterX(11811); // 300 an inch
    picture.setDotsPerMeterY(11811);
    const QByteArray print = Encode(picture);
    EXPECT_EQ(densityAfter(print, {Display}), QSize(300, 300));
    // Bands or a caption turn the result into a drawing of its own, which gets 96 dots an inch
    // instead of the source's 300.
    EXPECT_EQ(densityAfter(print, {Display, Fit}), QSize(96, 96));
    EXPECT_EQ(densityAfter(print, {.Size = Display, .TextOverlay = Caption}), QSize(96, 96));

    // The JFIF segment's unit (inches), then its horizontal and vertical density.
    const QByteArray oneSided = QByteArray(print).replace(13, 5, QByteArray::fromHex("01 0000 0048"));
    // The horizontal density is now 0 and the vertical one 0x48 = 72. The missing side takes the
    // value of the other.
    EXPECT_EQ(densityAfter(oneSided, {Display}), QSize(72, 72));
}

TEST_F(ImagingHelperTest, KeepsTransparencyOrShowsTheFillColourThroughIt)
{
    const QByteArray veil = Encode(DrawPlain({100, 100}, QColor(255, 0, 0, 128)), "png");
    // Filling draws no background, so the alpha of 128 has to survive in the file.
    EXPECT_THAT(ColorAt(Render(veil, {Display})), IsAbout(QColor(255, 0, 0, 128)));
    // Fitting draws on the fill colour. Red at 128 / 255 over blue leaves about 128 red and 127
    // blue.
    EXPECT_THAT(ColorAt(Render(veil, {Display, Fit, Qt::blue})), IsAbout(QColor(128, 0, 127)));
}

TEST_F(ImagingHelperTest, LeavesTheDestinationAloneWhenItFails)
{
    const QImage picture = DrawQuarters({640, 480});
    const QByteArray jpeg = Encode(picture);
    const struct {
        QByteArray Source;
        Data::PictureFitOption PictureFit;
        const char* Message;
    } cases[] = {
        {jpeg, Tile, "FitOption = Tile"},
        {jpeg, Span, "FitOption = Span"},
        {jpeg, Data::PictureFitOption(9), "pictureFit"},
        {Encode(picture.scaled(32, 32), "ico"), Fill, "Unknown Codec (ico)"},
        {"<html>", Fill, "not a picture"},
        {jpeg.left(jpeg.size() / 2), Fill, "Bad JPEG"},
    };
    // Each row has its own list of reports, and the last row's report is looked at once more after
    // the loop.
    for (const auto& row : cases) {
        m_reports.Clear();
        // The text is the last step, which a failed fit never reaches.
        EXPECT_FALSE(
            TryRender(row.Source, {Display, row.PictureFit, Qt::black, {{.TextToIncrust = "Lake", .FontSize = 0}}}));
        // The font size of 0 would bring IHP004 if the text were reached, so a lone IHP001 proves
        // that it was not.
        ASSERT_THAT(m_reports.ErrorCodes(), ElementsAre("IHP001"));
        EXPECT_THAT(m_reports.Errors()[0].Message.toStdString(), testing::HasSubstr(row.Message));
    }
    // Comes from the last row, the half JPEG with Fill: 640 by 480 scales to 320 by 240, and the
    // crop of 180 rows starts at (240 - 180) / 2 = 30.
    const Properties report = m_reports.LastError("IHP001");
    EXPECT_EQ(report.Get("Source.FileName"), "source.jpg");
    EXPECT_EQ(report.Get("Bounds.Heigt"), "180");
    EXPECT_EQ(report.Get("Bounds.Y"), "30");
    EXPECT_EQ(report.Get("PictureFit"), "Fill");

    m_reports.Clear();
    const int printed = PrintedErrorCount();
    EXPECT_FALSE(TryRender({}, {Display}));
    EXPECT_THAT(m_reports.ErrorCodes(), IsEmpty());
    // An empty file is nothing to report, but the run that fails on it says why.
    EXPECT_EQ(PrintedErrorCount(), printed + 1);
    // After all the failed runs above, the destination still holds the text that it was given at
    // the start.
    EXPECT_EQ(m_fitted.ReadAll(), "the last wallpaper");
    // Hidden files are listed as well, so a temporary file left beside the destination would show
    // up.
    EXPECT_THAT(QDir(m_fitted.Parent().Path()).entryList(QDir::Files | QDir::Hidden), ElementsAre("fitted.jpg"));

    // Here the destination's folder does not exist. That too ends in a false result and a report,
    // not in an exception.
    EXPECT_FALSE(WaitFor(CreateThumbnailAsync(Home().FolderNamed("gone"), MakeFile("a.jpg", jpeg), "b.jpg", Display)));
    EXPECT_THAT(m_reports.ErrorCodes(), ElementsAre("IHP001"));
}

TEST_F(ImagingHelperTest, KeepsTheStageBeforeAFailedLetterboxOrOverlay)
{
    // A display too large to letterbox for; the text, drawn last, needs the picture at the display's size too.
    constexpr QSize Huge(20000, 20000);
    // A font size of 0 makes the drawing of the text fail before the text has a position.
    const PictureTextOverlayOptions unsized{.TextToIncrust = "Lake", .FontSize = 0};
    const struct {
        PictureOptimizeOptions Options;
        // The size of the last stage that worked: the display's size once the fit is done, or the
        // picture's own 160 by 100 if the letterbox failed.
        QSize Kept;
        std::vector<const char*> Reports;
        // Whether the text had its position when it failed. The report holds the point only then.
        bool IsPlaced = false;
    } cases[] = {
        {{Huge, Center}, {160, 100}, {"IHP003"}},
        {{.Size = Display, .TextOverlay = unsized}, Display, {"IHP004"}},
        {{Huge, Center, Qt::black, unsized}, {160, 100}, {"IHP003", "IHP004"}},
        {{Huge, Center, Qt::black, Caption}, {160, 100}, {"IHP003", "IHP004"}, true},
    };
    const QByteArray jpeg = Encode(DrawQuarters({160, 100}));
    for (const auto& row : cases) {
        SCOPED_TRACE(Format("{0} wide, font size {1}", row.Options.Size.width(),
                            row.Options.TextOverlay ? row.Options.TextOverlay->FontSize : -1)
                         .toStdString());
        m_reports.Clear();
        // Render() expects success, so a failed letterbox or caption costs only that stage: the
        // call still returns true, and the report is the only sign.
        const QImage kept = Render(jpeg, row.Options);
        EXPECT_EQ(kept.size(), row.Kept);
        EXPECT_THAT(kept, HasQuarters());
        EXPECT_THAT(m_reports.ErrorCodes(), testing::ElementsAreArray(row.Reports));
        // A row without text has no IHP004 report to look into.
        if (!row.Options.TextOverlay)
            continue;
        const Properties report = m_reports.LastError("IHP004");
        EXPECT_EQ(report.Get("PictureSize.IsEmpty"), "False");
        // The report gives the size that the text was meant for, the display's, even where the
        // kept picture is only 160 by 100.
        EXPECT_EQ(report.Get("PictureSize.Width"), QString::number(row.Options.Size.width()));
        EXPECT_EQ(report.Get("PictureSize.Height"), QString::number(row.Options.Size.height()));
        EXPECT_EQ(report.Get("PointToDraw.X").isEmpty(), !row.IsPlaced);
        EXPECT_EQ(report.Get("PointToDraw.Y").isEmpty(), !row.IsPlaced);
    }
}

TEST_F(ImagingHelperTest, FitsAHundredMegapixels)
{
    // 12000 * 8400 is 100.8 million pixels. Grayscale needs one byte for each, so the test's own
    // bitmap stays near 100 MB.
    QImage huge(12000, 8400, QImage::Format_Grayscale8);
    huge.fill(Qt::white);
    const QImage fitted = Render(Encode(huge), {{1920, 1080}});
    EXPECT_EQ(fitted.size(), QSize(1920, 1080));
    // The far corner is looked at because rows missing at the end would show there first.
    EXPECT_THAT(ColorAt(fitted, 1, 1), IsAbout(Qt::white));
}

TEST_F(ImagingHelperTest, WritesAFittedJpegAsWholeAsWhenItIsFittedWhole)
{
    // A fill that keeps the middle of a picture larger than the display: what a slideshow mostly does. The caption
    // crosses from one band of rows to the next.
    const QByteArray jpeg = Encode(DrawQuarters({1000, 900}));
    const PictureInfo properties = ReadPictureInfo(jpeg);
    // Filled, 1000 by 900 scales to 320 by 288, and the display keeps 180 of those rows from the
    // middle.
    const FitTransform transform = TransformFor(properties, Display, Fill, false);
    for (const auto& caption : {std::optional<PictureTextOverlayOptions>(), std::optional(Caption)}) {
        SCOPED_TRACE(caption ? "with a caption" : "without");
        // Builds the reference step by step in one piece: decode only the window that is kept,
        // crop, draw the caption, encode. The rendering must arrive at the same bytes.
        QImage fitted = transform.Apply(DecodeImagePart(jpeg, transform.ScaledSize, QImage::Format_RGB888,
                                                        transform.ScaledSize, transform.StoredWindow()));
        if (caption) {
            DrawText(fitted, *caption);
            // The density is part of a JPEG's bytes, so the captioned reference needs the same
            // value as the fit writes.
            SetDrawingDensity(fitted);
        }
        ASSERT_TRUE(TryRender(jpeg, {.Size = Display, .Fit = Fill, .TextOverlay = caption}));
        EXPECT_EQ(m_fitted.ReadAll(), EncodeImage(fitted, ImageCodec::Jpeg));
    }
    // The loop's last run had the caption, so the middle must be white. Equal bytes alone would
    // also come from two files without text.
    EXPECT_THAT(ColorAt(ReadPicture(m_fitted)), IsAbout(Qt::white));
}

/// What the shared decode holds for the cutout, decoding it if it does not.
BitmapPart Shared(const File& file, Cutout cutout)
{
    // The callback is asked which cutout to decode and ignores the picture's properties, because
    // the caller has settled it. The answer may be larger than the cutout, when a decode that
    // covers it is already held.
    return DecodeShared(file, [&](const PictureInfo&) { return cutout; }).Pixels;
}

/// The cutout that the fit keeps at the display's size.
Cutout FitCutout(const File& file, Data::PictureFitOption fit)
{
    const auto transform = TransformFor(ReadPictureInfo(ReadPictureFile(file)), Display, fit, false);
    // The window is in the stored picture's coordinates, as the decoder needs it, not in the
    // upright ones.
    return {transform.ScaledSize, transform.StoredWindow()};
}

TEST_F(ImagingHelperTest, ChecksEveryPixelAndSharesThatDecode)
{
    const QByteArray jpeg = Encode(DrawQuarters({1280, 720}));
    for (const std::optional fit : {std::optional<Data::PictureFitOption>(), std::optional(Fill)}) {
        // What is cut off lies below what the fill keeps of a taller picture.
        const QByteArray tall = Encode(DrawQuarters({1280, 1280}));
        // Filled, the 1280 square scales to 320 by 320 and keeps rows 70 to 249. The 100 bytes
        // missing at the end belong to rows below that, and the check must still find the damage.
        EXPECT_THROW(WaitFor(CheckPictureAsync(MakeFile("cut.jpg", tall.chopped(100)), Display, fit)), FormatError);
        EXPECT_THROW(WaitFor(CheckPictureAsync(MakeFile("empty.jpg", ""), Display, fit)), FormatError);
        // A file that is not there is an error of the file system, kept apart from a file whose
        // content is bad.
        EXPECT_THROW(WaitFor(CheckPictureAsync(Home().FileNamed("missing.jpg"), Display, fit)), FileSystemException);
    }

    const File draft = MakeFile("album/.photo.jpg", jpeg);
    WaitFor(CheckPictureAsync(draft, Display));
    // The picture is checked under its draft name and then moved. The decode has to follow it to
    // the new name, or the first fit would decode again.
    const File photo = MoveFile(draft, draft.Parent().FileNamed("photo.jpg"), IfExists::Replace);
    // A request for 1 by 1 is met by any decode of the file that is held, so this returns what the
    // check left, without asking for a larger one.
    const BitmapPart checked = Shared(photo, {{1, 1}});
    EXPECT_EQ(checked.WholeSize, Display);
    EXPECT_EQ(checked.Covered(), QRect(QPoint(), Display));
    const Folder folder = photo.Parent();
    EXPECT_TRUE(WaitFor(CreateThumbnailAsync(folder, photo, "fitted.jpg", {Display}, {})));
    EXPECT_TRUE(WaitFor(CreateThumbnailAsync(folder, photo, "thumbnail.jpg", {64, 64})));
    // A QImage made anew has another cache key, so an equal key proves that neither of the two
    // fits replaced the decode.
    EXPECT_EQ(Shared(photo, {{1, 1}}).Bitmap.cacheKey(), checked.Bitmap.cacheKey());

    // More than the 320 by 180 that is held, so this needs a decode of its own.
    EXPECT_EQ(Shared(photo, {{640, 360}}).WholeSize, QSize(640, 360));
    EXPECT_NE(Shared(MakeFile("copy.jpg", jpeg), {{640, 360}}).Bitmap.cacheKey(),
              Shared(photo, {{640, 360}}).Bitmap.cacheKey())
        << "Another file is another picture, whatever it holds";
    // The name stays the same but the content changes, so a decode found by name alone would still
    // show the quarters instead of cyan.
    WriteAtomically(photo, Encode(DrawPlain({1280, 720}, Qt::cyan)));
    const QImage other = Shared(photo, {{1, 1}}).Bitmap;
    EXPECT_THAT(ColorAt(other), IsAbout(Qt::cyan));
    // isDetached() becomes true when no other QImage shares the data, that is, when the cache has
    // let go of it.
    EXPECT_TRUE(Eventually([&] { return other.isDetached(); })) << "An idle process holds no picture";
}

TEST_F(ImagingHelperTest, ChecksForAFitOnlyWhatItKeeps)
{
    const File photo = MakeFile("album/photo.jpg", Encode(DrawQuarters({1280, 1280})));
    WaitFor(CheckPictureAsync(photo, Display, Fill));
    const BitmapPart checked = Shared(photo, FitCutout(photo, Fill));
    EXPECT_EQ(checked.WholeSize, QSize(320, 320));
    // Scaled, the picture has 320 rows, of which the fill keeps 180. The decode may hold a few
    // more than that, but not all.
    EXPECT_LT(checked.Bitmap.height(), 320);

    EXPECT_TRUE(WaitFor(CreateThumbnailAsync(photo.Parent(), photo, "filled.jpg", {Display, Fill}, {})));
    EXPECT_EQ(Shared(photo, FitCutout(photo, Fill)).Bitmap.cacheKey(), checked.Bitmap.cacheKey());
    // Fitted, the square becomes 180 by 180 with nothing cut off, which the decode of the fill's
    // middle rows cannot supply.
    EXPECT_TRUE(WaitFor(CreateThumbnailAsync(photo.Parent(), photo, "fitted.jpg", {Display, Fit}, {})));
    const BitmapPart fitted = Shared(photo, FitCutout(photo, Fit));
    EXPECT_EQ(fitted.Covered(), QRect(QPoint(), fitted.WholeSize)) << "A fit that keeps more decodes again";

    // A fit that draws nothing of its own, such as tiling, checks the whole picture.
    EXPECT_NO_THROW(
        WaitFor(CheckPictureAsync(MakeFile("album/tiled.jpg", Encode(DrawQuarters({1280, 1280}))), Display, Tile)));
}

TEST_F(ImagingHelperTest, SharesOfACutDecodeOnlyThePixelsThatItWasAskedFor)
{
    // Colour that changes from pixel to pixel shows where subsampled colour was smoothed as an edge.
    QImage noise({301, 203}, QImage::Format_RGB32);
    // From one pixel to the next in a row red changes by 97, green by 53 and blue by 211, modulo
    // 256, so no two neighbours are alike.
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 97 + y * 31) % 256, (x * 53) % 256, (x * 211 + y * 7) % 256));
    }
    const QByteArray jpeg = Encode(noise);
    const File photo = MakeFile("album/photo.jpg", jpeg);
    const QImage whole = DecodeImage(jpeg, noise.size(), QImage::Format_RGB888);
    const BitmapPart cut = Shared(photo, {noise.size(), {100, 0, 50, 203}});
    // If the cut decode held the full width of 301, the windows below would prove nothing.
    ASSERT_LT(cut.Bitmap.width(), 301);

    // Each window lies within what the cut decode covers, and reaches past what it was asked for.
    for (const QRect window : {cut.Covered(), QRect(cut.Covered().left(), 0, 60, 203), QRect(120, 0, 45, 203)}) {
        SCOPED_TRACE(testing::Message() << window.x() << "+" << window.width());
        const Cutout wider{noise.size(), window};
        // The decode of the whole picture is the reference. Pixels at the cut's edge whose colour
        // lacked its true neighbours would make the two differ, so they must not be handed out as
        // good ones.
        EXPECT_TRUE(Resample(Shared(photo, wider), wider.ScaledSize, wider.Window)
                    == Resample(whole, wider.ScaledSize, wider.Window));
        // The wider request may have put its own decode in place of the cut one. Asking for the
        // cut again gives the next window the same start.
        Shared(photo, {noise.size(), {100, 0, 50, 203}});
    }
}

TEST_F(ImagingHelperTest, EncodesABitmapForSharing)
{
    const QImage whole = QImage::fromData(WaitFor(EncodeFullSizeAsync(DrawQuarters(Display))), "jpeg");
    EXPECT_EQ(whole.size(), Display);
    EXPECT_THAT(whole, HasQuarters());
    const QImage thumbnail = QImage::fromData(WaitFor(CreateThumbnailAsync(DrawQuarters(Display))), "jpeg");
    // The thumbnail is square although the bitmap is 320 by 180. The quarters still meet in its
    // middle, so the sides are cut evenly.
    EXPECT_EQ(thumbnail.size(), QSize(100, 100));
    EXPECT_THAT(thumbnail, HasQuarters());
    // A null bitmap is the caller's mistake and throws, unlike a bad file given to the other
    // overload, which returns false.
    EXPECT_THROW(WaitFor(CreateThumbnailAsync(QImage())), InvalidArgument);
}

TEST_F(ImagingHelperTest, LoadsAPictureFromTheNetwork)
{
    TestServer server;
    const QByteArray jpeg = Encode(DrawQuarters({200, 200}));
    server.Route("/whole", TestResponse::Jpeg(jpeg));
    // Without its last 200 bytes the answer still begins like a JPEG, so the damage shows only in
    // decoding.
    server.Route("/broken", TestResponse::Jpeg(jpeg.chopped(200)));
    server.Route("/moved", TestResponse{.Status = 302, .Headers = {{"Location", "/whole"}}});
    const auto load = [&](const char* path, QSize size, bool resize = false) {
        return WaitFor(LoadImageAsync(server.Url(path), size, resize, Core::NetworkConstraint::Default));
    };

    // Without resizing the picture keeps the size that the server sent, whatever size was asked
    // for.
    EXPECT_EQ(load("/whole", Display).size(), QSize(200, 200));
    const QImage resized = load("/whole", Display, true);
    EXPECT_EQ(resized.size(), Display);
    EXPECT_THAT(resized, HasQuarters());

    EXPECT_TRUE(load("/large", {3840, 2160}).isNull());
    // A large size gets a single attempt, and its absence is not reported.
    EXPECT_EQ(server.Requests("/large").size(), 1U);
    // The redirect leads to a picture that would load, so a null image shows that it was not
    // followed.
    EXPECT_TRUE(load("/moved", Display).isNull());
    EXPECT_THAT(m_reports.ErrorCodes(), IsEmpty());

    // A 404 is the server's last word on that picture, and no further attempt asks again.
    EXPECT_TRUE(load("/missing", Display).isNull());
    EXPECT_EQ(server.Requests("/missing").size(), 1U);
    EXPECT_TRUE(load("/broken", Display).isNull());
    // In the order of the calls: IHP005 for the missing picture, IHP002 for the one that does not
    // decode.
    EXPECT_THAT(m_reports.ErrorCodes(), ElementsAre("IHP005", "IHP002"));
    EXPECT_EQ(m_reports.LastError("IHP002").Get("Size"), "320x180");
}

TEST_F(ImagingHelperTest, SaysWhetherAnotherSizeMightCome)
{
    TestServer server;
    server.Route("/moved", TestResponse{.Status = 302, .Headers = {{"Location", "/elsewhere"}}});
    server.Route("/down", TestResponse{.Status = 503});
    // Sent as a JPEG but holding a page, as a network that asks for a sign-in may answer.
    server.Route("/page", TestResponse::Jpeg("<html>Please sign in.</html>"));
    QTcpServer closed;
    // Listening takes a free port and closing gives it up again, which yields an address where the
    // connection is refused.
    closed.listen(QHostAddress::LocalHost);
    const QUrl refused(Format("https://127.0.0.1:{0}/", closed.serverPort()));
    closed.close();

    // True only where the server itself says that this address has no picture, by a 404 or a
    // redirect. An overloaded server, a page in place of the picture or a refused connection says
    // nothing about the size, so asking for another one would not help.
    const std::pair<QUrl, bool> rows[] = {
        {server.Url("/missing"), true},
        {server.Url("/moved"), true},
        {server.Url("/down"), false},
        {server.Url("/page"), false},
        {refused, false},
    };
    for (const auto& [address, isSizeMissing] : rows) {
        // A large size has one attempt.
        const auto loaded =
            WaitFor(LoadImageOfSizeAsync(address, {3840, 2160}, false, Core::NetworkConstraint::Default));
        EXPECT_TRUE(loaded.Image.isNull()) << address.toString().toStdString();
        EXPECT_EQ(loaded.IsSizeMissing, isSizeMissing) << address.toString().toStdString();
    }
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
