/*
 * Exercises decoding, encoding, resampling and blurring of pictures, mostly by reaching one result
 * along two paths and comparing the pixels. Pictures are drawn in memory, encoded, sometimes cut
 * or patched at known bytes, and decoded again whole, in part or from a file. Noise serves where a
 * single misplaced pixel must show, and plain or quartered pictures where lossy coding calls for a
 * tolerant match. Tests that depend on the process environment run their work in a child process,
 * through roles registered as constants at namespace scope.
 */
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Blur.h"
#include "platform/graphics/Codecs.h"
#include "platform/graphics/ExifOrientation.h"
#include "platform/graphics/Jpeg.h"
#include "platform/graphics/Resample.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/TestPictures.h"
#include "tests/support/Testing.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Platform;

QImage DrawNoise(QSize size)
{
    // The fixed seed gives the same pixels on every call, so separate runs compare alike. Rows of
    // 32-bit pixels have no padding, which lets the whole buffer be filled as one array, and the
    // alpha byte is forced to 0xFF as Format_RGB32 expects.
    QImage picture(size, QImage::Format_RGB32);
    QRandomGenerator random(1);
    std::generate_n(reinterpret_cast<QRgb*>(picture.bits()), picture.sizeInBytes() / 4,
                    [&] { return random.generate() | 0xFF000000; });
    return picture;
}

// The callback runs after the writer is made and before it writes, the only time at which options
// such as progressive scans or a transformation can still take effect.
QByteArray EncodeWith(const QImage& picture, const char* format, const std::function<void(QImageWriter&)>& setUp)
{
    QBuffer buffer;
    QImageWriter writer(&buffer, format);
    setUp(writer);
    EXPECT_TRUE(writer.write(picture));
    return buffer.data();
}

QByteArray EncodeProgressive(const QImage& picture)
{
    return EncodeWith(picture, "jpeg", [](QImageWriter& writer) { writer.setProgressiveScanWrite(true); });
}

/// One red pixel.
const QByteArray Gif =
    QByteArray::fromHex("474946383961 0100 0100 800000 ff0000 000000 2c 0000 0000 0100 0100 00 02 024401 00 3b");

TEST(Codecs, RefuseWhatIsCutShortOrDamaged)
{
    const QImage noise = DrawNoise({120, 80});
    const QByteArray jpeg = Encode(noise);
    const QByteArray progressive = EncodeProgressive(noise);
    for (const QByteArray& whole :
         {jpeg, progressive, Encode(noise, "png"), Encode(noise, "bmp"), Encode(noise, "tiff"), Gif}) {
        // The first four bytes in hexadecimal tell the formats apart in a failure message.
        SCOPED_TRACE(whole.left(4).toHex().toStdString());
        EXPECT_FALSE(DecodeImage(whole, {1, 1}).isNull());
        // Zero percent is the empty file, and 99 percent tests the very end: of the 35 bytes of
        // the GIF, 35 * 99 / 100 keeps 34, so only the last is lost.
        for (const int percent : {0, 1, 50, 90, 99}) {
            const QByteArray cut = whole.left(whole.size() * percent / 100);
            EXPECT_THROW(DecodeImage(cut, {1, 1}), FormatError) << percent;
            // Where only the top is wanted, the rest is still read.
            EXPECT_THROW(DecodeImagePart(cut, {120, 80}, QImage::Format_RGB888, {120, 80}, {0, 0, 30, 10}), FormatError)
                << percent;
            // A JPEG file is read a piece at a time as it is decoded, and fails alike.
            EXPECT_THROW(PictureFileDecoder(MakeFile("cut", cut)).DecodePart({1, 1}, QImage::Format_RGB32, {}, {}),
                         FormatError)
                << percent;
        }
    }

    // An end-of-image marker after half of the data makes the file end properly, so the missing
    // rows themselves have to be noticed.
    EXPECT_THROW(DecodeImage(jpeg.left(jpeg.size() / 2) + "\xFF\xD9", {1, 1}), FormatError);
    // The cut falls exactly on the last Huffman table marker, so what remains stops between
    // segments and not in the middle of one. Only the later part of the progressive data is
    // missing.
    EXPECT_THROW(DecodeImage(progressive.left(progressive.lastIndexOf("\xFF\xC4")), {1, 1}), FormatError);
    EXPECT_THROW(DecodeImage("<html>Please sign in</html>", {1, 1}), FormatError);
}

