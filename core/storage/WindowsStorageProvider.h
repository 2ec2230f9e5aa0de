#pragma once

#include "core/storage/WindowsFile.h"
#include "platform/base/OrderedMap.h"

#include <QCoroTask>
#include <QStringList>

#include <optional>

namespace Orvinel::SolvaneApp::Core {

/// Albums in their order: each folder token with its path, or with none when the token itself leads to the folder.
using AlbumFolders = OrderedMap<QString, std::optional<QString>>;

/// Chooses the next picture of the user's albums. It reads names only, and opens no picture.
class WindowsStorageProvider {
public:
    explicit WindowsStorageProvider(bool includesSubFolders);

    /// Whether a failure is worth a report. A full disk is not.
    static bool IsNeedToTrackException(const std::exception& error);

    /// Once set, files whose content is not on this machine are passed over.
    bool IsCloudFileProviderDisabled() const { return m_isCloudFileProviderDisabled; }
    void SetIsCloudFileProviderDisabled(bool isDisabled) { m_isCloudFileProviderDisabled = isDisabled; }

    /// A random picture of a random folder of a random album. The current one, named by its `FolderRelativeId`, comes
    /// again only when no album has another. No albums at all means the Pictures library.
    QCoro::Task<std::optional<WindowsFile>> GetNextRandomFileAsync(AlbumFolders folders, QString currentFileName,
                                                                   QStringList fileTypeFilter) const;

    /// The picture after the current one, by folder and then by name, wrapping around. When no album can be opened it
    /// walks the Pictures library.
    QCoro::Task<std::optional<WindowsFile>> GetNextFileByOrderAsync(AlbumFolders folders, QString currentFolderName,
                                                                    QString currentFileName,
                                                                    QStringList fileTypeFilter) const;

private:
    bool m_includesSubFolders;
    bool m_isCloudFileProviderDisabled = false;
};

} // namespace Orvinel::SolvaneApp::Core
