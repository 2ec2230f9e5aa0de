#pragma once

#include "platform/Enums.h"
#include "platform/base/Exceptions.h"

#include <QCoroTask>
#include <QUuid>

#include <functional>
#include <memory>
#include <vector>

namespace Orvinel::SolvaneApp::Platform {

struct PackageUpdate {
    QString PackageName;
    /// How the store names the new version.
    QString PackageId;
    bool Mandatory = false;
};

using PackageUpdates = std::vector<PackageUpdate>;

struct PackageProgress {
    QString PackageName;
    PackageUpdateState State = PackageUpdateState::Pending;
    /// Of the whole download and installation, from 0 to 1.
    double TotalDownloadProgress = 0;
    quint64 BytesDownloaded = 0;
    /// Zero while the store does not know it.
    quint64 BytesToDownload = 0;
};

struct UpdateResult {
    PackageUpdateState OverallState = PackageUpdateState::Completed;
    std::vector<PackageProgress> Packages;
};

struct Product {
    QString ProductId;
    QString FormattedPrice;
    /// It can be bought again once it has been fulfilled.
    bool IsConsumable = true;
};

struct PurchaseResult {
    PurchaseStatus Status = PurchaseStatus::NotPurchased;
    QUuid TransactionId;
};

/// The store failed at a request.
class StoreException : public Exception {
public:
    enum class Cause { Fault, Circumstances };

    explicit StoreException(const QString& message, Cause cause = Cause::Fault)
        : Exception(message)
        , m_cause(cause)
    {
    }

    /// Whether it is part of everyday life: no network, a service that is switched off, a permission that is missing.
    bool IsExpected() const { return m_cause == Cause::Circumstances; }

private:
    Cause m_cause;
};

/// The store did not even begin.
class StoreStartException : public StoreException {
    using StoreException::StoreException;
};

/// Where Solvane's updates, products and remote variables come from.
class Store {
public:
    using ProgressHandler = std::function<void(const PackageProgress&)>;

    /// Whether the store goes by what it knows, or first asks its sources, which takes a while.
    enum class Catalogue { Known, Refreshed };

    virtual ~Store() = default;

    /// The `SystemStore`, unless it has been replaced.
    static Store& Current();
    static void Replace(std::shared_ptr<Store> store);

    /// May turn false with a search for updates, which finds out that this copy is not the store's.
    virtual bool CanUpdate() const = 0;
    virtual QCoro::Task<PackageUpdates> GetUpdatesAsync(Catalogue catalogue) = 0;
    /// Downloads only, so that a later installation takes less time. Completed means that the packages are at hand.
    virtual QCoro::Task<UpdateResult> DownloadUpdatesAsync(PackageUpdates updates, ProgressHandler onProgress) = 0;
    /// Downloads and installs. It tries without asking the user first, and asks only where that is refused.
    virtual QCoro::Task<UpdateResult> InstallUpdatesAsync(PackageUpdates updates, ProgressHandler onProgress) = 0;

    virtual bool SellsProducts() const = 0;
    virtual QCoro::Task<std::vector<Product>> LoadProductsAsync() = 0;
    virtual QCoro::Task<PurchaseResult> PurchaseAsync(QString productId) = 0;
    virtual QCoro::Task<FulfillmentResult> FulfillAsync(QString productId, QUuid transactionId) = 0;

    virtual QCoro::Task<Properties> GetRemoteVariablesAsync() = 0;
};

} // namespace Orvinel::SolvaneApp::Platform
