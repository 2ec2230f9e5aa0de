#include "platform/store/SystemStore.h"

#include "platform/base/Text.h"
#include "platform/store/PackageKit.h"
#include "platform/system/Configuration.h"

#include <algorithm>

namespace Orvinel::SolvaneApp::Platform {

using namespace PackageKit;
using State = PackageUpdateState;

namespace {

bool IsCancelled(const Outcome& outcome)
{
    // The last is also what a dismissed password dialog comes to.
    return outcome.Ending == Exit::Cancelled || outcome.Ending == Exit::CancelledForAnother
        || outcome.Reason == Error::NotAuthorized;
}

bool IsExpected(const Outcome& outcome)
{
    using enum Error;
    static const QList reasons{NoNetwork,     SignatureFailure,       DownloadFailed, NoCache,
                               CannotGetLock, RepositoryNotAvailable, NoMoreMirrors,  CannotFetchSources};
    return IsCancelled(outcome) || reasons.contains(outcome.Reason);
}

QString Describe(const QString& method, const Outcome& outcome)
{
    return Format("PackageKit failed at {0} with error {1}: {2}", method, uint(outcome.Reason),
                  outcome.Details.simplified());
}

QCoro::Task<std::vector<Package>> QueryAsync(QString method, QVariantList arguments)
{
    const Outcome outcome = co_await RunAsync({method, arguments});
    // Some package managers call it an error when they find nothing.
    if (outcome.Ending == Exit::Success || outcome.Reason == Error::PackageNotFound)
        co_return outcome.Packages;
    using enum StoreException::Cause;
    throw StoreException(Describe(method, outcome), IsExpected(outcome) ? Circumstances : Fault);
}

/// Follows the transaction. Neither the stage nor the bar moves back for the chores between the stages.
void Advance(PackageProgress& status, const Progress& progress, bool isDownloadOnly)
{
    using enum Status;
    if (QList{Remove, Install, Update, Cleanup, SignatureCheck, TestCommit, Commit}.contains(progress.Activity))
        status.State = State::Deploying;
    else if (progress.Activity == Download && status.State == State::Pending)
        status.State = State::Downloading;

    // Only what remains is announced, so the most that ever remained is the size.
    status.BytesToDownload = std::max(status.BytesToDownload, progress.DownloadSizeRemaining);
    status.BytesDownloaded = status.BytesToDownload - progress.DownloadSizeRemaining;

    // Some package managers count each stage from 0 to 100, so each gets half of the bar, unless it is the only one.
    if (status.State != State::Pending) {
        const double stages = isDownloadOnly ? 1 : 2;
        const double start = status.State == State::Deploying ? 1 / stages : 0;
        status.TotalDownloadProgress =
            std::max(status.TotalDownloadProgress, std::min(1.0, start + progress.Percentage / (100 * stages)));
    }
}

/// What the system's policy says when it would have to ask the user first, and was told not to.
bool IsRefusedUnasked(const Outcome& outcome)
{
    return outcome.Ending == Exit::Failed && outcome.Reason == Error::NotAuthorized;
}

} // namespace

SystemStore::SystemStore(QString packageName)
    : m_packageName(std::move(packageName))
{
}

bool SystemStore::CanUpdate() const
{
    return !m_isPackageMissing && IsAvailable();
}

QCoro::Task<PackageUpdates> SystemStore::GetUpdatesAsync(Catalogue catalogue)
{
    // Nobody would ever offer an update for a copy that was built from source, and it is not "up to date" for that.
    const auto installed = co_await QueryAsync("Resolve", {InstalledFilter, QStringList{m_packageName}});
    m_isPackageMissing = installed.empty();
    if (m_isPackageMissing)
        co_return {};

    // This fails as soon as any of the machine's sources does, and what is known may still hold an update.
    if (catalogue == Catalogue::Refreshed)
        co_await RunAsync({"RefreshCache", {/*force*/ false}});

    PackageUpdates updates;
    const auto offered = co_await QueryAsync("GetUpdates", {NoFilter});
    for (const Package& package : offered) {
        if (package.Name() == m_packageName && package.Kind != Info::Blocked)
            updates.push_back(
                {m_packageName, package.Id, package.Kind == Info::Security || package.Kind == Info::Critical});
    }
    co_return updates;
}

QCoro::Task<UpdateResult> SystemStore::DownloadUpdatesAsync(PackageUpdates updates, ProgressHandler onProgress)
{
    return UpdateAsync(std::move(updates), std::move(onProgress), OnlyTrustedFlag | OnlyDownloadFlag);
}

QCoro::Task<UpdateResult> SystemStore::InstallUpdatesAsync(PackageUpdates updates, ProgressHandler onProgress)
{
    return UpdateAsync(std::move(updates), std::move(onProgress), OnlyTrustedFlag);
}

QCoro::Task<UpdateResult> SystemStore::UpdateAsync(PackageUpdates updates, ProgressHandler onProgress, quint64 flags)
{
    QStringList packageIds;
    for (const PackageUpdate& update : updates)
        packageIds.append(update.PackageId);

    PackageProgress status{m_packageName};
    onProgress(status);
    Request request{
        .Method = "UpdatePackages", .Arguments = {flags, packageIds}, .OnProgress = [&](const Progress& progress) {
            Advance(status, progress, (flags & OnlyDownloadFlag) != 0);
            onProgress(status);
        }};
    // A policy that lets the user update without a password, or a rule of the administrator's, spares the user a
    // dialog; only where the policy wants to ask does the second transaction let it.
    Outcome outcome = co_await RunAsync(request);
    if (IsRefusedUnasked(outcome)) {
        request.IsInteractive = true;
        outcome = co_await RunAsync(request);
    }

    if (outcome.Ending == Exit::Success) {
        status.State = State::Completed;
        status.TotalDownloadProgress = 1;
    } else {
        status.State = IsCancelled(outcome) ? State::Canceled : State::OtherError;
        PrintError(Describe(request.Method, outcome));
    }
    onProgress(status);
    co_return UpdateResult{status.State, std::vector(updates.size(), status)};
}

QCoro::Task<std::vector<Product>> SystemStore::LoadProductsAsync()
{
    co_return {};
}

QCoro::Task<PurchaseResult> SystemStore::PurchaseAsync(QString)
{
    co_return PurchaseResult{PurchaseStatus::NotPurchased};
}

QCoro::Task<FulfillmentResult> SystemStore::FulfillAsync(QString, QUuid)
{
    co_return FulfillmentResult::NothingToFulfill;
}

QCoro::Task<Properties> SystemStore::GetRemoteVariablesAsync()
{
    co_return Configuration::Group("Store");
}

} // namespace Orvinel::SolvaneApp::Platform
