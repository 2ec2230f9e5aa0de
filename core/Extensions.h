#pragma once

#include "core/Enums.h"
#include "platform/Enums.h"
#include "platform/settings/SettingsSection.h"

namespace Orvinel::SolvaneApp::Core::Extensions {

bool IsSuccess(Platform::HttpStatusCode status);

/// As in "m_about". Throws `Unsupported` for what is no page.
QString ToPageId(PageKey page);

struct AddOptions {
    /// Whether a text of white space counts as empty. What is stored is never trimmed.
    bool trim = true;
};

/// Stores the value; a null one or an empty text removes the key instead.
void AddOrUpdate(Properties& map, const QString& key, const QString& value, AddOptions options = {});
void AddOrUpdate(Platform::SettingRecord& map, const QString& key, const Platform::SettingValue& value,
                 AddOptions options = {});
void AddOrUpdate(const Platform::SettingsSection& container, const QString& key, const Platform::SettingValue& value,
                 AddOptions options = {});

/// The sum. Past the year 9999 it is that year's last second but one; before the year 1, the second after 1970 began.
QDateTime SafeAddSeconds(const QDateTime& value, double seconds);

} // namespace Orvinel::SolvaneApp::Core::Extensions
