#pragma once

#include "platform/storage/StorageItem.h"

/// Where things are kept. Solvane's own folders are created when they are asked for.
namespace Orvinel::SolvaneApp::Platform::KnownFolders {

/// solvane.conf and settings.db.
StorageFolder Configuration();
/// The picture caches.
StorageFolder Local();
/// The roaming folder, or the folder that `[Roaming] Folder=` names in solvane.conf.
StorageFolder Roaming();
StorageFolder LocalCache();
/// The copies that the desktop points at.
StorageFolder Applied();
/// Locks, and what the platform layer remembers for itself.
StorageFolder State();

/// The user's pictures. The folder need not exist.
StorageFolder PicturesLibrary();

} // namespace Orvinel::SolvaneApp::Platform::KnownFolders
