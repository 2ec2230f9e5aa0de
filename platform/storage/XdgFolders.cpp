/*
 * Maps each kind of data to a folder, taking the base from an XDG variable or the home and
 * creating the folder on the way out. Because creation is part of the lookup, these functions
 * touch the disk and can throw `FileSystemException`; the pictures lookup does neither.
 */
#include "platform/storage/XdgFolders.h"

#include "platform/system/Configuration.h"

#include <QDir>
#include <QStandardPaths>

namespace Orvinel::SolvaneApp::Platform {
namespace {

Folder OwnFolder(const char* variable, const QString& defaultInHome)
{
    const QString base = qEnvironmentVariable(variable);
    // The leading slash decides: an unset variable reads as empty and a relative one lacks it, so
    // both give the default below the home.
    return Folder(base.startsWith('/') ? base : QDir::home().filePath(defaultInHome)).FolderNamed("solvane");
}

Folder DataFolder(const QString& name)
{
    return OwnFolder("XDG_DATA_HOME", ".local/share").FolderNamed(name).Create();
}

} // namespace

Folder XdgFolders::Configuration()
{
    return OwnFolder("XDG_CONFIG_HOME", ".config").Create();
}

Folder XdgFolders::Local()
{
    return DataFolder("local");
}

Folder XdgFolders::Roaming()
{
    const QString carried = Configuration::RoamingFolder();
    // The "solvane" level is added to the default place but not to a configured one.
    return carried.isEmpty() ? DataFolder("roaming") : Folder(carried).Create();
}

Folder XdgFolders::LocalCache()
{
    return OwnFolder("XDG_CACHE_HOME", ".cache").FolderNamed("local-cache").Create();
}

Folder XdgFolders::Applied()
{
    return DataFolder("applied");
}

Folder XdgFolders::State()
{
    return OwnFolder("XDG_STATE_HOME", ".local/state").Create();
}

Folder XdgFolders::Pictures()
{
    // A switched-off user folder points at the home itself, and the whole home is no album.
    const Folder home(QDir::homePath());
    const Folder pictures(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    // Both paths were cleaned on construction, so a trailing slash does not hide that they are
    // equal.
    return pictures == home ? home.FolderNamed("Pictures") : pictures;
}

} // namespace Orvinel::SolvaneApp::Platform
