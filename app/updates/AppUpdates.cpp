/*
 * Runs a check or an installation as one chain: a public call turns away a second run, announces
 * Checking or Updating, and hands over to InternalApplyPendingUpdatesAsync. That gets the list,
 * lets ApplyUpdatesAsync ask or install, and announces the final state. The outcome lives in plain
 * variables shared by all callers and held without a lock, so the calls belong on one thread.
 */
#include "app/updates/AppUpdates.h"

#include "app/infrastructure/Navigation.h"
#include "app/updates/UpdateConsent.h"
#include "core/telemetry/Telemetry.h"
#include "core/updates/UpdatesContext.h"
#include "data/settings/Settings.h"
#include "platform/base/Async.h"
#include "platform/system/Clock.h"

#include <algorithm>

namespace Orvinel::SolvaneApp::App::AppUpdates {

using namespace Core;
using namespace Platform;
using Data::Settings::GeneralSettings;
using enum AppUpdateState;

namespace {

AppUpdateState state = UpToDate;
bool hasPendingUpdates = false;
bool hasCheckFailed = false;

struct Ending {
    AppUpdateState State = UpToDate;
    int PendingCount = 0;
};

bool IsRunning()
{
    return state == Checking || state == Updating;
}

// Stores the state before raising the event, so a listener that calls State() sees the new one.
void UpdateState(AppUpdateState next)
{
    state = next;
    StateChange.Raise(next);
}

// Gives how many updates are still pending. Of three updates, one package reported as not
// completed gives 1; an overall failure that names no package gives 3.
int CountFailures(const PackageUpdates& updates, const UpdateResult& result)
{
    if (result.OverallState == PackageUpdateState::Completed)
        return 0;

    QStringList failed;
    for (const PackageProgress& status : result.Packages) {
        if (status.State != PackageUpdateState::Completed)
            failed.append(status.PackageName);
    }
    const auto isMandatoryFailure = [&](const PackageUpdate& update) {
        return update.Mandatory && failed.contains(update.PackageName);
    };
    if (std::ranges::any_of(updates, isMandatoryFailure)) {
        Telemetry::TrackAction("AppUpdateManagement", "MandatoryUpdate_Failed");
        Abort.Raise();
    }
    // A store that does not say which package failed has still failed.
    return int(failed.isEmpty() ? std::ssize(updates) : failed.size());
}

QCoro::Task<Ending> DownloadAndInstallAllUpdatesAsync(PackageUpdates updates)
{
    const bool hasMandatoryUpdates = std::ranges::any_of(updates, &PackageUpdate::Mandatory);
    const auto announce = [=](const PackageProgress& status) { Progress.Raise(status, hasMandatoryUpdates); };

    // Everything counts as pending until a result says otherwise, so an exception or a missing
    // result ends in Error with the full count.
    int pendingCount = int(updates.size());
    try {
        if (const auto result = co_await UpdatesContext::DownloadAndInstallAppUpdatesAsync(updates, announce))
            pendingCount = CountFailures(updates, *result);
    } catch (const std::exception& error) {
        // Caught here rather than by the caller, so a failed installation ends in Error and does
        // not count as a failed check.
        UpdatesContext::TrackExceptionIfNeeded(error, ExceptionCode::UPD009);
    }
    co_return Ending{pendingCount > 0 ? Error : Updated, pendingCount};
}

QCoro::Task<Ending> ApplyUpdatesAsync(PackageUpdates updates, UpdateOptions options)
{
    if (updates.empty())
        co_return Ending{};
    if (options.silent)
        co_return co_await DownloadAndInstallAllUpdatesAsync(updates);

    const auto consent = co_await RequestUserConsentAsync(updates, options.force);
    if (consent == AppUpdateConsentResult::Yes) {
        Navigation::Navigate(PageType::AppUpdatePage, {}, NavigationLevel::Root);
        co_return co_await DownloadAndInstallAllUpdatesAsync(updates);
    }
    // No answer means that the window closed: no delay is stored, and the updates stay pending.
    if (consent) {
        // "Later" puts off unforced checks for seven days, "No" and a silent postponement for one.
        const int days = consent == AppUpdateConsentResult::Later ? 7 : 1;
        GeneralSettings().SetDismissUpdateCheckTo(Clock::Now().addDays(days));
    }
    // A silent postponement looks like "up to date" with nothing pending, so that nothing draws
    // the user's attention to it.
    co_return consent == AppUpdateConsentResult::SilentLater ? Ending{} : Ending{PendingUpdates, int(updates.size())};
}

QCoro::Task<int> InternalApplyPendingUpdatesAsync(UpdateOptions options)
{
    // Stays empty when anything below throws, which is how the end of the run tells a failure from
    // an empty list.
    std::optional<Ending> ending;
    try {
        const auto catalogue = options.force ? Store::Catalogue::Refreshed : Store::Catalogue::Known;
        const auto updates = co_await UpdatesContext::GetAppUpdatesAsync(catalogue);
        // The context has reported why; the run still counts as failed, and says so in its own words.
        if (!updates)
            throw InvalidState("The store handed out no list of updates.");
        ending = co_await ApplyUpdatesAsync(*updates, options);
        // Not reached on a failure, so what an earlier run found stays known.
        hasPendingUpdates = ending->PendingCount > 0;
    } catch (const std::exception& error) {
        UpdatesContext::TrackExceptionIfNeeded(error, ExceptionCode::UPD008);
    }
    // Set before the state is announced, since listeners read HasCheckFailed() while handling that
    // event.
    hasCheckFailed = !ending;
    UpdateState(ending ? ending->State : UpToDate);
    co_return ending ? ending->PendingCount : 0;
}

} // namespace

bool IsAvailable()
{
    return UpdatesContext::IsSupported();
}

AppUpdateState State()
{
    return state;
}

bool HasPendingUpdates()
{
    return hasPendingUpdates;
}

bool HasCheckFailed()
{
    return hasCheckFailed;
}

QCoro::Task<int> CheckUpdatesAvailabilityAsync(UpdateOptions options)
{
    if (!IsAvailable() || IsRunning())
        co_return 0;
    if (!options.force && Clock::Now() < GeneralSettings().DismissUpdateCheckTo())
        co_return 0;
    // Nothing is awaited between the test above and this line, so a second call on the same thread
    // finds the run already under way.
    UpdateState(Checking);
    co_return co_await InternalApplyPendingUpdatesAsync(options);
}

void CheckUpdatesAvailability(UpdateOptions options)
{
    RunDetached(CheckUpdatesAvailabilityAsync(options));
}

QCoro::Task<int> ApplyPendingUpdatesAsync()
{
    if (!IsAvailable())
        co_return 0;
    // A run under way is not joined: the result is then only 1 or 0 for whether updates were
    // pending, not their number.
    if (IsRunning())
        co_return hasPendingUpdates ? 1 : 0;
    UpdateState(Updating);
    co_return co_await InternalApplyPendingUpdatesAsync({.force = true, .silent = true});
}

} // namespace Orvinel::SolvaneApp::App::AppUpdates
