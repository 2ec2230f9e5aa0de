/*
 * Keeps one stored mark per target while a picture change is under way. Only the presence of a
 * mark counts, since its value is not read back.
 */
#include "tasks/PictureChange.h"

#include "data/settings/Settings.h"
#include "imaging/PersonalizationHelper.h"
#include "platform/base/Text.h"

namespace Orvinel::SolvaneApp::Tasks {
namespace {

using namespace Data;

Platform::SettingsSection Marks()
{
    return Settings::TasksSettings().LocalSection().Section("UnfinishedChanges");
}

} // namespace

void PictureChange::Begin(PersonalizationTarget target)
{
    Marks().Set(ToText(target), true);
}

QCoro::Task<bool> PictureChange::ApplyAsync(PersonalizationTarget target, std::shared_ptr<Picture> picture, bool force)
{
    // A missing picture returns before the mark is touched, so one set earlier by `Begin` stays.
    if (!picture)
        co_return false;
    Begin(target);
    const bool isApplied =
        co_await Imaging::PersonalizationHelper::UsePictureAsAsync(target, picture, {.force = force});
    // A refusal or an exception leaves the mark, and `FinishAsync` can then try again.
    if (isApplied)
        Marks().Remove(ToText(target));
    co_return isApplied;
}

QCoro::Task<bool> PictureChange::FinishAsync(PersonalizationTarget target, std::shared_ptr<Picture> current)
{
    if (!current || !Marks().Contains(ToText(target)))
        co_return true;
    co_return co_await ApplyAsync(target, current);
}

} // namespace Orvinel::SolvaneApp::Tasks