/// Decodes each codec that Qt runs twice, as a program would, with a line on standard error between.
const ChildRole ModulelessDecoder("moduleless-decoder", [](const QStringList&) {
    // PNG comes round again after TIFF, so a codec is also used once another has run in the same
    // process.
    const QImage noise = DrawNoise({40, 20});
    for (const char* format : {"png", "tiff", "png"}) {
        if (DecodeImage(Encode(noise, format), {1, 1}).size() != noise.size())
            throw Exception(format);
    }
    qWarning("decoded");
    ChildRole::Say("done");
});

TEST(Codecs, DecodeWithoutTheModuleOfLibraries)
{
    // The module holds libtiff's message handlers alone: without it, libtiff prints for itself, and no picture fails.
    const QByteArray preload = qgetenv("LD_PRELOAD");
    // The dynamic loader reads LD_PRELOAD when a program starts, so this process is unaffected and
    // only the child sees the change. The old value is put back once the child is made, before
    // anything can fail and leave it changed for later tests.
    qputenv("LD_PRELOAD", preload + ' ' + SOLVANE_MISSING_MODULE);
    ChildProcess child(ModulelessDecoder);
    qputenv("LD_PRELOAD", preload);
    EXPECT_EQ(child.WaitForExit(), 0) << qPrintable(child.Errors());
    EXPECT_EQ(child.Output(), "done\n");
    // Standard error may hold other lines too, so the warning is searched for and not compared
    // whole.
    EXPECT_THAT(child.Errors().toStdString(), testing::HasSubstr("decoded"));
}

