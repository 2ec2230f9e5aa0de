/*
 * Turns the events of AppUpdates into a stage, a line of text and a progress value for the page.
 * Package progress, aborts and changes of state arrive by three subscriptions, and all of them end
 * in Show() or in leaving the page. Show() is the one place that changes the stage, so the signals
 * and the lock on going back stay in step with it. Once the stage is Aborted, its text stays until
 * another stop, a new run or a final state replaces it.
 */
#include "app/views/AppUpdateViewModel.h"

#include "app/infrastructure/Navigation.h"
#include "app/updates/AppUpdates.h"
#include "core/StringHelper.h"
#include "core/Texts.h"
#include "core/telemetry/Telemetry.h"

namespace Orvinel::SolvaneApp::App {

using namespace Core;
using namespace Platform;

namespace {

template <typename... Arguments>
QString TextOf(const QString& key, const Arguments&... arguments)
{
    return Texts::Get("AppUpdates_" + key, arguments...);
}

QString DescribeDownload(const PackageProgress& status)
{
    // A size of 0 means that the total is not known, so the text gives no numbers.
    if (status.BytesToDownload == 0)
        return TextOf("DownloadingUnknownSizeState");
    const auto total = StringHelper::GetFriendlyDisplaySizeValue(status.BytesToDownload, 2);
    // The total's unit is passed on for the downloaded amount, because the sentence names one unit
    // for both numbers.
    const auto done = StringHelper::GetFriendlyDisplaySizeValue(status.BytesDownloaded, 2, total.Unit);
    return TextOf("DownloadingState", done.Number, total.Number, Texts::Get("UnitSize_" + total.Unit));
}

QString Describe(const PackageProgress& status, bool hasMandatoryUpdates)
{
    switch (status.State) {
    case PackageUpdateState::Downloading:
        return DescribeDownload(status);
    case PackageUpdateState::Canceled:
        return TextOf(hasMandatoryUpdates ? "CanceledState_Mandatory" : "CanceledState");
    case PackageUpdateState::OtherError:
        return TextOf("OtherError");
    // The key is built from the state's name, so a state added to the enum needs a text called
    // AppUpdates_, its name, then State.
    default:
        return TextOf(ToText(status.State) + "State");
    }
}

} // namespace

// The subscriptions are the last member to be set up, so the text and the flags have their values
// before a handler can run.
AppUpdateViewModel::AppUpdateViewModel()
    : m_status(TextOf("InitState"))
    , m_subscriptions{
          AppUpdates::Progress.Subscribe(std::bind_front(&AppUpdateViewModel::OnProgress, this)),
          AppUpdates::Abort.Subscribe([this] { OnAbort(); }),
          AppUpdates::StateChange.Subscribe([this](AppUpdateState state) { OnStateChange(state); }),
      }
{
}

QString AppUpdateViewModel::Title() const
{
    // Indexed by Stage, so the order must match the enum: Aborted is 1 and gives StoppedTitle.
    constexpr const char* Keys[] = {"Title", "StoppedTitle", "UpdatedTitle", "NoStoreTitle"};
    return TextOf(Keys[int(m_stage)]);
}

void AppUpdateViewModel::retry()
{
    Telemetry::TrackAction("AppUpdateManagement", "ManuallyRetry");
    // Only starts the check. What comes of it reaches the page through OnStateChange().
    if (!ShowIfNoStore())
        AppUpdates::CheckUpdatesAvailability({.force = true, .silent = true});
}

void AppUpdateViewModel::cancel()
{
    Telemetry::TrackAction("AppUpdateManagement", "ManuallyCancel");
    leave();
}

void AppUpdateViewModel::leave()
{
    // Show() may have locked the way back, so it is opened before going back.
    Navigation::SetBackAllowed(true);
    Navigation::GoBack();
}

void AppUpdateViewModel::OnProgress(const PackageProgress& status, bool hasMandatoryUpdates)
{
    SetProperty(m_totalDownloadProgress, status.TotalDownloadProgress,
                &AppUpdateViewModel::totalDownloadProgressChanged);
    // Relies on the order of PackageUpdateState: Canceled and every value after it count as
    // stopped.
    const bool hasStopped = status.State >= PackageUpdateState::Canceled;
    // Why one package stopped matters more than how the others go on.
    if (hasStopped || !IsAborted())
        Show(hasStopped ? Stage::Aborted : Stage::Running, Describe(status, hasMandatoryUpdates));
}

void AppUpdateViewModel::OnAbort()
{
    SetProperty(m_hasMandatoryUpdates, true, &AppUpdateViewModel::hasMandatoryUpdatesChanged);
    // Takes the same path as a package that was cancelled, so the stage becomes Aborted with the
    // text CanceledState_Mandatory.
    OnProgress({.State = PackageUpdateState::Canceled}, true);
}

void AppUpdateViewModel::OnStateChange(AppUpdateState state)
{
    switch (state) {
    case AppUpdateState::Checking:
    case AppUpdateState::Updating:
        // A new run clears what the last one left. Going to Running here is also what lets
        // OnProgress() show texts again after an abort.
        SetProperty(m_totalDownloadProgress, 0, &AppUpdateViewModel::totalDownloadProgressChanged);
        SetProperty(m_hasMandatoryUpdates, false, &AppUpdateViewModel::hasMandatoryUpdatesChanged);
        Show(Stage::Running, {});
        break;
    case AppUpdateState::UpToDate:
        if (!ShowIfNoStore())
            cancel();
        break;
    case AppUpdateState::PendingUpdates:
        leave();
        break;
    case AppUpdateState::Error:
        // Keeps the text of an earlier abort, which tells more than this general one.
        if (!IsAborted())
            Show(Stage::Aborted, TextOf("OtherError"));
        break;
    case AppUpdateState::Updated:
        Show(Stage::Updated, TextOf("CompletedState"));
        break;
    }
}

void AppUpdateViewModel::Show(Stage stage, const QString& status)
{
    // Both flags are worked out from m_stage, so they are read before it changes and compared
    // afterwards. From Running to Aborted, isAbortedChanged is emitted and isFinishedChanged is
    // not.
    const bool wasAborted = IsAborted();
    const bool wasFinished = IsFinished();
    if (std::exchange(m_stage, stage) != stage)
        Q_EMIT titleChanged();
    SetProperty(m_status, status, &AppUpdateViewModel::statusChanged);
    // Going back is locked in Running and Aborted, and open in Updated and NoStore.
    Navigation::SetBackAllowed(IsFinished());
    if (IsAborted() != wasAborted)
        Q_EMIT isAbortedChanged();
    if (IsFinished() != wasFinished)
        Q_EMIT isFinishedChanged();
}

// Answers true when there is no store, which tells retry() and OnStateChange() to do nothing more.
bool AppUpdateViewModel::ShowIfNoStore()
{
    const bool isMissing = !AppUpdates::IsAvailable();
    if (isMissing)
        Show(Stage::NoStore, TextOf("NoStoreState"));
    return isMissing;
}

} // namespace Orvinel::SolvaneApp::App
