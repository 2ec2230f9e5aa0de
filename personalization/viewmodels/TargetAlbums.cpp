#include "personalization/viewmodels/TargetAlbums.h"

#include "core/storage/StorageHelper.h"
#include "data/settings/Settings.h"
#include "platform/settings/Transaction.h"

namespace Orvinel::SolvaneApp::App {

using namespace Core;
using namespace Data;

namespace {

/// With a blank for a path it follows the library, and is valid before that folder has been made.
AlbumCollection::Item PicturesFolderItem(bool isEnabled)
{
    return SourceItem::FromReference(DefaultFolderToken, " ", isEnabled);
}

} // namespace

TargetAlbums::TargetAlbums(PersonalizationTarget target)
    : m_target(target)
{
    const TargetSettings& settings = Settings::For(target);
    const AlbumFolders active = settings.SlideshowActiveDirectories();
    for (const auto& [token, path] : settings.SlideshowDirectories()) {
        const bool isEnabled = active.Contains(token);
        m_sources->Append(token == DefaultFolderToken ? PicturesFolderItem(isEnabled)
                                                      : SourceItem::FromReference(token, path, isEnabled));
    }

    m_subscriptions.push_back(m_sources->Added.Subscribe([this](const SourceItem&) { StoreAlbums(); }));
    m_subscriptions.push_back(m_sources->Removed.Subscribe([this](const SourceItem& album) {
        // The one reference that is allowed is this album's, which is still stored.
        StorageHelper::RemoveFolderToken(album.DirectoryToken(), 1);
        StoreAlbums();
    }));
    m_subscriptions.push_back(m_sources->IsEnabledChanged.Subscribe([this](const SourceItem&) {
        StoreDisabledAlbums();
        Stored.Raise();
    }));
}

QCoro::Task<> TargetAlbums::ValidateAsync()
{
    if (std::exchange(m_isValidating, true))
        co_return;
    const auto done = qScopeGuard([this] { m_isValidating = false; });

    for (const AlbumCollection::Item& album : m_sources->Items()) {
        if (!co_await album->ValidateAsync())
            m_sources->Remove(album);
    }
    if (m_sources->Items().empty())
        m_sources->Append(PicturesFolderItem(true));
}

void TargetAlbums::StoreAlbums()
{
    AlbumFolders albums;
    for (const AlbumCollection::Item& album : m_sources->Items()) {
        const QString& token = album->DirectoryToken();
        albums.Set(token, token.startsWith(PlainPathTokenPrefix) ? album->DirectoryPath() : std::nullopt);
    }
    Platform::Transaction transaction;
    Settings::For(m_target).SetSlideshowDirectories(albums);
    StoreDisabledAlbums();
    transaction.Commit();
    Stored.Raise();
}

void TargetAlbums::StoreDisabledAlbums()
{
    // Once a list has been stored, the default album reads back as a plain path, and is known by that.
    TargetSettings& settings = Settings::For(m_target);
    const bool isListStored = !settings.SlideshowDirectories().Contains(DefaultFolderToken);

    QStringList identities;
    for (const AlbumCollection::Item& album : m_sources->Items()) {
        FolderReference folder{album->DirectoryToken(), album->DirectoryPath()};
        if (isListStored && folder.Token == DefaultFolderToken)
            folder.Token = FolderReference::PlainPathToken(1);
        if (!album->IsEnabled())
            identities << folder.Identity();
    }
    settings.SetSlideshowDisabledDirectories(identities);
}

} // namespace Orvinel::SolvaneApp::App
