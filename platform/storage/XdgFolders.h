#pragma once

#include "platform/storage/Folder.h"

/// Where things are kept. Solvane's own folders are created when they are asked for.
namespace Orvinel::SolvaneApp::Platform::XdgFolders {

/// solvane.conf and settings.db.
Folder Configuration();
/// The picture caches.
Folder Local();
/// The roaming folder, or the folder that `[Roaming] Folder=` names in solvane.conf.
Folder Roaming();
Folder LocalCache();
/// The copies that the desktop points at.
Folder Applied();
/// Locks, and what the platform layer remembers for itself.
Folder State();

/// The user's pictures. The folder need not exist.
Folder Pictures();

} // namespace Orvinel::SolvaneApp::Platform::XdgFolders
