#include "data/migration/steps/RunRecords.h"

#include "data/settings/Settings.h"
#include "platform/background/BackgroundTasks.h"
#include "platform/base/Async.h"

namespace Orvinel::SolvaneApp::Data {

using namespace Platform;
using Keys = TasksSettingsContainer;

void RemoveUserProfileTask(const TasksSettingsContainer& tasks)
{
    tasks.LocalContainer().Remove("BackgroundTaskSyncUserProfile");
}

void RepairLastRunDates(TasksSettingsContainer& tasks)
{
    for (const char* key :
         {Keys::BackgroundTaskPreInstalled, Keys::BackgroundTaskSlideshow, Keys::BackgroundTaskSyncDailyPictures}) {
        if (auto record = tasks.RunRecord(key); record && !record->Get("LastRun").TryAs<QDateTime>()) {
            record->Set("LastRun", QDate(1970, 1, 1).startOfDay());
            tasks.SetRunRecord(key, record);
        }
    }
}

void RenameBingTask(TasksSettingsContainer& tasks)
{
    constexpr char OldKey[] = "BackgroundTaskSyncDailyBingImage";
    if (const auto record = tasks.RunRecord(OldKey)) {
        tasks.SetRunRecord(Keys::BackgroundTaskSyncDailyPictures, record);
        tasks.LocalContainer().Remove(OldKey);
    }
}

void RenameServicingTask()
{
    constexpr char OldKey[] = "BackgroundTaskServicing";
    constexpr char OldName[] = "ServicingCompleteBackgroundTask";

    TasksSettingsContainer& tasks = Settings::TasksSettingsContainer();
    if (auto record = tasks.LocalContainer().Get(OldKey).TryAs<SettingRecord>()) {
        for (const char* key : {"Name", "EntryPoint"}) {
            if (auto text = record->Get(key).TryAs<QString>())
                record->Set(key, text->replace(OldName, BackgroundTasks::AfterUpgradeTask, Qt::CaseInsensitive));
        }
        tasks.SetRunRecord(Keys::BackgroundTaskUpdated, record);
        tasks.LocalContainer().Remove(OldKey);
    }

    try {
        BackgroundTasks::Unregister(OldName);
    } catch (const std::exception& error) {
        PrintFailure(error);
    }
}

} // namespace Orvinel::SolvaneApp::Data
