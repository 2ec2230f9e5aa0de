/*
 * Puts a temporary copy of the setting table in front of the real one on this process's
 * connection. SQLite looks up an unqualified name in temp first, so the queries of
 * `SettingsSection` reach the copy without knowing of it. A second copy, never written, records
 * the starting state, from which Commit works out what changed.
 */
#include "platform/settings/SettingsDraft.h"

#include "platform/base/Async.h"
#include "platform/settings/Database.h"
#include "platform/settings/RoamingCopy.h"
#include "platform/settings/StoredData.h"
#include "platform/settings/Transaction.h"

#include <QScopeGuard>

namespace Orvinel::SolvaneApp::Platform {

// A temporary table belongs to its connection, and hides the file's table of the same name.
SettingsDraft::SettingsDraft()
{
    Database& database = Database::Settings();
    Transaction transaction;
    database.Run("CREATE TEMP TABLE original AS SELECT * FROM main.setting");
    database.Run("CREATE TEMP TABLE setting AS SELECT * FROM main.setting");
    // CREATE TABLE AS copies no keys, and the ON CONFLICT of `SettingsSection::Set` needs a unique
    // index.
    database.Run("CREATE UNIQUE INDEX temp.setting_key ON setting(store, container, key)");
    transaction.Commit();
}

SettingsDraft::~SettingsDraft()
{
    try {
        Database::Settings().Run("DROP TABLE temp.setting");
        Database::Settings().Run("DROP TABLE temp.original");
    } catch (const std::exception& error) {
        PrintFailure(error);
    }
}

void SettingsDraft::Commit(uint32_t version)
{
    Database& database = Database::Settings();
    Transaction transaction;
    // With keys a and b at the start and b and c in the draft, this deletes a. A key that another
    // process added is in neither copy, so it stays.
    database.Run("DELETE FROM main.setting WHERE (store, container, key) IN (SELECT store, container, key"
                 " FROM temp.original EXCEPT SELECT store, container, key FROM temp.setting)");
    // Only new or altered rows are written, so rows untouched here keep what another process
    // stored meanwhile.
    database.Run("INSERT OR REPLACE INTO main.setting SELECT * FROM temp.setting EXCEPT SELECT * FROM temp.original");
    StoredData::SetVersion(version);
    transaction.Commit();
    RoamingCopy::AfterDraftCommit();
}

bool SettingsDraft::IsOpen()
{
    // False inside Bypass too, where the table has its other name, so a nested Bypass simply runs
    // its work.
    return Database::Settings().Value("SELECT 1 FROM temp.sqlite_master WHERE name = 'setting'").has_value();
}

void SettingsDraft::Bypass(const std::function<void()>& work)
{
    if (!IsOpen())
        return work();

    Database::Settings().Run("ALTER TABLE temp.setting RENAME TO aside");
    // A failure here ends the process, which is better than the draft's owner going on in the real stores.
    const auto restore = qScopeGuard([] { Database::Settings().Run("ALTER TABLE temp.aside RENAME TO setting"); });
    work();
}

} // namespace Orvinel::SolvaneApp::Platform
