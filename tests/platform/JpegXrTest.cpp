#include "platform/graphics/JpegXr.h"

#include "platform/desktop/Desktop.h"
#include "platform/graphics/Codecs.h"
#include "tests/support/HostileJpegXr.h"
#include "tests/support/TestDesktop.h"
#include "tests/support/TestPictures.h"
#include "tests/support/Testing.h"

#include <QElapsedTimer>
#include <QPainter>

#include <sys/wait.h>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Platform;

/// Runs one of jxrlib's own programs, which tell a file by its extension, in the temporary home.
void RunJxrTool(const QString& program, const QString& input, const QString& output, QStringList options = {})
{
    QProcess tool;
    tool.setWorkingDirectory(Home().Path());
    tool.start(program, QStringList{"-i", input, "-o", output} + options);
    ASSERT_TRUE(tool.waitForFinished(60'000)) << program.toStdString();
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAll().toStdString();
}

/// Quarters whose bottom half lets the ground show through by half.
QImage DrawSeeThroughQuarters(QSize size)
{
    QImage picture = DrawQuarters(size).convertToFormat(QImage::Format_ARGB32);
    for (int y = size.height() / 2; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = qRgba(qRed(row[x]), qGreen(row[x]), qBlue(row[x]), 128);
    }
    return picture;
}

/// A file as jxrlib's encoder writes it, from a picture that Qt wrote in a format the encoder reads.
QByteArray EncodeWithJxrlib(const QImage& picture)
{
    const bool seeThrough = picture.hasAlphaChannel();
    const QString input = seeThrough ? "source.tif" : "source.bmp";
    MakeFile(input, Encode(picture, seeThrough ? "tiff" : "bmp"));
    RunJxrTool("JxrEncApp", input, "encoded.jxr", {"-q", "0.9"});
    return Home().FileNamed("encoded.jxr").ReadAll();
}

QImage DecodeWithJxrlib(const QByteArray& encoded, bool seeThrough)
{
    MakeFile("ours.jxr", encoded);
    const QString output = seeThrough ? "decoded.tif" : "decoded.bmp";
    RunJxrTool("JxrDecApp", "ours.jxr", output);
    return ReadPicture(Home().FileNamed(output));
}

QSize DotsPerInch(const QImage& picture)
{
    return {qRound(picture.dotsPerMeterX() * 0.0254), qRound(picture.dotsPerMeterY() * 0.0254)};
}

struct PictureCase {
    const char* Name;
    bool SeeThrough;
};

const PictureCase PictureCases[] = {
    {"Opaque", false},
    {"SeeThrough", true},
};

class JpegXrPictures : public testing::TestWithParam<PictureCase> {
protected:
    QImage Drawn() const
    {
        constexpr QSize Size(96, 64);
        return GetParam().SeeThrough ? DrawSeeThroughQuarters(Size) : DrawQuarters(Size);
    }

    void ExpectSeeThroughWhereDrawn(const QImage& picture) const
    {
        EXPECT_EQ(picture.hasAlphaChannel(), GetParam().SeeThrough);
        EXPECT_NEAR(qAlpha(picture.pixel(10, 10)), 255, 4);
        EXPECT_NEAR(qAlpha(picture.pixel(10, 50)), GetParam().SeeThrough ? 128 : 255, 4);
    }
};

TEST_P(JpegXrPictures, ReadWhatJxrlibWrote)
{
    const QByteArray encoded = EncodeWithJxrlib(Drawn());
    const PictureInfo properties = ReadPictureInfo(encoded);
    EXPECT_EQ(properties.Codec, ImageCodec::JpegXr);
    EXPECT_EQ(properties.Size, QSize(96, 64));

    const QImage decoded = DecodeImage(encoded, {1, 1});
    EXPECT_EQ(decoded.size(), QSize(96, 64));
    EXPECT_THAT(decoded.convertToFormat(QImage::Format_RGB32), HasQuarters());
    ExpectSeeThroughWhereDrawn(decoded);
}

TEST_P(JpegXrPictures, WriteWhatJxrlibReads)
{
    QImage drawn = Drawn();
    drawn.setDotsPerMeterX(2835);
    drawn.setDotsPerMeterY(2835);
    const QByteArray encoded = EncodeImage(drawn, ImageCodec::JpegXr);
    ASSERT_TRUE(JpegXr::IsJpegXr(encoded));

    const QImage read = DecodeWithJxrlib(encoded, GetParam().SeeThrough);
    ASSERT_EQ(read.size(), drawn.size());
    EXPECT_THAT(read.convertToFormat(QImage::Format_RGB32), HasQuarters());
    ExpectSeeThroughWhereDrawn(read);

    // Solvane reads its own files back too, with their density: 72 dots an inch here.
    const QImage ours = DecodeImage(encoded, {1, 1});
    EXPECT_THAT(ours.convertToFormat(QImage::Format_RGB32), HasQuarters());
    ExpectSeeThroughWhereDrawn(ours);
    EXPECT_EQ(DotsPerInch(ours), QSize(72, 72));

    // A file that gives the density in one direction alone means it for both.
    QByteArray oneSided = encoded;
    const qsizetype vertical = oneSided.indexOf(QByteArray::fromHex("83bc0b0001000000"));
    ASSERT_GT(vertical, 0);
    oneSided.replace(vertical + 8, 4, QByteArray(4, '\0'));
    EXPECT_EQ(DotsPerInch(DecodeImage(oneSided, {1, 1})), QSize(72, 72));
}

TEST_P(JpegXrPictures, GoToTheDesktopAsJpegOrPng)
{
    const TestDesktop desktop;
    ASSERT_TRUE(WaitFor(Desktop::TrySetBackgroundAsync(MakeFile("picture.wdp", EncodeWithJxrlib(Drawn())))));
    const File shown = *desktop.Background();
    EXPECT_EQ(shown.FileType(), GetParam().SeeThrough ? ".png" : ".jpg");
    const QImage read = ReadPicture(shown);
    EXPECT_THAT(read.convertToFormat(QImage::Format_RGB32), HasQuarters());
    ExpectSeeThroughWhereDrawn(read);
}

INSTANTIATE_TEST_SUITE_P(, JpegXrPictures, testing::ValuesIn(PictureCases), RowName);

/// Halves that jxrlib's encoder keeps at sixteen bits a sample.
QByteArray DeepHalves(bool colour)
{
    constexpr QSize Size(32, 16);
    QByteArray file = QByteArray(colour ? "P6" : "P5") + "\n32 16\n65535\n";
    for (int y = 0; y < Size.height(); ++y) {
        for (int x = 0; x < Size.width(); ++x) {
            const QList<bool> samples = colour ? QList{x >= 16, y >= 8, false} : QList{x >= 16};
            for (const bool full : samples)
                file.append(full ? "\xff\xff" : QByteArray(2, '\0'));
        }
    }
    return file;
}

TEST(JpegXr, RefusesADeepPictureAloneAsUnsupported)
{
    // Sixteen bits a sample, in colour and in grey: Solvane reads eight, and jxrlib's converter offers no way down.
    for (const bool colour : {true, false}) {
        SCOPED_TRACE(colour);
        MakeFile("deep.pnm", DeepHalves(colour));
        RunJxrTool("JxrEncApp", "deep.pnm", "deep.jxr", {"-q", "1.0"});
        const QByteArray deep = Home().FileNamed("deep.jxr").ReadAll();
        EXPECT_EQ(ReadPictureInfo(deep).Size, QSize(32, 16));
        EXPECT_THROW(DecodeImage(deep, {1, 1}), Unsupported);
        EXPECT_THAT(DecodeImage(EncodeWithJxrlib(DrawQuarters({32, 16})), {1, 1}), HasQuarters());
    }
}

TEST(JpegXr, RefusesWhatIsCutShortOrDamaged)
{
    const QByteArray whole = EncodeWithJxrlib(DrawQuarters({256, 192}));
    for (const int percent : {0, 1, 10, 50, 90, 99}) {
        SCOPED_TRACE(percent);
        EXPECT_THROW(DecodeImage(whole.left(whole.size() * percent / 100), {1, 1}), FormatError);
    }

    // The container is sound but the coded picture is noise, which jxrlib refuses or dies of in the child.
    QByteArray scrambled = whole;
    for (qsizetype at = whole.size() / 3; at < whole.size(); at += 7)
        scrambled[at] = char(scrambled[at] ^ 0x5A);
    EXPECT_THROW(DecodeImage(scrambled, {1, 1}), FormatError);

    EXPECT_THROW(ReadPictureInfo(QByteArray("II\xBC\x01\xFF\xFF\xFF\x7F", 8)), FormatError);
    EXPECT_THAT(DecodeImage(whole, {1, 1}), HasQuarters());
}

TEST(JpegXr, CostsOnlyTheHostilePicture)
{
    const QByteArray hostile = HostileJpegXr();
    EXPECT_DEATH(JpegXr::DecodeInThisProcess(hostile), "");

    EXPECT_EQ(ReadPictureInfo(hostile).Size, QSize(32, 24));
    EXPECT_THROW(DecodeImage(hostile, {1, 1}), FormatError);
    // The decoder that died is reaped: this process has no child left, neither running nor a zombie.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    EXPECT_THAT(DecodeImage(EncodeWithJxrlib(DrawQuarters({32, 24})), {1, 1}), HasQuarters());

    // jxrlib would stop the process at an orientation past the eighth, so the container's reader refuses it first.
    QByteArray turnedTooFar = hostile;
    turnedTooFar[qsizetype(hostile.indexOf(QByteArray::fromHex("02bc04000100000000"))) + 8] = 8;
    EXPECT_THROW(ReadPictureInfo(turnedTooFar), FormatError);
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
