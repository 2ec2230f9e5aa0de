#pragma once

#include "platform/base/Async.h"
#include "platform/store/Store.h"

#include <QStringList>

#include <deque>
#include <map>

namespace Orvinel::SolvaneApp::Testing {

/// A store that offers what the test puts into it. A download completes at once; an installation runs until the test
/// ends it:
///
///     auto& store = TestStore::Install();
///     store.Updates = {{"solvane"}};
///     ...
///     ASSERT_TRUE(Eventually([&] { return store.IsInstalling(); }));
///     store.Finish(PackageUpdateState::Completed);
class TestStore : public Platform::Store {
public:
    enum class Call { GetUpdates, DownloadUpdates, InstallUpdates, LoadListing, Purchase, Fulfill, GetRemoteVariables };

    /// Makes a new one the process's store.
    static TestStore& Install();

    bool HasUpdateService = true;
    Platform::PackageUpdates Updates;
    std::vector<Platform::Product> Products;
    /// The answers to the next purchases. After them every purchase succeeds.
    std::deque<Platform::PurchaseResult> PurchaseAnswers;
    Properties RemoteVariables;

    /// The transactions that were fulfilled, in order.
    QList<QUuid> Fulfilled;
    Catalogue LastCatalogue = Catalogue::Known;

    int CountOf(Call call) { return m_behaviours[call].Count; }

    /// Makes every such call throw, until `Mend`.
    template <typename Failure>
    void Fail(Call call, const Failure& failure)
    {
        m_behaviours[call].Failure = std::make_exception_ptr(failure);
    }
    void Mend(Call call) { m_behaviours[call].Failure = {}; }

    /// Makes such calls wait until the result is completed.
    Completion<> Hold(Call call) { return m_behaviours[call].Gate.emplace(); }

    bool IsInstalling() const { return !m_installation.IsComplete() && m_onProgress; }
    void Report(const Platform::PackageProgress& status) const { m_onProgress(status); }
    /// Reports the state for every package, and ends with it. Completed updates are no longer offered.
    void Finish(Platform::PackageUpdateState state);
    /// Ends without a report of progress.
    void Finish(const Platform::UpdateResult& result);

private:
    struct Behaviour {
        int Count = 0;
        std::exception_ptr Failure;
        std::optional<Completion<>> Gate;
    };

    QCoro::Task<> EnterAsync(Call call);

    bool CanUpdate() const override { return HasUpdateService; }
    QCoro::Task<Platform::PackageUpdates> GetUpdatesAsync(Catalogue catalogue) override;
    QCoro::Task<Platform::UpdateResult> DownloadUpdatesAsync(Platform::PackageUpdates updates,
                                                             ProgressHandler onProgress) override;
    QCoro::Task<Platform::UpdateResult> InstallUpdatesAsync(Platform::PackageUpdates updates,
                                                            ProgressHandler onProgress) override;
    bool SellsProducts() const override { return !Products.empty(); }
    QCoro::Task<std::vector<Platform::Product>> LoadProductsAsync() override;
    QCoro::Task<Platform::PurchaseResult> PurchaseAsync(QString productId) override;
    QCoro::Task<Platform::FulfillmentResult> FulfillAsync(QString productId, QUuid transactionId) override;
    QCoro::Task<Properties> GetRemoteVariablesAsync() override;

    std::map<Call, Behaviour> m_behaviours;
    ProgressHandler m_onProgress;
    Completion<Platform::UpdateResult> m_installation;
};

} // namespace Orvinel::SolvaneApp::Testing
