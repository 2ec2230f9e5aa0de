#pragma once

#include "platform/media/PictureMetadata.h"
#include "platform/shell/Choosers.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Folder.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Orvinel::SolvaneApp::Core {

/// Lists the folder tokens that settings refer to, once for each reference.
using UsedFolderTokens = std::function<QStringList()>;

/// A folder reference whose key begins like this stands beside a plain path, and is not in the token table.
inline constexpr char PlainPathTokenPrefix[] = "$v1-";
/// The folder reference that means the Pictures library.
inline constexpr char DefaultFolderToken[] = "$v1-default";

struct DeleteOptions {
    bool isTelemetryEnabled = true;
};

/// Files and folders for every layer. Unless it says otherwise an operation never throws: it reports what is unexpected
/// and gives none or false. A name that is not plain ("..", "a/b") is a failure like any other.
namespace StorageHelper {

using Platform::File;
using Platform::Folder;

inline UsedFolderTokens UsedStorageItemTokens;

// Lookups give only what exists.
QCoro::Task<std::optional<Folder>> TryGetFolderAsync(std::optional<Folder> folder, QString name);
QCoro::Task<std::vector<File>> TryGetFilesAsync(std::optional<Folder> folder);
QCoro::Task<std::optional<Folder>> TryGetFolderFromPathAsync(QString path);
/// Unlike the other lookups, this reports a file that is not there.
QCoro::Task<std::optional<File>> TryGetFileFromPathAsync(QString path);

/// Only says where the library is: a new account may not have the folder yet.
std::optional<Folder> TryGetPicturesFolder();

/// Creates the folder and those above it, or gives the one that is there.
QCoro::Task<std::optional<Folder>> TryCreateFolderAsync(std::optional<Folder> parent, QString desiredName);

QCoro::Task<> TryDeleteItemAsync(std::optional<Platform::FileSystemEntry> item, DeleteOptions options = {});

/// The item's token, or an empty text. An item that is already in the list keeps its token.
QString AddFolderToken(const Platform::FileSystemEntry& item);
/// The token's folder; none for an unknown token, a folder that is gone, or a file.
QCoro::Task<std::optional<Folder>> FolderOfTokenAsync(QString token);
/// Removes the token unless settings refer to it more than `maxReferences` times.
void RemoveFolderToken(const QString& token, int maxReferences);

/// Whether the folder can be opened.
QCoro::Task<bool> CheckingUserRightsAsync(QString folderPath);
QCoro::Task<bool> CheckingUserRightsAsync(QString key, QString path);

// The pickers report a failure and throw it again.
QCoro::Task<std::optional<File>> OpenFileAsync(QStringList filterTypeChoices);
QCoro::Task<std::optional<File>> ChooseSaveFileAsync(Platform::NameFilters fileTypeChoices, QString fileName);

QCoro::Task<bool> ShowInFileManagerAsync(Folder folder);
QCoro::Task<bool> ShowInFileManagerAsync(File file);

/// Those of the properties that the picture has. Throws when the file cannot be read.
QCoro::Task<Properties> GetImageMetadataAsync(File file, QStringList properties);
/// Replaces the file by one with the metadata; after a failure it is as it was. Blank keys and null values are skipped.
QCoro::Task<> AddImageMetadataAsync(File file, Platform::PictureMetadata metadata);

} // namespace StorageHelper
} // namespace Orvinel::SolvaneApp::Core
