/*
 * Moves stored task run records, and one task registration, from their old keys and names to the
 * present ones. A record that is absent or already converted is left as it is, so the steps can
 * run again.
 */
#include "data/migration/steps/RunRecords.h"

#include "data/settings/Settings.h"
#include "platform/background/TaskRegistrations.h"
#include "platform/base/Async.h"

namespace Orvinel::SolvaneApp::Data {

using namespace Platform;
using Keys = TasksSettings;

void RemoveUserProfileTask(const TasksSettings& tasks)
{
    tasks.LocalSection().Remove("BackgroundTaskSyncUserProfile");
}

void RepairLastRunDates(TasksSettings& tasks)
{
    for (const char* key :
         {Keys::BackgroundTaskPreInstalled, Keys::BackgroundTaskSlideshow, Keys::BackgroundTaskSyncDailyPictures}) {
        // A task without a record gets none; a LastRun that is missing or no date becomes the
        // start of 1970.
        if (auto record = tasks.RunRecord(key); record && !record->Get("LastRun").TryAs<QDateTime>()) {
            record->Set("LastRun", QDate(1970, 1, 1).startOfDay());
            tasks.SetRunRecord(key, record);
        }
    }
}

void RenameBingTask(TasksSettings& tasks)
{
    constexpr char OldKey[] = "BackgroundTaskSyncDailyBingImage";
    if (const auto record = tasks.RunRecord(OldKey)) {
        // Written before the old key goes, so a stop in between still leaves the old record for
        // another run.
        tasks.SetRunRecord(Keys::BackgroundTaskSyncDailyPictures, record);
        tasks.LocalSection().Remove(OldKey);
    }
}

void RenameServicingTask()
{
    constexpr char OldKey[] = "BackgroundTaskServicing";
    constexpr char OldName[] = "ServicingCompleteBackgroundTask";

    TasksSettings& tasks = Settings::TasksSettings();
    if (auto record = tasks.LocalSection().Get(OldKey).TryAs<SettingRecord>()) {
        for (const char* key : {"Name", "EntryPoint"}) {
            // Replaces just the matching part, so a prefix before the old name stays.
            if (auto text = record->Get(key).TryAs<QString>())
                record->Set(key, text->replace(OldName, TaskRegistrations::AfterUpgradeTask, Qt::CaseInsensitive));
        }
        tasks.SetRunRecord(Keys::BackgroundTaskUpdated, record);
        tasks.LocalSection().Remove(OldKey);
    }

    // Runs even when there was no record; a failure is printed and does not stop the step.
    try {
        TaskRegistrations::Unregister(OldName);
    } catch (const std::exception& error) {
        PrintFailure(error);
    }
}

} // namespace Orvinel::SolvaneApp::Data
