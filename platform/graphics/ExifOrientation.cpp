/*
 * Walks the first directory of the TIFF data in an Exif segment, in either byte order, until an
 * entry holds a usable orientation. Offsets are counted from the byte-order mark, not from the
 * segment's start.
 */
#include "platform/graphics/ExifOrientation.h"

#include <QtEndian>

namespace Orvinel::SolvaneApp::Platform {

ExifOrientation ReadExifOrientation(QByteArrayView segment)
{
    constexpr QByteArrayView Signature("Exif\0\0", 6);
    constexpr qint64 OrientationTag = 0x0112;
    constexpr qint64 EntrySize = 12;
    constexpr qint64 ValueOffset = 8;

    if (!segment.startsWith(Signature))
        return ExifOrientation::Unspecified;
    const QByteArrayView tiff = segment.sliced(Signature.size());
    const bool isBigEndian = tiff.startsWith("MM");
    // What lies outside the segment reads as 0.
    const auto read = [&]<typename Number>(qint64 offset, Number) -> qint64 {
        // An offset is at most a 32-bit value plus small steps, so in qint64 the sum cannot wrap.
        if (offset + qint64(sizeof(Number)) > tiff.size())
            return 0;
        return isBigEndian ? qFromBigEndian<Number>(tiff.data() + offset)
                           : qFromLittleEndian<Number>(tiff.data() + offset);
    };

    const qint64 directory = read(4, quint32());
    for (qint64 index = 0, count = read(directory, quint16()); index < count; ++index) {
        // Entries follow a two-byte count: with the directory at 8, entry 1 starts at 8 + 2 + 12 =
        // 22.
        const qint64 entry = directory + 2 + index * EntrySize;
        if (read(entry, quint16()) != OrientationTag)
            continue;
        // A value above the range is passed over, and the search goes on.
        if (const qint64 value = read(entry + ValueOffset, quint16()); value <= qint64(ExifOrientation::Rotate90))
            return ExifOrientation(value);
    }
    return ExifOrientation::Unspecified;
}

} // namespace Orvinel::SolvaneApp::Platform
