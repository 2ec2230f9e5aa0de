#include "platform/graphics/JpegXr.h"

#include "platform/base/Text.h"
#include "platform/graphics/Bitmap.h"
#include "platform/libraries/LoadedLibraries.h"

#include <QScopeGuard>
#include <QtEndian>

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <vector>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "The pixel formats below name the bytes of a little-endian QImage.");

namespace Orvinel::SolvaneApp::Platform::JpegXr {
namespace {

// The container is a TIFF file of its own kind: "II", 0xBC and version 1, then the offset of its only directory.
constexpr quint16 OrientationTag = 0xBC02;
constexpr quint16 WidthTag = 0xBC80;
constexpr quint16 HeightTag = 0xBC81;
constexpr quint16 HorizontalDensityTag = 0xBC82;
constexpr quint16 VerticalDensityTag = 0xBC83;
constexpr quint16 ImageOffsetTag = 0xBCC0;
constexpr quint16 ImageByteCountTag = 0xBCC1;
constexpr quint16 ShortType = 3;
constexpr quint16 FloatType = 11;
constexpr double InchesPerMeter = 1 / 0.0254;

constexpr auto DecodeTime = std::chrono::seconds(20);
/// What jxrlib needs beside the pixels, with room for the macroblock rows of a wide picture.
constexpr qint64 DecoderWorkingMemory = qint64(256) << 20;

/// By the container's orientation, whose three bits are a quarter turn clockwise, a flip left to right and one top to
/// bottom; the turn is taken to come first.
constexpr ExifOrientation Orientations[] = {
    ExifOrientation::Normal,    ExifOrientation::FlipVertical, ExifOrientation::FlipHorizontal,
    ExifOrientation::Rotate180, ExifOrientation::Rotate270,    ExifOrientation::Transverse,
    ExifOrientation::Transpose, ExifOrientation::Rotate90,
};

/// What the child writes back in its one byte.
using Outcome = LoadedLibraries::JpegXrOutcome;

[[noreturn]] void ThrowDamaged()
{
    throw FormatError("The JPEG XR picture is damaged or cut short.");
}

struct Container {
    QSize StoredSize;
    int Orientation = 0;
    /// Dots an inch, 0 where the file gives none.
    float HorizontalDensity = 0;
    float VerticalDensity = 0;
};

Container ReadContainer(QByteArrayView content)
{
    if (!IsJpegXr(content))
        throw FormatError("The file is not a JPEG XR picture.");
    const auto read32 = [&](qint64 at) { return qFromLittleEndian<quint32>(content.data() + at); };
    const auto read16 = [&](qint64 at) { return qFromLittleEndian<quint16>(content.data() + at); };

    const qint64 directory = read32(4);
    if (directory + 2 > content.size())
        ThrowDamaged();
    const int entries = read16(directory);
    if (directory + 2 + entries * qint64(12) > content.size())
        ThrowDamaged();

    Container container;
    qint64 imageOffset = -1;
    qint64 imageByteCount = -1;
    for (int index = 0; index < entries; ++index) {
        const qint64 entry = directory + 2 + index * qint64(12);
        const quint32 value = read16(entry + 2) == ShortType ? read16(entry + 8) : read32(entry + 8);
        switch (read16(entry)) {
        case WidthTag:
            container.StoredSize.setWidth(int(std::min<quint32>(value, INT_MAX)));
            break;
        case HeightTag:
            container.StoredSize.setHeight(int(std::min<quint32>(value, INT_MAX)));
            break;
        case OrientationTag:
            // There are eight, and jxrlib stops the process on any other.
            if (value >= std::size(Orientations))
                ThrowDamaged();
            container.Orientation = int(value);
            break;
        case HorizontalDensityTag:
        case VerticalDensityTag: {
            const float density = read16(entry + 2) == FloatType ? std::bit_cast<float>(value) : 0;
            (read16(entry) == HorizontalDensityTag ? container.HorizontalDensity : container.VerticalDensity) =
                std::isfinite(density) && density > 0 && density < 1e6F ? density : 0;
            break;
        }
        case ImageOffsetTag:
            imageOffset = value;
            break;
        case ImageByteCountTag:
            imageByteCount = value;
            break;
        default:
            break;
        }
    }
    if (container.StoredSize.isEmpty() || imageOffset < 0 || imageByteCount <= 0
        || imageOffset + imageByteCount > content.size())
        ThrowDamaged();
    return container;
}

QImage TakePixels(uchar* pixels, QSize size, Outcome outcome, QImageCleanupFunction cleanup, void* cleanupInfo)
{
    switch (outcome) {
    case Outcome::Opaque:
    case Outcome::Transparent: {
        // The view of the pixels is converted into a bitmap of its own, after which the shared memory goes.
        const QImage view(pixels, size.width(), size.height(), size.width() * 4,
                          outcome == Outcome::Opaque ? QImage::Format_BGR888 : QImage::Format_ARGB32, cleanup,
                          cleanupInfo);
        QImage bitmap = view.convertToFormat(outcome == Outcome::Opaque ? QImage::Format_RGB32
                                                                        : QImage::Format_ARGB32_Premultiplied);
        if (bitmap.isNull())
            throw PictureTooLargeException();
        return bitmap;
    }
    case Outcome::UnsupportedFormat:
        if (cleanup)
            cleanup(cleanupInfo);
        throw Unsupported("The JPEG XR picture's pixel format is not supported.");
    case Outcome::Damaged:
        break;
    }
    if (cleanup)
        cleanup(cleanupInfo);
    ThrowDamaged();
}

/// A bitmap ignores a density of 0, and a file that gives one direction alone means it for both.
void CopyDensity(const Container& container, QImage& bitmap)
{
    const float horizontal = container.HorizontalDensity;
    const float vertical = container.VerticalDensity;
    bitmap.setDotsPerMeterX(qRound((horizontal > 0 ? horizontal : vertical) * InchesPerMeter));
    bitmap.setDotsPerMeterY(qRound((vertical > 0 ? vertical : horizontal) * InchesPerMeter));
}

qint64 PixelBytes(QSize size)
{
    const qint64 bytes = qint64(size.width()) * size.height() * 4;
    if (bytes > PictureMemoryLimit)
        throw PictureTooLargeException();
    return bytes;
}

/// What the address space holds now, so that the child's limit counts from it: under the sanitizers it is terabytes.
rlim_t AddressSpaceInUse()
{
    long pages = 0;
    if (FILE* status = std::fopen("/proc/self/statm", "re")) {
        if (std::fscanf(status, "%ld", &pages) != 1)
            pages = 0;
        std::fclose(status);
    }
    return rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE));
}

