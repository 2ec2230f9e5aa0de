/*
 * Answers store calls from fields that the test fills in. Each asynchronous call first passes
 * EnterAsync, which counts it, waits at a gate and throws a failure, if the test has set them. An
 * installation then waits further, until Finish completes it.
 */
#include "tests/support/TestStore.h"

namespace Orvinel::SolvaneApp::Testing {

using namespace Platform;

TestStore& TestStore::Install()
{
    const auto store = std::make_shared<TestStore>();
    Store::Replace(store);
    return *store;
}

// Needs a running installation when there are updates, since Report calls the handler that
// InstallUpdatesAsync stored.
void TestStore::Finish(PackageUpdateState state)
{
    UpdateResult result{state};
    for (const PackageUpdate& update : Updates) {
        result.Packages.push_back({update.PackageName, state, 1});
        Report(result.Packages.back());
    }
    Finish(result);
}

void TestStore::Finish(const UpdateResult& result)
{
    // Cleared before the completion, so that whoever resumes from it no longer finds the old
    // updates.
    if (result.OverallState == PackageUpdateState::Completed)
        Updates.clear();
    m_installation.Complete(result);
}

QCoro::Task<> TestStore::EnterAsync(Call call)
{
    // The reference outlasts the wait below, because a map does not move its entries when others
    // are added.
    Behaviour& behaviour = m_behaviours[call];
    ++behaviour.Count;
    if (behaviour.Gate)
        co_await behaviour.Gate->WaitAsync();
    // Looked at after the gate, so a failure set or mended while the call is held still counts.
    if (behaviour.Failure)
        std::rethrow_exception(behaviour.Failure);
}

QCoro::Task<PackageUpdates> TestStore::GetUpdatesAsync(Catalogue catalogue)
{
    LastCatalogue = catalogue;
    co_await EnterAsync(Call::GetUpdates);
    co_return std::as_const(Updates);
}

QCoro::Task<UpdateResult> TestStore::DownloadUpdatesAsync(PackageUpdates updates, ProgressHandler)
{
    co_await EnterAsync(Call::DownloadUpdates);
    UpdateResult result;
    for (const PackageUpdate& update : updates)
        result.Packages.push_back({update.PackageName, PackageUpdateState::Completed, 1});
    co_return result;
}

QCoro::Task<UpdateResult> TestStore::InstallUpdatesAsync(PackageUpdates, ProgressHandler onProgress)
{
    co_await EnterAsync(Call::InstallUpdates);
    m_onProgress = onProgress;
    // A fresh completion for each installation; the one before is already complete and would end
    // this one at once.
    m_installation = {};
    co_return co_await m_installation.WaitAsync();
}

QCoro::Task<std::vector<Product>> TestStore::LoadProductsAsync()
{
    co_await EnterAsync(Call::LoadListing);
    co_return std::as_const(Products);
}

QCoro::Task<PurchaseResult> TestStore::PurchaseAsync(QString)
{
    co_await EnterAsync(Call::Purchase);
    if (PurchaseAnswers.empty())
        co_return PurchaseResult{PurchaseStatus::Succeeded, QUuid::createUuid()};
    const PurchaseResult answer = PurchaseAnswers.front();
    PurchaseAnswers.pop_front();
    co_return answer;
}

QCoro::Task<FulfillmentResult> TestStore::FulfillAsync(QString, QUuid transactionId)
{
    co_await EnterAsync(Call::Fulfill);
    Fulfilled.append(transactionId);
    co_return FulfillmentResult::Succeeded;
}

QCoro::Task<Properties> TestStore::GetRemoteVariablesAsync()
{
    co_await EnterAsync(Call::GetRemoteVariables);
    co_return std::as_const(RemoteVariables);
}

} // namespace Orvinel::SolvaneApp::Testing
