#pragma once

#include "core/storage/AlbumFile.h"
#include "platform/base/OrderedMap.h"

#include <QCoroTask>
#include <QStringList>

#include <optional>

namespace Orvinel::SolvaneApp::Core {

/// Albums in their order: each folder token with its path, or with none when the token itself leads to the folder.
using AlbumFolders = OrderedMap<QString, std::optional<QString>>;

/// Chooses the next picture of the user's albums. It reads names only, and opens no picture.
class AlbumWalker {
public:
    explicit AlbumWalker(bool includesSubFolders);

    /// Whether a failure is worth a report. A full disk is not.
    static bool IsWorthReporting(const std::exception& error);

    /// Once set, files whose content is not on this machine are passed over.
    bool SkipsIncompleteFiles() const { return m_skipsIncompleteFiles; }
    void SetSkipsIncompleteFiles(bool skips) { m_skipsIncompleteFiles = skips; }

    /// A random picture of a random folder of a random album. The current one, named by its `PlaceId`, comes
    /// again only when no album has another. No albums at all means the Pictures library.
    QCoro::Task<std::optional<AlbumFile>> GetNextRandomFileAsync(AlbumFolders folders, QString currentFileName,
                                                                 QStringList fileTypeFilter) const;

    /// The picture after the current one, by folder and then by name, wrapping around. When no album can be opened it
    /// walks the Pictures library.
    QCoro::Task<std::optional<AlbumFile>> GetNextFileByOrderAsync(AlbumFolders folders, QString currentFolderName,
                                                                  QString currentFileName,
                                                                  QStringList fileTypeFilter) const;

private:
    bool m_includesSubFolders;
    bool m_skipsIncompleteFiles = false;
};

} // namespace Orvinel::SolvaneApp::Core
