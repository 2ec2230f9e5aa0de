#pragma once

#include "app/Enums.h"
#include "platform/base/Event.h"
#include "platform/store/Store.h"

namespace Orvinel::SolvaneApp::App {

struct UpdateOptions {
    /// The user asked: an earlier "later" does not count, and the store looks at its sources anew.
    bool force = false;
    /// Installs without asking.
    bool silent = false;
};

/// Finds Solvane's updates, asks the user and has the store install them, one run at a time. A run reports its own
/// failures, and gives the number of updates that are still pending.
namespace AppUpdates {

/// Also announces a state that repeats.
inline Event<AppUpdateState> StateChange;
/// With whether any of the updates is mandatory.
inline Event<Platform::PackageProgress, bool> Progress;
/// A mandatory update was not installed.
inline Event<> Abort;

/// Whether there is a store that updates this copy. Without one a run does nothing and announces nothing. A check may
/// find out that there is none, so ask again after a change of state.
bool IsAvailable();

AppUpdateState State();
bool HasPendingUpdates();
/// A check that fails also ends in `UpToDate`. This tells it from one that found nothing.
bool HasCheckFailed();

QCoro::Task<int> CheckUpdatesAvailabilityAsync(UpdateOptions options);
void CheckUpdatesAvailability(UpdateOptions options);

/// Installs what the store offers now, without asking.
QCoro::Task<int> ApplyPendingUpdatesAsync();

} // namespace AppUpdates
} // namespace Orvinel::SolvaneApp::App
