/*
 * Resolves each storage place from an XDG variable or its default below the home, adds the
 * application's own subfolder and creates the result before returning it. The variables are read
 * again at each call. The pictures folder is looked up through Qt instead and is not created.
 */
#include "platform/storage/KnownFolders.h"

#include "platform/system/Configuration.h"

#include <QDir>
#include <QStandardPaths>

namespace Orvinel::SolvaneApp::Platform {
namespace {

StorageFolder OwnFolder(const char* variable, const QString& defaultInHome)
{
    const QString base = qEnvironmentVariable(variable);
    // An unset, empty or relative value falls back to the default: with XDG_DATA_HOME=/srv/d the
    // base is /srv/d, with "d" it is ~/.local/share.
    return StorageFolder(base.startsWith('/') ? base : QDir::home().filePath(defaultInHome)).Folder("solvane");
}

StorageFolder DataFolder(const QString& name)
{
    return OwnFolder("XDG_DATA_HOME", ".local/share").Folder(name).Create();
}

} // namespace

StorageFolder KnownFolders::Configuration()
{
    return OwnFolder("XDG_CONFIG_HOME", ".config").Create();
}

StorageFolder KnownFolders::Local()
{
    return DataFolder("local");
}

StorageFolder KnownFolders::Roaming()
{
    const QString carried = Configuration::RoamingFolder();
    // A configured folder is used as it stands, without a "solvane" level below it.
    return carried.isEmpty() ? DataFolder("roaming") : StorageFolder(carried).Create();
}

StorageFolder KnownFolders::LocalCache()
{
    return OwnFolder("XDG_CACHE_HOME", ".cache").Folder("local-cache").Create();
}

StorageFolder KnownFolders::Applied()
{
    return DataFolder("applied");
}

StorageFolder KnownFolders::State()
{
    return OwnFolder("XDG_STATE_HOME", ".local/state").Create();
}

StorageFolder KnownFolders::PicturesLibrary()
{
    // A switched-off user folder points at the home itself, and the whole home is no album.
    const StorageFolder home(QDir::homePath());
    const StorageFolder pictures(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    return pictures == home ? home.Folder("Pictures") : pictures;
}

} // namespace Orvinel::SolvaneApp::Platform
