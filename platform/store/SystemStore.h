#pragma once

#include "platform/store/Store.h"

namespace Orvinel::SolvaneApp::Platform {

/// Leaves updates to the distribution's package manager, through PackageKit: Solvane itself never downloads or runs
/// code. It sells nothing, and its remote variables are the [Store] group of solvane.conf.
class SystemStore : public Store {
public:
    /// It finds updates of this package only.
    explicit SystemStore(QString packageName);

    bool CanUpdate() const override;
    QCoro::Task<PackageUpdates> GetUpdatesAsync(Catalogue catalogue) override;
    QCoro::Task<UpdateResult> DownloadUpdatesAsync(PackageUpdates updates, ProgressHandler onProgress) override;
    QCoro::Task<UpdateResult> InstallUpdatesAsync(PackageUpdates updates, ProgressHandler onProgress) override;

    bool SellsProducts() const override { return false; }
    QCoro::Task<std::vector<Product>> LoadProductsAsync() override;
    QCoro::Task<PurchaseResult> PurchaseAsync(QString productId) override;
    QCoro::Task<FulfillmentResult> FulfillAsync(QString productId, QUuid transactionId) override;

    QCoro::Task<Properties> GetRemoteVariablesAsync() override;

private:
    QCoro::Task<UpdateResult> UpdateAsync(PackageUpdates updates, ProgressHandler onProgress, quint64 flags);

    QString m_packageName;
    bool m_isPackageMissing = false;
};

} // namespace Orvinel::SolvaneApp::Platform
