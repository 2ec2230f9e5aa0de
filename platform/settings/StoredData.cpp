#include "platform/settings/StoredData.h"

#include "platform/settings/Database.h"
#include "platform/settings/SettingsSection.h"
#include "platform/settings/Transaction.h"
#include "platform/storage/XdgFolders.h"

#include <QDir>

namespace Orvinel::SolvaneApp::Platform {
namespace {

/// Keeps the folder itself, which the user may have made a link to another disk.
void Empty(const Folder& folder)
{
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString& name : QDir(folder.Path()).entryList(everything))
        folder.FileNamed(name).Delete();
}

} // namespace

// SQLite keeps the version as a signed number.
uint32_t StoredData::Version()
{
    return static_cast<uint32_t>(Database::Settings().Value("PRAGMA user_version")->toInt());
}

void StoredData::SetVersion(uint32_t version)
{
    Database::Settings().Run("PRAGMA user_version = " + QByteArray::number(static_cast<int32_t>(version)));
}

void StoredData::Clear()
{
    // The version goes last, so a clearing that is cut short is done again at the next start.
    for (const Folder& folder : {XdgFolders::Local(), XdgFolders::Roaming(), XdgFolders::LocalCache()})
        Empty(folder);

    Transaction transaction;
    SettingsSection::Local().Delete();
    SettingsSection::Roaming().Delete();
    // What roams next is taken in as new, even if it is what this computer had.
    Database::Settings().Run("DELETE FROM roaming_exchange");
    SetVersion(0);
    transaction.Commit();
}

} // namespace Orvinel::SolvaneApp::Platform
