// A JPEG XR file from an album. Its container's tags are read in Solvane's own process; jxrlib, which crashes within
// seconds on such input when it runs in-process, decodes in a child. Neither may take this process down, and whatever
// comes back must be the picture that the tags announced.
#include "platform/graphics/JpegXr.h"

#include <QDir>
#include <QTemporaryDir>

#include <sanitizer/common_interface_defs.h>

using namespace Orvinel::SolvaneApp::Platform;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // A sanitizer in a crashing child writes its report into a file named by the child's process, beside the prefix
    // set here; the working folder would take it otherwise. The parent's own reports still reach the log, through the
    // descriptor that -close_fd_mask hands them, as scripts/fuzz runs it.
    static QTemporaryDir reports(QDir::tempPath() + "/solvane-fuzz-XXXXXX");
    if (!reports.isValid())
        return 1;
    static const QByteArray prefix = QFile::encodeName(reports.filePath("child"));
    __sanitizer_set_report_path(prefix.constData());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView content(data, qsizetype(size));
    if (!JpegXr::IsJpegXr(content))
        return 0;
    try {
        const PictureInfo properties = JpegXr::ReadProperties(content);
        // A few bytes may claim a gigabyte of pixels, which a real picture may take; here it would only slow the
        // search.
        if (qint64(properties.Size.width()) * properties.Size.height() > 4 << 20)
            return 0;
        const QImage decoded = JpegXr::Decode(content);
        if (decoded.size() != properties.StoredSize())
            __builtin_trap();
    } catch (const std::exception&) {
        // A damaged picture is refused, and only that picture.
    }
    return 0;
}
