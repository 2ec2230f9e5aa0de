#include "tests/support/TestStore.h"

namespace Orvinel::SolvaneApp::Testing {

using namespace Platform;

TestStore& TestStore::Install()
{
    const auto store = std::make_shared<TestStore>();
    Store::Replace(store);
    return *store;
}

void TestStore::Finish(StorePackageUpdateState state)
{
    StorePackageUpdateResult result{state};
    for (const StorePackageUpdate& update : Updates) {
        result.StorePackageUpdateStatuses.push_back({update.PackageFamilyName, state, 1});
        Report(result.StorePackageUpdateStatuses.back());
    }
    Finish(result);
}

void TestStore::Finish(const StorePackageUpdateResult& result)
{
    if (result.OverallState == StorePackageUpdateState::Completed)
        Updates.clear();
    m_installation.Complete(result);
}

QCoro::Task<> TestStore::EnterAsync(Call call)
{
    Behaviour& behaviour = m_behaviours[call];
    ++behaviour.Count;
    if (behaviour.Gate)
        co_await behaviour.Gate->WaitAsync();
    if (behaviour.Failure)
        std::rethrow_exception(behaviour.Failure);
}

QCoro::Task<StorePackageUpdates> TestStore::GetUpdatesAsync(Catalogue catalogue)
{
    LastCatalogue = catalogue;
    co_await EnterAsync(Call::GetUpdates);
    co_return std::as_const(Updates);
}

QCoro::Task<StorePackageUpdateResult> TestStore::DownloadUpdatesAsync(StorePackageUpdates updates, ProgressHandler)
{
    co_await EnterAsync(Call::DownloadUpdates);
    StorePackageUpdateResult result;
    for (const StorePackageUpdate& update : updates)
        result.StorePackageUpdateStatuses.push_back({update.PackageFamilyName, StorePackageUpdateState::Completed, 1});
    co_return result;
}

QCoro::Task<StorePackageUpdateResult> TestStore::InstallUpdatesAsync(StorePackageUpdates, ProgressHandler onProgress)
{
    co_await EnterAsync(Call::InstallUpdates);
    m_onProgress = onProgress;
    m_installation = {};
    co_return co_await m_installation.WaitAsync();
}

QCoro::Task<std::vector<ProductListing>> TestStore::LoadListingAsync()
{
    co_await EnterAsync(Call::LoadListing);
    co_return std::as_const(Products);
}

QCoro::Task<PurchaseResults> TestStore::PurchaseAsync(QString)
{
    co_await EnterAsync(Call::Purchase);
    if (PurchaseAnswers.empty())
        co_return PurchaseResults{ProductPurchaseStatus::Succeeded, QUuid::createUuid()};
    const PurchaseResults answer = PurchaseAnswers.front();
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
