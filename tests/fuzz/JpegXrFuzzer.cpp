// A JPEG XR file from an album. The container's tags are read in Solvane's own process, so they must never crash it;
// jxrlib decodes in a child of its own, and this target decodes in-process to find what that child is there for.
#include "platform/graphics/JpegXr.h"

using namespace Orvinel::SolvaneApp::Platform;

/// jxrlib leaves its decoder's buffers behind when a picture fails half way. The child that decodes for Solvane ends
/// with its picture, so only this in-process search would see them.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libjpegxr.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView content(data, qsizetype(size));
    if (!JpegXr::IsJpegXr(content))
        return 0;
    try {
        const ImageProperties properties = JpegXr::ReadProperties(content);
        // A few bytes may claim a gigabyte of pixels, which the real decoder is allowed; here it would only slow the
        // search down.
        if (qint64(properties.Size.width()) * properties.Size.height() > 4 << 20)
            return 0;
        const QImage decoded = JpegXr::DecodeInThisProcess(content);
        if (decoded.size() != properties.StoredSize())
            __builtin_trap();
    } catch (const std::exception&) {
        // A damaged picture is refused, and only that picture.
    }
    return 0;
}
