#pragma once

#include "platform/settings/Database.h"

#include <QString>

namespace Orvinel::SolvaneApp::Testing {

/// Makes the settings database refuse every write of the settings whose key matches, as a full disk does ("disk
/// full"), for as long as it lives. `keyCondition` follows `key` in SQL: "= 'Name'", "IN (...)", "LIKE '%Part%'".
class RefusedSettingWrites {
public:
    explicit RefusedSettingWrites(const QString& keyCondition)
    {
        for (const char* change : Changes)
            Run(QString("CREATE TRIGGER refuse_%1 BEFORE %1 ON setting WHEN new.key %2 BEGIN SELECT RAISE(ABORT, "
                        "'disk full'); END")
                    .arg(change, keyCondition));
    }
    ~RefusedSettingWrites()
    {
        for (const char* change : Changes)
            Run(QString("DROP TRIGGER refuse_%1").arg(change));
    }
    RefusedSettingWrites(const RefusedSettingWrites&) = delete;
    RefusedSettingWrites& operator=(const RefusedSettingWrites&) = delete;

private:
    static constexpr const char* Changes[] = {"INSERT", "UPDATE"};

    static void Run(const QString& statement) { Platform::Database::Settings().Run(statement.toUtf8()); }
};

} // namespace Orvinel::SolvaneApp::Testing
