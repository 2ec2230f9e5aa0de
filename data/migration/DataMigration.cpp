/*
 * Turns a record into flat logging entries: prefix "A" and key "B" give "A.B", and no record gives
 * none.
 */
#include "data/migration/DataMigration.h"

namespace Orvinel::SolvaneApp::Data {

Properties FlattenRecord(const std::optional<Platform::SettingRecord>& record, const QString& prefix)
{
    Properties entries;
    for (const auto& [key, value] : record.value_or(Platform::SettingRecord()))
        entries.Set(prefix + '.' + key, value.ToString());
    return entries;
}

} // namespace Orvinel::SolvaneApp::Data
