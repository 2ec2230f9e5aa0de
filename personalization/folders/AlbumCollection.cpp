/*
 * Keeps the album list as a Qt model and tells both the views and the owner of each change.
 * Additions and removals go through Append and Remove, which change the rows first, then emit the
 * property signals and raise the event last. Picking a folder and optimizing build on these two,
 * with RemoveInside dropping nested albums.
 */
#include "personalization/folders/AlbumCollection.h"

#include "app/helpers/Guarded.h"
#include "core/Texts.h"
#include "personalization/folders/FolderChoice.h"

#include <QDir>

namespace Orvinel::SolvaneApp::App {

using namespace Core;

namespace {

/// Ends in a slash, so that "Photos2/" does not begin like "Photos/". The Pictures library has none: the default album
/// neither swallows the user's own choices, nor is swallowed by them.
QString PrefixOf(const SourceItem& album)
{
    if (album.IsPicturesFolder() || IsBlank(album.Location()))
        return {};
    const QString path = QDir::cleanPath(album.Location());
    // The root keeps its slash through cleanPath; a second one would give "//", with which no
    // cleaned path below it begins.
    return path.endsWith('/') ? path : path + '/';
}

} // namespace

std::vector<AlbumCollection::Item> AlbumCollection::Items() const
{
    std::vector<Item> items;
    for (const Entry& entry : m_entries)
        items.push_back(entry.Album);
    return items;
}

void AlbumCollection::AnnounceCount(bool couldRemove, bool couldAdd)
{
    // Going from one album to two turns CanRemove, and going from 24 to 25 turns CanAdd. Both old
    // values must therefore be read before the list changes.
    if (CanRemove() != couldRemove)
        Q_EMIT canRemoveChanged();
    if (CanAdd() != couldAdd)
        Q_EMIT canAddChanged();
}

void AlbumCollection::Append(const Item& item)
{
    const bool couldRemove = CanRemove();
    const bool couldAdd = CanAdd();
    beginInsertRows({}, rowCount(), rowCount());
    // The handler takes a plain pointer, since a shared one inside the album's own event would
    // keep the album alive forever. The subscription sits in the same entry and goes with it.
    m_entries.push_back(
        {item, item->IsEnabledChanged.Subscribe([this, album = item.get()] { IsEnabledChanged.Raise(*album); })});
    endInsertRows();
    AnnounceCount(couldRemove, couldAdd);
    Added.Raise(*item);
}

void AlbumCollection::Remove(const Item& item)
{
    const auto entry = std::ranges::find(m_entries, item, &Entry::Album);
    if (entry == m_entries.end())
        return;
    const bool couldRemove = CanRemove();
    const bool couldAdd = CanAdd();
    const int row = int(entry - m_entries.begin());
    beginRemoveRows({}, row, row);
    m_entries.erase(entry);
    endRemoveRows();
    AnnounceCount(couldRemove, couldAdd);
    Removed.Raise(*item);
}

void AlbumCollection::removeAt(int row)
{
    // Items() gives copies, so the album outlives its entry until Removed has been raised. A row
    // outside the list makes at() throw; -1 turns into a huge index and does too.
    Guarded([&] { Remove(Items().at(size_t(row))); });
}

void AlbumCollection::addFolder(bool isRecursive)
{
    // The captured pointer keeps the collection alive while the dialog is open. It requires that
    // the collection is owned by a std::shared_ptr.
    RunDetached(ChooseFolderAsync({.Category = "AlbumControl",
                                   .AcceptLabel = Texts::Get("ChooseFolderCommitButtonText_Add"),
                                   .NoRightsTitle = Texts::GetError("ErrorOccurred"),
                                   .Accept = [self = shared_from_this(), isRecursive](const Item& picked) {
                                       self->Accept(picked, isRecursive);
                                   }}));
}

void AlbumCollection::Accept(const Item& picked, bool isRecursive)
{
    // Cleaning makes "/a/b/" and "/a/b" equal, so a folder is found again even under another
    // token.
    const bool isListed = std::ranges::any_of(Items(), [&](const Item& album) {
        return album->DirectoryToken() == picked->DirectoryToken()
            || QDir::cleanPath(album->Location()) == QDir::cleanPath(picked->Location());
    });
    if (isListed)
        return;
    // Added before the inner albums go, so that the list does not become empty when the pick
    // encloses its only album.
    Append(picked);
    if (isRecursive)
        RemoveInside(*picked);
}

void AlbumCollection::optimizeSources()
{
    Guarded([this] {
        // Of two albums with one path, the first has removed the second before that can remove the first.
        for (const Item& album : Items()) {
            if (std::ranges::count(m_entries, album, &Entry::Album) > 0)
                RemoveInside(*album);
        }
    });
}

void AlbumCollection::RemoveInside(const SourceItem& outer)
{
    const QString prefix = PrefixOf(outer);
    for (const Item& album : Items()) {
        // The outer album's path begins with its own prefix, so the token check is what keeps it.
        // An empty prefix would match all albums and is ruled out first.
        if (!prefix.isEmpty() && album->DirectoryToken() != outer.DirectoryToken()
            && PrefixOf(*album).startsWith(prefix))
            Remove(album);
    }
}

int AlbumCollection::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant AlbumCollection::data(const QModelIndex& index, int) const
{
    // The role is not looked at. The view gets a plain pointer, which the entry's shared pointer
    // keeps valid.
    return index.isValid() ? QVariant::fromValue(m_entries[size_t(index.row())].Album.get()) : QVariant();
}

} // namespace Orvinel::SolvaneApp::App
