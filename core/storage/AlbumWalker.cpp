#include "core/storage/AlbumWalker.h"

#include "core/storage/FolderPictures.h"
#include "core/storage/RandomDraw.h"
#include "core/storage/StorageHelper.h"
#include "platform/base/Async.h"
#include "platform/base/Text.h"

#include <QSet>

namespace Orvinel::SolvaneApp::Core {
namespace {

using Folders = std::vector<Folder>;

QCoro::Task<std::optional<Folder>> ResolveAsync(QString token, std::optional<QString> path)
{
    if (!path && !token.startsWith(PlainPathTokenPrefix))
        co_return co_await StorageHelper::FolderOfTokenAsync(token);
    if (!path || IsBlank(*path))
        co_return StorageHelper::TryGetPicturesFolder();
    co_return co_await StorageHelper::TryGetFolderFromPathAsync(*path);
}

/// The albums that can be opened, in their order.
QCoro::Task<Folders> ResolveAllAsync(AlbumFolders albums)
{
    if (albums.IsEmpty())
        albums.Set(DefaultFolderToken, std::nullopt);

    Folders resolved;
    for (const auto& [token, path] : albums) {
        if (auto folder = co_await ResolveAsync(token, path))
            resolved.push_back(*std::move(folder));
    }
    co_return resolved;
}

Folder TakeRandom(Folders& folders)
{
    std::swap(folders[RandomDraw::Uniform(0, static_cast<int>(folders.size()))], folders.back());
    Folder taken = std::move(folders.back());
    folders.pop_back();
    return taken;
}

std::optional<AlbumFile> PickRandom(Folders albums, bool includesSubFolders, const QString& currentId,
                                    const PictureFilter& filter)
{
    std::optional<AlbumFile> current;
    while (!albums.empty()) {
        const Folder album = TakeRandom(albums);
        Folders folders = includesSubFolders ? album.Descendants() : Folders();
        folders.push_back(album);
        while (!folders.empty()) {
            const FolderPictures pictures(TakeRandom(folders), filter);
            if (auto other = pictures.RandomExcept(currentId))
                return other;
            if (!current)
                current = pictures.Find(currentId);
        }
    }
    return current;
}

/// Each album followed by its sub-folders, which go by their own names whatever their depth. No folder comes twice.
Folders WalkOrder(const Folders& albums, bool includesSubFolders)
{
    const QCollator collator = UserCollator();
    Folders order;
    QSet<QString> seen;
    for (const Folder& album : albums) {
        Folders folders = includesSubFolders ? album.Descendants() : Folders();
        std::ranges::sort(folders, [&](const Folder& left, const Folder& right) {
            const int byName = collator.compare(left.Name(), right.Name());
            return byName != 0 ? byName < 0 : left.Path() < right.Path();
        });
        folders.insert(folders.begin(), album);
        for (Folder& folder : folders) {
            if (!seen.contains(folder.Path())) {
                seen.insert(folder.Path());
                order.push_back(std::move(folder));
            }
        }
    }
    return order;
}

/// The place of that folder, else of its only namesake, else the first.
size_t StartOfWalk(const Folders& folders, const QString& folderId)
{
    const auto same = std::ranges::find_if(folders, [&](const Folder& folder) {
        return folderId.endsWith(folder.Name()) && folder.PlaceId() == folderId;
    });
    if (same != folders.end())
        return same - folders.begin();

    const QString name = folderId.section('\\', -1);
    const auto isNamesake = [&](const Folder& folder) { return EqualsIgnoringCase(folder.Name(), name); };
    return std::ranges::count_if(folders, isNamesake) == 1 ? std::ranges::find_if(folders, isNamesake) - folders.begin()
                                                           : 0;
}

std::optional<AlbumFile> PickNext(const Folders& folders, const QString& folderId, const QString& currentId,
                                  const PictureFilter& filter)
{
    if (folders.empty())
        return std::nullopt;

    const size_t start = StartOfWalk(folders, folderId);
    const FolderPictures startPictures(folders[start], filter);
    if (auto next = currentId.isEmpty() ? startPictures.First() : startPictures.After(currentId))
        return next;
    for (size_t step = 1; step < folders.size(); ++step) {
        if (auto next = FolderPictures(folders[(start + step) % folders.size()], filter).First())
            return next;
    }
    return startPictures.First();
}

} // namespace

AlbumWalker::AlbumWalker(bool includesSubFolders)
    : m_includesSubFolders(includesSubFolders)
{
}

bool AlbumWalker::IsWorthReporting(const std::exception& error)
{
    const auto* failure = dynamic_cast<const FileSystemException*>(&error);
    return !failure || !failure->IsDiskFull();
}

QCoro::Task<std::optional<AlbumFile>> AlbumWalker::GetNextRandomFileAsync(AlbumFolders folders, QString currentFileName,
                                                                          QStringList fileTypeFilter) const
{
    const PictureFilter filter{std::move(fileTypeFilter), m_skipsIncompleteFiles};
    const bool includesSubFolders = m_includesSubFolders;

    const Folders albums = co_await ResolveAllAsync(std::move(folders));
    co_return co_await RunOnPool([&] { return PickRandom(albums, includesSubFolders, currentFileName, filter); });
}

QCoro::Task<std::optional<AlbumFile>> AlbumWalker::GetNextFileByOrderAsync(AlbumFolders folders,
                                                                           QString currentFolderName,
                                                                           QString currentFileName,
                                                                           QStringList fileTypeFilter) const
{
    const PictureFilter filter{std::move(fileTypeFilter), m_skipsIncompleteFiles};
    const bool includesSubFolders = m_includesSubFolders;

    Folders albums = co_await ResolveAllAsync(std::move(folders));
    if (albums.empty())
        albums = co_await ResolveAllAsync({});
    co_return co_await RunOnPool(
        [&] { return PickNext(WalkOrder(albums, includesSubFolders), currentFolderName, currentFileName, filter); });
}

} // namespace Orvinel::SolvaneApp::Core