TEST(Codecs, AcceptAJpegWithAllItsPixelsHoweverItEnds)
{
    // Chopping two bytes removes just the end-of-image marker, and the second case adds bytes
    // after it. Neither takes away any pixels, unlike the cuts that must be refused.
    const QByteArray jpeg = Encode(DrawQuarters({64, 64}));
    EXPECT_THAT(DecodeImage(jpeg.chopped(2), {64, 64}), HasQuarters());
    EXPECT_THAT(DecodeImage(jpeg + "a phone's video clip", {64, 64}), HasQuarters());
    // Wide enough that a second decoder makes the top rows, and short enough that it reads to the end of the data.
    const QByteArray wide = Encode(DrawQuarters({22'000, 48})).chopped(2);
    EXPECT_THAT(DecodeImage(wide, {22'000, 48}), HasQuarters());
    EXPECT_THAT(
        PictureFileDecoder(MakeFile("wide", wide)).DecodePart({22'000, 48}, QImage::Format_RGB32, {}, {}).Bitmap,
        HasQuarters());
}

TEST(Codecs, DecodeAFileAsItsContent)
{
    // Large enough to take the file decoder several reads.
    const QImage noise = DrawNoise({900, 700});
    const QByteArray jpeg = Encode(noise);
    // Comments that the decoder skips, the second across the end of the first read and full of what looks like markers.
    const auto comment = [](const QByteArray& text) {
        // The length field of a JPEG segment is big-endian and counts its own two bytes but not
        // the marker. For 60,000 bytes of text it is 60,002, written as EA 62.
        const int length = int(text.size()) + 2;
        return QByteArray("\xFF\xFE") + char(length >> 8) + char(length & 0xFF) + text;
    };
    // The comments go directly behind the two-byte start marker. The first fills bytes 2 to 60,005
    // and the second bytes 60,006 to 70,009, so a decoder that scanned for markers without
    // following the lengths would stumble over the FF bytes.
    const QByteArray commented =
        jpeg.left(2) + comment(QByteArray(60'000, 'a')) + comment(QByteArray("\xFF\x67").repeated(5'000)) + jpeg.mid(2);
    for (const QByteArray& content : {jpeg, commented, EncodeProgressive(noise), Encode(noise, "png"), Gif}) {
        SCOPED_TRACE(content.left(4).toHex().toStdString());
        PictureFileDecoder decoder(MakeFile("picture", content));
        EXPECT_EQ(decoder.Properties().Size, ReadPictureInfo(content).Size);
        EXPECT_EQ(decoder.Properties().Codec, ReadPictureInfo(content).Codec);
        // The file decoder must choose the same scale and cover the same area as the decoder in
        // memory, which serves as the reference. For the noise, 450x350 is exactly half of the
        // picture, while the one-pixel GIF is enlarged by the same request.
        const BitmapPart part = decoder.DecodePart({300, 200}, QImage::Format_RGB888, {450, 350}, {100, 50, 300, 200});
        const BitmapPart expected =
            DecodeImagePart(content, {300, 200}, QImage::Format_RGB888, {450, 350}, {100, 50, 300, 200});
        EXPECT_TRUE(part.Bitmap == expected.Bitmap);
        EXPECT_EQ(part.Covered(), expected.Covered());
    }
    // A file that can't be opened fails in the constructor, with another exception than damaged
    // content gives.
    EXPECT_THROW(PictureFileDecoder(Home().FileNamed("missing.jpg")), FileSystemException);
}

TEST(Codecs, DecodeAJpegAtTheSmallestScaleThatCovers)
{
    const QByteArray jpeg = Encode(DrawQuarters({800, 400}));
    // JPEG decoding can shrink by eighths, and both sides must reach the size asked for. Three
    // eighths of 800x400 is 300x150, which covers 300x10, but a height of 151 needs four eighths,
    // 400x200. Beyond the full size nothing is enlarged.
    EXPECT_EQ(DecodeImage(jpeg, {300, 10}).size(), QSize(300, 150));
    EXPECT_EQ(DecodeImage(jpeg, {300, 151}).size(), QSize(400, 200));
    EXPECT_EQ(DecodeImage(jpeg, {5000, 5000}).size(), QSize(800, 400));
}

TEST(Codecs, DecodeOfAPartHasTheWholesPixelsWhereResamplingReads)
{
    const QImage noise = DrawNoise({301, 203});
    const QImage grey = noise.convertToFormat(QImage::Format_Grayscale8);
    // The windows touch the edges, lie inside or hold a single pixel, at reduced, equal and
    // enlarged sizes. Only the last takes in the whole picture, so it alone must leave nothing
    // out.
    const struct {
        QSize Scaled;
        QRect Window;
        bool IsCut;
    } cases[] = {
        {{301, 203}, {0, 40, 301, 120}, true}, {{301, 203}, {77, 0, 150, 203}, true},
        {{301, 203}, {150, 101, 1, 1}, true},  {{150, 101}, {10, 20, 130, 61}, true},
        {{40, 27}, {5, 3, 30, 20}, true},      {{600, 406}, {290, 0, 310, 406}, true},
        {{1000, 203}, {0, 0, 1000, 50}, true}, {{301, 203}, {0, 0, 301, 203}, false},
    };
    for (const QByteArray& jpeg : {Encode(noise), EncodeProgressive(noise), Encode(grey)}) {
        for (const auto& row : cases) {
            SCOPED_TRACE(testing::Message() << row.Scaled.width() << "x" << row.Scaled.height() << " " << row.Window.x()
                                            << "," << row.Window.y());
            // Where the result is larger than the picture, the decoder is asked for no more than
            // the picture has: 1000x203 becomes 301x203, and resampling does the enlarging.
            const QSize atLeast = row.Scaled.boundedTo(noise.size());
            const BitmapPart part = DecodeImagePart(jpeg, atLeast, QImage::Format_RGB888, row.Scaled, row.Window);
            const QImage whole = DecodeImage(jpeg, atLeast, QImage::Format_RGB888);
            EXPECT_EQ(part.WholeSize, whole.size());
            // Resampling reads source pixels around the window as well, so the decoded part has to
            // reach at least that far.
            EXPECT_TRUE(part.Covered().contains(ResampledRegion(whole.size(), row.Scaled, row.Window)));
            // This shows that a part really was decoded where one should be. Without it, a decoder
            // that returned the whole picture each time would pass the pixel comparison.
            EXPECT_EQ(part.Covered() != whole.rect(), row.IsCut);
            EXPECT_TRUE(Resample(part, row.Scaled, row.Window) == Resample(whole, row.Scaled, row.Window));
        }
    }
}

TEST(Codecs, DecodeALargeJpegInTwoPartsAsInOne)
{
    // Large enough that a second decoder makes the top of the rows, while bands of a few rows are made by one alone.
    const QImage noise = DrawNoise({2400, 1440});
    const QSize size = noise.size();
    // Three quarters is six eighths, a scale that a JPEG decoder reaches exactly: 1800x1080, which
    // the check of WholeSize relies on.
    const QSize scaled = size * 3 / 4;
    const struct {
        QImage::Format Format;
        QSize Scaled;
        QRect Window;
    } cases[] = {
        {QImage::Format_RGB888, size, {}},
        {QImage::Format_RGB888, size, {150, 0, 1900, 1440}},
        {QImage::Format_RGB888, scaled, {}},
        {QImage::Format_RGB32, scaled, {0, 300, 1800, 700}},
    };
    for (const QByteArray& jpeg : {Encode(noise), Encode(noise.convertToFormat(QImage::Format_Grayscale8))}) {
        for (const auto& row : cases) {
            SCOPED_TRACE(testing::Message() << row.Format << " " << row.Scaled.width() << " " << row.Window.y());
            const BitmapPart whole = DecodeImagePart(jpeg, row.Scaled, row.Format, row.Scaled, row.Window);
            ASSERT_EQ(whole.WholeSize, row.Scaled);
            EXPECT_TRUE(PictureFileDecoder(MakeFile("large", jpeg))
                            .DecodePart(row.Scaled, row.Format, row.Scaled, row.Window)
                            .Bitmap
                        == whole.Bitmap);
            // An empty window stands for the whole picture, so the bands then run over all of it.
            const QRect shown = row.Window.isEmpty() ? QRect({}, row.Scaled) : row.Window;
            for (int top = shown.top(); top <= shown.bottom(); top += 400) {
                // Bands start every 400 rows and the last is clipped to what is shown: 1440 rows
                // give three of 400 and one of 240.
                const QRect band = QRect(shown.left(), top, shown.width(), 400) & shown;
                const BitmapPart alone = DecodeImagePart(jpeg, row.Scaled, row.Format, row.Scaled, band);
                // A part may cover more than was asked for, and the two parts differ in how much.
                // They are compared over their common area, and subtracting each Origin turns
                // picture coordinates into those of its own bitmap.
                const QRect shared = alone.Covered() & whole.Covered();
                ASSERT_TRUE(shared.contains(band)) << top;
                EXPECT_TRUE(alone.Bitmap.copy(shared.translated(-alone.Origin))
                            == whole.Bitmap.copy(shared.translated(-whole.Origin)))
                    << top;
            }
        }
        for (const int percent : {10, 50, 90, 99}) {
            // Whichever share of the rows the missing data belongs to, the failure must come out
            // as the same exception as with one decoder.
            const QByteArray shorter = jpeg.left(jpeg.size() * percent / 100);
            EXPECT_THROW(DecodeImage(shorter, size), FormatError) << percent;
            EXPECT_THROW(PictureFileDecoder(MakeFile("short", shorter)).DecodePart(size, QImage::Format_RGB32, {}, {}),
                         FormatError)
                << percent;
        }
    }
}

TEST(Codecs, DecodeGreyAndFourColourJpegs)
{
    const QImage grey = DrawPlain({16, 16}, Qt::gray).convertToFormat(QImage::Format_Grayscale8);
    EXPECT_THAT(ColorAt(DecodeImage(Encode(grey), {16, 16})), IsAbout(ColorAt(grey)));

    // No cyan, all magenta, half yellow and a quarter black.
    const QByteArray inks = QByteArray::fromBase64(
        "/9j/7gAOQWRvYmUAZAAAAAAA/9sAQwABAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEB"
        "AQEBAQEBAQEB/8AAFAgACAAIBEMRAE0RAFkRAEsRAP/EABcAAAMBAAAAAAAAAAAAAAAAAAQJCgv/xAAUEAEAAAAAAAAAAAAAAAAAAAAA"
        "/9oADgRDAE0AWQBLAAA/AL+Gf+HP4f/Z");
    // Each channel is 255 times what its ink and the black let through: red 255 * 1 * 0.75 = 191,
    // green 255 * 0 = 0, and blue 255 * 0.5 * 0.75, about 95.
    EXPECT_THAT(ColorAt(DecodeImage(inks, {8, 8})), IsAbout(QColor(191, 0, 95)));
}

TEST(Codecs, RefuseAPictureThatNeedsMoreThanAGigabyte)
{
    const QImage small = DrawPlain({8, 8}, Qt::red);
    const auto claimHugeSize = [](QByteArray jpeg, const char* frameMarker) {
        // In a frame header, the marker, the segment length and the sample precision take five
        // bytes, and height and width follow with two bytes each. 0x7530 is 30,000, so a tiny file
        // claims 900 million pixels.
        return jpeg.replace(jpeg.indexOf(frameMarker) + 5, 4, "\x75\x30\x75\x30"); // 30,000 each way
    };
    EXPECT_THROW(DecodeImage(claimHugeSize(Encode(small), "\xFF\xC0"), {30000, 30000}), PictureTooLargeException);
    // A progressive picture needs its coefficients kept for the whole frame until the last scan,
    // so asking for a tiny result does not make it fit.
    EXPECT_THROW(DecodeImage(claimHugeSize(EncodeProgressive(small), "\xFF\xC2"), {1, 1}), PictureTooLargeException);

    // At one bit a pixel this picture takes only some 36 MB, but its 289 million pixels need
    // 1,156,000,000 bytes at four bytes each. The limit therefore has to apply to the decoded size
    // and not to the stored one.
    QImage bilevel(17000, 17000, QImage::Format_Mono);
    bilevel.fill(0);
    EXPECT_THROW(DecodeImage(Encode(bilevel, "png"), {1, 1}), PictureTooLargeException);
}

TEST(Codecs, DecodeEveryKindOfPngAsQtReadsIt)
{
    QImage translucent = DrawQuarters({32, 16}).convertToFormat(QImage::Format_ARGB32);
    // One pixel is partly transparent and one fully, so alpha has to survive at more than its two
    // extremes.
    translucent.setPixelColor(3, 3, QColor(10, 200, 30, 77));
    translucent.setPixelColor(20, 3, Qt::transparent);
    const QImage pictures[] = {
        translucent,
        DrawQuarters({32, 16}).convertToFormat(QImage::Format_Indexed8),
        DrawQuarters({32, 16}).convertToFormat(QImage::Format_Grayscale16),
        DrawQuarters({32, 16}).convertToFormat(QImage::Format_RGBA64),
    };
    for (const QImage& picture : pictures) {
        SCOPED_TRACE(picture.format());
        const QByteArray png = Encode(picture, "png");
        // Qt's own reading, brought to the same kind of bitmap, is the reference, so the
        // comparison is exact.
        EXPECT_EQ(DecodeImage(png, {1, 1}), ToBitmap(QImage::fromData(png, "png")));
        EXPECT_EQ(ReadPictureInfo(png).Size, QSize(32, 16));
    }
}

TEST(Codecs, WritePngForGif)
{
    // The codec read from the GIF is passed on unchanged, and EncodeImage answers it with PNG.
    // Naming the format when reading back makes any other output fail.
    const QByteArray written = EncodeImage(DecodeImage(Gif, {1, 1}), ReadPictureInfo(Gif).Codec);
    EXPECT_EQ(ColorAt(QImage::fromData(written, "png")), QColor(Qt::red));
}

TEST(Codecs, TakeAMissingDensityFromTheOtherAxis)
{
    QByteArray jpeg = Encode(DrawPlain({8, 8}, Qt::red));
    // Seven bytes after the start of "JFIF", past the terminator and the two version bytes, come
    // the unit and the two densities. The patch sets dots per inch, 0 across and 0x48 = 72 down.
    jpeg.replace(jpeg.indexOf("JFIF") + 7, 5, QByteArray::fromHex("01 0000 0048"));
    const QImage written = QImage::fromData(EncodeImage(DecodeImage(jpeg, {8, 8}), ImageCodec::Jpeg));
    EXPECT_EQ(written.logicalDpiX(), 72);
    EXPECT_EQ(written.logicalDpiY(), 72);
}

TEST(Codecs, ReadTheOrientationOfATiff)
{
    // Each Qt transformation is paired with its Exif number. Qt's Rotate90 is 6, which
    // ExifOrientation calls Rotate270, so the two names of a turn must not be matched by their
    // degrees.
    const std::pair<QImageIOHandler::Transformation, int> cases[] = {
        {QImageIOHandler::TransformationMirror, 2},
        {QImageIOHandler::TransformationFlipAndRotate90, 5},
        {QImageIOHandler::TransformationRotate90, 6},
        {QImageIOHandler::TransformationMirrorAndRotate90, 7},
        {QImageIOHandler::TransformationRotate270, 8}};
    for (const auto& row : cases) {
        const QByteArray tiff = EncodeWith(DrawQuarters({40, 20}), "tiff",
                                           [&](QImageWriter& writer) { writer.setTransformation(row.first); });
        EXPECT_EQ(ReadPictureInfo(tiff).Orientation, ExifOrientation(row.second));
        // The orientation is reported but not applied: the stored size stays 40x20 even for
        // quarter turns, and the decoded pixels lie as they were drawn.
        EXPECT_EQ(ReadPictureInfo(tiff).StoredSize(), QSize(40, 20));
        EXPECT_THAT(DecodeImage(tiff, {}), HasQuarters());
    }
}

TEST(ExifOrientation, ReadsLittleEndianAndSurvivesDamage)
{
    const QByteArray start = QByteArray::fromHex("457869660000 49492a00");
    // The directory has two entries, and the orientation is the second, so the reader has to step
    // over another tag first. The data stops right after the two bytes of its value, 6.
    const QByteArray segment =
        start + QByteArray::fromHex("08000000 0200 0f01 0200 01000000 00000000 1201 0300 01000000 0600");
    EXPECT_EQ(ReadExifOrientation(segment), ExifOrientation::Rotate270);
    // Since nothing follows the value, every shorter length, even by a single byte, lacks
    // something that is needed and must read as unspecified.
    for (qsizetype length = 0; length < segment.size(); ++length)
        EXPECT_EQ(ReadExifOrientation(segment.left(length)), ExifOrientation::Unspecified);
    // The value becomes 0x0109, outside the valid range of 1 to 8.
    EXPECT_EQ(ReadExifOrientation(segment.chopped(2) + "\x09\x01"), ExifOrientation::Unspecified);
    // The directory's offset is the largest that 32 bits hold, far past the end, so a bounds check
    // that adds to it in 32 bits would wrap round.
    EXPECT_EQ(ReadExifOrientation(start + "\xFF\xFF\xFF\xFF"), ExifOrientation::Unspecified);
}

TEST(Resample, AveragesAreasWhenReducingAndInterpolatesWhenEnlarging)
{
    // Runs a single row or column of greys through Resample and reads back one channel. A column
    // one pixel wide has four bytes a row, so its pixels lie one after another just as in a row,
    // and the same array access serves both directions.
    const auto resample = [](const std::vector<int>& greys, int length, Qt::Orientation direction) {
        const auto along = [&](int count) { return direction == Qt::Horizontal ? QSize(count, 1) : QSize(1, count); };
        QImage line(along(int(greys.size())), QImage::Format_RGB32);
        std::ranges::transform(greys, reinterpret_cast<QRgb*>(line.bits()), [](int g) { return qRgb(g, g, g); });
        const QImage result = Resample(line, along(length), {QPoint(), along(length)});
        std::vector<int> values(length);
        for (int index = 0; index < length; ++index)
            values[index] = qRed(reinterpret_cast<const QRgb*>(result.bits())[index]);
        return values;
    };
    for (const auto direction : {Qt::Horizontal, Qt::Vertical}) {
        // Each result pixel averages one and a half source pixels: (0 + 90 / 2) / 1.5 = 30 and (90
        // / 2 + 255) / 1.5 = 200.
        EXPECT_THAT(resample({0, 90, 255}, 2, direction), testing::ElementsAre(30, 200));
        EXPECT_THAT(resample({0, 200, 0, 200, 255, 255, 255, 255}, 2, direction), testing::ElementsAre(100, 255));
        // The centres of the new pixels fall at -0.25, 0.25, 0.75 and 1.25 in the source. The
        // outer two are held to the edge pixels, and the inner two mix them to 50 and 150.
        EXPECT_THAT(resample({0, 200}, 4, direction), testing::ElementsAre(0, 50, 150, 200));
        EXPECT_THAT(resample({77}, 3, direction), testing::Each(77));
    }
}

TEST(Resample, GivesForAWindowWhatTheWholeHasThere)
{
    const QImage noise = DrawNoise({97, 61});
    for (const QSize scaled : {QSize(40, 33), QSize(97, 61), QSize(301, 20)}) {
        // Both corners are inclusive, so the window reaches the right edge but leaves out the last
        // two rows. It starts at neither edge, which would expose sampling positions counted from
        // the window and not from the whole.
        const QRect window(QPoint(7, 5), QPoint(scaled.width() - 1, scaled.height() - 3));
        EXPECT_TRUE(Resample(noise, scaled, window) == Resample(noise, scaled, {QPoint(), scaled}).copy(window));
    }

    // A tall result is made in bands at once, and each of its rows is the one that is made alone.
    const QSize tall(50, 1000);
    const QImage whole = Resample(noise, tall, {QPoint(), tall});
    for (int y = 0; y < tall.height(); ++y)
        ASSERT_TRUE(Resample(noise, tall, {0, y, tall.width(), 1}) == whole.copy(0, y, tall.width(), 1)) << y;
}

TEST(Resample, GivesInBandsWhatItGivesWhole)
{
    const QImage noise = DrawNoise({397, 301});
    // Three-byte pixels give rows of 1191 bytes that are padded to 1192, a layout that the 32-bit
    // source does not have.
    const QImage packed = noise.convertToFormat(QImage::Format_RGB888);
    for (const QImage& source : {noise, packed}) {
        for (const QSize scaled : {QSize(200, 150), QSize(397, 301), QSize(800, 700), QSize(100, 1)}) {
            SCOPED_TRACE(testing::Message() << source.format() << " " << scaled.width() << "x" << scaled.height());
            const QRect window(QPoint(scaled.width() / 5, scaled.height() / 7), scaled * 0.7 + QSize(1, 1));
            const QImage whole = Resample(source, scaled, window);
            QImage joined(window.size(), whole.format());
            int top = 0;
            ResampleInBands({source, {}, source.size()}, scaled, window, [&](const QImage& band) {
                // A failed assertion here leaves only the callback, not the test. The rows of that
                // band are then not counted, so the check of the total height fails as well.
                ASSERT_EQ(band.width(), window.width());
                QPainter(&joined).drawImage(0, top, band);
                // Bands carry no position of their own, so they have to arrive from the top down
                // without gaps.
                top += band.height();
            });
            EXPECT_EQ(top, window.height());
            EXPECT_TRUE(joined == whole);
        }
    }
}

TEST(Jpeg, EncodesInBandsWhatItEncodesWhole)
{
    QImage noise = DrawNoise({300, 203});
    // The two densities differ, about 150 and 75 dots an inch, so exchanging them would change the
    // encoded bytes.
    noise.setDotsPerMeterX(5906);
    noise.setDotsPerMeterY(2953);
    Jpeg::Encoder encoder(noise.size(), 85, noise.dotsPerMeterX(), noise.dotsPerMeterY());
    // The 203 rows make three bands of 64 and a last one of 11, which shows that the final band
    // may be shorter.
    for (int top = 0; top < noise.height(); top += 64)
        encoder.Write(noise.copy(0, top, noise.width(), std::min(64, noise.height() - top)));
    EXPECT_EQ(encoder.Finish(), Jpeg::Encode(noise, 85));

    Jpeg::Encoder unfinished(noise.size(), 85, 0, 0);
    // With only 10 of 203 rows written, Finish must throw and not return a file that lacks the
    // rest.
    unfinished.Write(noise.copy(0, 0, noise.width(), 10));
    EXPECT_THROW(unfinished.Finish(), Exception);
}

TEST(Blur, FadesAnEdgeByTheNormalDistribution)
{
    const QImage block = DrawPlain({41, 41}, Qt::black).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage blurred = BlurAlpha(block, 4);
    for (const int depth : {0, 4, 8, 20}) {
        // The alpha at a pixel's centre, depth + 0.5 from the edge, is 255 times the normal
        // distribution at that distance with a deviation of 4. At depth 0 this is about 140, just
        // over half, and at depth 20 practically 255.
        const double expected = 255 * std::erfc(-(depth + 0.5) / 4 / std::sqrt(2)) / 2;
        EXPECT_NEAR(qAlpha(blurred.pixel(depth, 20)), expected, 1.5);
        // The far edge is measured too, to show that the blur is symmetrical and works in both
        // directions. Both samples lie on the middle line, about five deviations from the side
        // edges, which therefore add next to nothing.
        EXPECT_NEAR(qAlpha(blurred.pixel(20, 40 - depth)), expected, 1.5);
    }
    EXPECT_EQ(qAlpha(BlurAlpha(block, 0).pixel(0, 0)), 255);
}

const ChildRole FontUser("FontUser", [](const QStringList&) {
    ChildRole::Say(Format("{0} {1}", QFontDatabase::hasFamily("DejaVu Sans"), qEnvironmentVariable("QT_QPA_PLATFORM")));
});

TEST(HeadlessApplication, HasFontsWithoutADisplayAndLeavesTheEnvironmentAsItWas)
{
    // These must be set before the child is made, since it takes over this process's environment
    // when it starts.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_QPA_PLATFORMTHEME", "gtk3");
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    qputenv("XDG_SESSION_TYPE", "wayland");
    qunsetenv("XDG_RUNTIME_DIR");
    ChildProcess child(FontUser);
    EXPECT_EQ(child.WaitForExit(), 0);
    // The answer shows both that the font family was found and that the child still sees the
    // platform its parent set.
    EXPECT_EQ(child.Output().trimmed(), "True xcb");
    EXPECT_EQ(child.Errors(), "");
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
