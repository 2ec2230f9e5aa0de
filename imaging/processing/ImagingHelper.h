#pragma once

#include "core/Enums.h"
#include "imaging/processing/PictureOptimizeOptions.h"
#include "platform/graphics/PictureInfo.h"
#include "platform/storage/Folder.h"

#include <QCoroTask>
#include <QImage>
#include <QUrl>

/// Turns picture files into fitted files, thumbnails and bitmaps. The work runs on the thread pool.
///
/// The last picture decoded is kept for a few seconds and known by its file, so checking a file and then rendering it,
/// under this name or another that it was renamed to, any number of times costs one decode and one read. Ask for the
/// largest rendering first.
namespace Orvinel::SolvaneApp::Imaging::ImagingHelper {

struct RenderingFlags {
    /// Takes the pixels as they are stored, whatever their orientation, and draws no text.
    bool isThumbnail = false;
};

/// Makes sure that the file is a whole picture that can be rendered. Given the size that it is about to be fitted to,
/// the check is that rendering's decode, and so costs nothing more; given the fit too, it makes only the pixels that
/// the fit keeps, and the renderings of other fits decode again. Reports nothing.
/// Throws `FormatError` (empty, cut short, damaged, no picture), `Unsupported` (another codec),
/// `PictureTooLargeException` or `FileSystemException`.
QCoro::Task<Platform::PictureInfo> CheckPictureAsync(Platform::File file, QSize displaySize = {},
                                                     std::optional<Data::PictureFitOption> fit = {});

/// Renders the source into the destination, which may be the same file. False means that the destination is as it
/// was; the failure has been reported, unless the source is empty. A failed letterbox or overlay is reported and left
/// out, and the result is true.
QCoro::Task<bool> CopyLocalAndOptimizePictureSizeAsync(Platform::File source, Platform::File destination,
                                                       PictureOptimizeOptions options, RenderingFlags flags = {});

/// The same, into the folder's file of that name.
QCoro::Task<bool> CreateThumbnailAsync(Platform::Folder folder, Platform::File file, QString name,
                                       PictureOptimizeOptions options, RenderingFlags flags);

/// A thumbnail that fills the size.
QCoro::Task<bool> CreateThumbnailAsync(Platform::Folder folder, Platform::File file, QString name, QSize size);

/// The whole picture, upright. Throws as `CheckPictureAsync` does.
QCoro::Task<QImage> ReadImageAsync(Platform::File file);
/// The same, but where the codec can save work by it (JPEG), decoded at a smaller scale that is still at least the size
/// in both directions.
QCoro::Task<QImage> ReadImageAsync(Platform::File file, QSize atLeast);

/// Downloads a picture, and with `resize` stretches it to the size. Null when the network does not meet the constraint
/// or after a failure, which is reported unless the picture may simply not exist in that size.
QCoro::Task<QImage> LoadImageAsync(QUrl url, QSize size, bool resize, Core::NetworkConstraint networkConstraint);

struct LoadedImage {
    /// Null when nothing usable came.
    QImage Image;
    /// The server said that it has no picture of this size (not found, or a redirection), so another size may do.
    /// A refused connection, a time-out, a server error or a body that is no picture would come again at any size.
    bool IsSizeMissing = false;
};

/// As `LoadImageAsync`, and says whether another size is worth asking for. A missing size is left to the caller to
/// report, once no size is there.
QCoro::Task<LoadedImage> LoadImageOfSizeAsync(QUrl url, QSize size, bool resize,
                                              Core::NetworkConstraint networkConstraint);

/// The bitmap as a JPEG of the best quality, for sharing. Throws `InvalidArgument` for a null one.
QCoro::Task<QByteArray> EncodeFullSizeAsync(QImage image);

/// The same, stretched to 100 x 100 pixels.
QCoro::Task<QByteArray> CreateThumbnailAsync(QImage image);

} // namespace Orvinel::SolvaneApp::Imaging::ImagingHelper