/// In the child, between `fork` and `_exit`. Other threads of the parent are gone, with whatever locks they held, so
/// only jxrlib runs here: it needs nothing but `malloc`, which glibc makes whole again in the child.
[[noreturn]] void RunChild(const LoadedLibraries& libraries, QByteArrayView content, uchar* pixels, QSize size,
                           int reply, rlim_t addressSpace)
{
    const rlimit time{rlim_t(DecodeTime.count()), rlim_t(DecodeTime.count()) + 1};
    setrlimit(RLIMIT_CPU, &time);
    if (addressSpace > 0) {
        const rlimit memory{addressSpace, addressSpace};
        setrlimit(RLIMIT_AS, &memory);
    }
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // jxrlib prints its complaints, but each of Solvane's error reports is one line of its own. The child keeps no
    // other descriptor either: a duplicate of a locked one would hold the lock for as long as the child lives.
    if (const int nothing = open("/dev/null", O_RDWR); nothing >= 0) {
        for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            dup2(nothing, standard);
    }
    constexpr int Reply = STDERR_FILENO + 1;
    if (dup2(reply, Reply) != Reply)
        _exit(1);
    close_range(Reply + 1, ~0U, 0);
    const auto outcome = char(libraries.DecodeJpegXr(content, pixels, size));
    _exit(write(Reply, &outcome, 1) == 1 ? 0 : 1);
}

