#pragma once

#include "platform/storage/Folder.h"

#include <QCoroTask>

#include <memory>
#include <optional>

namespace Orvinel::SolvaneApp::Imaging {

class PictureBase;

/// A picture's copy outside the cache: in its source's auto-save folder, or in a file that the user picked. Where
/// the copy lies is kept in the picture's stored records, so that the viewer can open it.
class PictureExport {
public:
    /// Saves a copy as that file, or else into the source's auto-save folder, where an earlier copy is kept.
    static QCoro::Task<bool> SaveAsync(std::shared_ptr<PictureBase> picture, std::optional<Platform::File> file);
    /// Looks for a copy in the source's auto-save folder, and keeps it when there is one.
    static QCoro::Task<bool> FindAsync(std::shared_ptr<PictureBase> picture);
    /// Keeps where the copy lies, in the picture and in its stored records; an empty address forgets it.
    static void Keep(PictureBase& picture, const QUrl& copy);

private:
    /// The copy in that folder, or else a free place for one.
    static Platform::File FindFile(const PictureBase& picture, const Platform::Folder& folder);
    static QCoro::Task<bool> CopyAsync(Platform::File cached, Platform::File target, bool isPicked);
    static QCoro::Task<bool> DownloadAsync(std::shared_ptr<PictureBase> picture, Platform::File target);
    static void TrackStatus(const PictureBase& picture, const QString& status);
};

} // namespace Orvinel::SolvaneApp::Imaging
