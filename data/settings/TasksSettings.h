#pragma once

#include "data/settings/PreferenceGroup.h"

namespace Orvinel::SolvaneApp::Data {

/// One run record for each background task. What a record holds is the tasks' business.
class TasksSettings : public PreferenceGroup {
public:
    // The keys of the records.
    static constexpr char BackgroundTaskPreInstalled[] = "BackgroundTaskPreInstalled";
    static constexpr char BackgroundTaskUpdated[] = "BackgroundTaskUpdated";
    static constexpr char BackgroundTaskSyncDailyPictures[] = "BackgroundTaskSyncDailyPictures";
    static constexpr char BackgroundTaskSlideshow[] = "BackgroundTaskSlideshow";
    static constexpr char BackgroundTaskToastActivation[] = "BackgroundTaskToastActivation";
    static constexpr char BackgroundTaskCheckUpdates[] = "BackgroundTaskCheckUpdates";

    TasksSettings()
        : PreferenceGroup("TasksSettings")
    {
    }

    /// Throws `WrongType` when something other than a record is stored.
    std::optional<Platform::SettingRecord> RunRecord(const QString& key) const
    {
        const Platform::SettingValue stored = LocalSection().Get(key);
        return stored.IsNull() ? std::nullopt : std::optional(stored.As<Platform::SettingRecord>());
    }

    void SetRunRecord(const QString& key, const std::optional<Platform::SettingRecord>& record)
    {
        SetLocal(key, record);
    }
};

} // namespace Orvinel::SolvaneApp::Data
