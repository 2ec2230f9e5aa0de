/*
 * Writes and checks settings by path, so that a test can state many of them in one table. The
 * first part of a path picks the store, the second the section, and the rest is the key.
 */
#pragma once

#include "platform/settings/SettingsSection.h"
#include "tests/support/Testing.h"

namespace Orvinel::SolvaneApp::Testing {

/// Settings under paths such as "local/BingSettings/CurrentImage". Null stands for an absent key.
using StoredValues = OrderedMap<QString, Platform::SettingValue>;

inline Platform::SettingsSection SectionOf(const QString& path)
{
    using Platform::SettingsSection;
    // Any other first part means the roaming store.
    return (path.startsWith("local/") ? SettingsSection::Local() : SettingsSection::Roaming())
        .Section(path.section('/', 1, 1));
}

inline void Store(const StoredValues& values)
{
    for (const auto& [path, value] : values)
        SectionOf(path).Set(path.section('/', 2), value);
}

/// An expected record names only the entries that matter.
inline void ExpectStored(const StoredValues& values)
{
    // The type is compared along with the value, so equal texts of different types do not match.
    const auto spell = [](const Platform::SettingValue& value) { return value.TypeName() + ' ' + value.Encode(); };
    for (const auto& [path, expected] : values) {
        const Platform::SettingValue stored = SectionOf(path).Get(path.section('/', 2));
        const auto entries = expected.TryAs<Platform::SettingRecord>();
        const auto record = stored.TryAs<Platform::SettingRecord>();
        if (entries && record) {
            for (const auto& [key, value] : *entries)
                EXPECT_EQ(spell(record->Get(key)), spell(value)) << qPrintable(path + ": " + key);
        } else {
            // Also reached when only one of the two is a record.
            EXPECT_EQ(spell(stored), spell(expected)) << qPrintable(path);
        }
    }
}

} // namespace Orvinel::SolvaneApp::Testing