/// Waits for the child's byte, kills it when its time is up, and always reaps it.
std::optional<Outcome> AwaitChild(pid_t child, int reply)
{
    std::optional<Outcome> outcome;
    pollfd readable{reply, POLLIN, 0};
    // The child's own limit counts processor time; this one also ends a child that waits for nothing.
    const int timeout = int(std::chrono::milliseconds(DecodeTime + std::chrono::seconds(5)).count());
    int ready = 0;
    while ((ready = poll(&readable, 1, timeout)) < 0 && errno == EINTR) {}
    char byte = 0;
    if (ready > 0 && read(reply, &byte, 1) == 1 && byte >= char(Outcome::Opaque) && byte <= char(Outcome::Damaged))
        outcome = Outcome(byte);
    else
        kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        outcome.reset();
    return outcome;
}

} // namespace

bool IsJpegXr(QByteArrayView content)
{
    return content.size() >= 8 && content.startsWith(QByteArrayView("II\xBC\x01", 4));
}

PictureInfo ReadProperties(QByteArrayView content)
{
    const Container container = ReadContainer(content);
    const ExifOrientation orientation = Orientations[container.Orientation];
    return {IsTurned(orientation) ? container.StoredSize.transposed() : container.StoredSize, orientation,
            ImageCodec::JpegXr};
}

QImage DecodeInThisProcess(QByteArrayView content)
{
    const Container container = ReadContainer(content);
    const QSize size = container.StoredSize;
    std::vector<uchar> pixels(size_t(PixelBytes(size)));
    const Outcome outcome = LoadedLibraries::Get().DecodeJpegXr(content, pixels.data(), size);
    QImage bitmap = TakePixels(pixels.data(), size, outcome, nullptr, nullptr);
    CopyDensity(container, bitmap);
    return bitmap;
}

QImage Decode(QByteArrayView content)
{
    const Container container = ReadContainer(content);
    const QSize size = container.StoredSize;
    const auto length = size_t(PixelBytes(size));
    // Loaded before the child starts, which must not load anything.
    const LoadedLibraries& libraries = LoadedLibraries::Get();
    void* shared = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        throw PictureTooLargeException();
    struct Mapping {
        void* Start;
        size_t Length;
    };
    auto* mapping = new Mapping{shared, length};
    const QImageCleanupFunction unmap = [](void* info) {
        auto* mapping = static_cast<Mapping*>(info);
        munmap(mapping->Start, mapping->Length);
        delete mapping;
    };
    auto unmapOnFailure = qScopeGuard([&] { unmap(mapping); });

    int reply[2];
    if (pipe2(reply, O_CLOEXEC) != 0)
        throw Exception(Format("Cannot start the JPEG XR decoder: {0}", QString::fromLocal8Bit(strerror(errno))));
    const rlim_t addressSpace = AddressSpaceInUse() + rlim_t(length) * 2 + rlim_t(DecoderWorkingMemory);
    const pid_t child = fork();
    if (child == 0)
        RunChild(libraries, content, static_cast<uchar*>(shared), size, reply[1], addressSpace);
    close(reply[1]);
    const auto closeReply = qScopeGuard([&] { close(reply[0]); });
    if (child < 0)
        throw Exception(Format("Cannot start the JPEG XR decoder: {0}", QString::fromLocal8Bit(strerror(errno))));

    const std::optional<Outcome> outcome = AwaitChild(child, reply[0]);
    if (!outcome)
        ThrowDamaged();
    unmapOnFailure.dismiss();
    QImage bitmap = TakePixels(static_cast<uchar*>(shared), size, *outcome, unmap, mapping);
    CopyDensity(container, bitmap);
    return bitmap;
}

QByteArray Encode(const QImage& bitmap, int quality)
{
    return LoadedLibraries::Get().EncodeJpegXr(bitmap, quality);
}

} // namespace Orvinel::SolvaneApp::Platform::JpegXr
