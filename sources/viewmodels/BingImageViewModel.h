#pragma once

#include "sources/viewmodels/DailySourceViewModel.h"

namespace Orvinel::SolvaneApp::App {

/// Bing also has a market and a resolution. A change of either fetches the picture anew at once.
class BingImageViewModel : public Orvinel::SolvaneApp::App::DailySourceViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell makes a page's view model.")
    Q_PROPERTY(QVariantList regionalSourcesItems READ RegionalSourcesItems CONSTANT FINAL)
    Q_PROPERTY(int selectedRegionalSourceItem READ SelectedRegionalSourceItem WRITE SetSelectedRegionalSourceItem NOTIFY
                   selectedRegionalSourceItemChanged FINAL)
    Q_PROPERTY(bool hasAutoMarketDescription READ HasAutoMarketDescription NOTIFY hasAutoMarketDescriptionChanged FINAL)
    Q_PROPERTY(QVariantList pictureFormatItems READ PictureFormatItems CONSTANT FINAL)
    Q_PROPERTY(QString selectedPictureFormatItem READ SelectedPictureFormatItem WRITE SetSelectedPictureFormatItem
                   NOTIFY selectedPictureFormatItemChanged FINAL)
    Q_PROPERTY(bool isMarketUpdating MEMBER m_isMarketUpdating NOTIFY isMarketUpdatingChanged FINAL)
    Q_PROPERTY(bool isResolutionUpdating MEMBER m_isResolutionUpdating NOTIFY isResolutionUpdatingChanged FINAL)
    Q_PROPERTY(bool isSettingsUpdating READ IsSettingsUpdating NOTIFY isSettingsUpdatingChanged FINAL)

public:
    BingImageViewModel();

    /// The automatic choice, then the markets by name.
    Choices RegionalSourcesItems() const;
    int SelectedRegionalSourceItem() const { return static_cast<int>(m_market); }
    void SetSelectedRegionalSourceItem(int market);
    /// Whether the automatic choice found no market of the user's own.
    bool HasAutoMarketDescription() const;

    /// The three rules, then the formats from the largest down.
    Choices PictureFormatItems() const { return m_formatItems; }
    QString SelectedPictureFormatItem() const { return m_qualityKey; }
    void SetSelectedPictureFormatItem(const QString& key);

    bool IsSettingsUpdating() const { return m_isMarketUpdating || m_isResolutionUpdating; }

Q_SIGNALS:
    void selectedRegionalSourceItemChanged();
    void hasAutoMarketDescriptionChanged();
    void selectedPictureFormatItemChanged();
    void isMarketUpdatingChanged();
    void isResolutionUpdatingChanged();
    void isSettingsUpdatingChanged();

private:
    void FollowSettings() override;
    void AdoptOutsideChanges() override;
    QCoro::Task<> UpdateSettingsAsync();
    /// Sets one of the two flags, and announces it and whether the settings are updating, where they change.
    void SetUpdating(bool& flag, bool value, void (BingImageViewModel::*changed)());

    Choices m_formatItems;
    Data::BingRegionalSource m_market;
    QString m_qualityKey;
    bool m_isMarketUpdating = false;
    bool m_isResolutionUpdating = false;
    /// As last announced.
    bool m_hasAutoMarketDescription = false;
};

} // namespace Orvinel::SolvaneApp::App
