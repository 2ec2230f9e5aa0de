/*
 * Keeps the set-up version and clears the registrations in the settings database, and tells a
 * watching agent of changes through a stamp file.
 */
#include "platform/background/RegistrationStore.h"

#include "platform/settings/Database.h"
#include "platform/storage/FileDescriptor.h"
#include "platform/storage/XdgFolders.h"
#include "platform/system/Package.h"

#include <QFile>

#include <fcntl.h>

namespace Orvinel::SolvaneApp::Platform {

File RegistrationStore::ChangeStamp()
{
    return XdgFolders::State().FileNamed("registrations.stamp");
}

void RegistrationStore::AnnounceChange()
{
    // Truncating counts as a change even when the file is empty, and needs no room on the disk.
    const int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
    const FileDescriptor stamp(open(QFile::encodeName(ChangeStamp().Path()), flags, 0600));
}

void RegistrationStore::RemoveAll()
{
    Database::Settings().Run("DELETE FROM registration");
    // Comes after the deletion, since an agent woken earlier could still read the old rows.
    AnnounceChange();
}

QString RegistrationStore::SetUpVersion()
{
    return Database::Settings().Value("SELECT version FROM set_up").value_or(QString());
}

void RegistrationStore::MarkAsSetUp()
{
    // The fixed rowid makes each call overwrite the row before it, so SetUpVersion can read the
    // version without choosing among several.
    Database::Settings().Run("REPLACE INTO set_up(rowid, version) VALUES(1, ?)", {Package::Version().toString()});
}

} // namespace Orvinel::SolvaneApp::Platform
