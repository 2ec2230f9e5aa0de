#pragma once

#include "app/models/ChoiceItems.h"
#include "app/models/PictureDetails.h"
#include "app/models/PicturePageViewModel.h"
#include "data/Enums.h"
#include "platform/settings/SettingValue.h"
#include "sources/viewmodels/AutoSaveFolder.h"

namespace Orvinel::SolvaneApp::App {

/// The page of a source of daily pictures: today's picture, and whether new ones are saved and announced.
class DailySourceViewModel : public Orvinel::SolvaneApp::App::PicturePageViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell makes a page's view model.")
    Q_PROPERTY(Orvinel::SolvaneApp::App::PictureDetails* picture READ Picture CONSTANT)
    Q_PROPERTY(Orvinel::SolvaneApp::App::FolderChooser* autoSaveImagesDirectory READ AutoSaveImagesDirectory CONSTANT)
    Q_PROPERTY(QVariantList timeItems READ TimeItems CONSTANT)
    Q_PROPERTY(bool isFetching MEMBER m_isFetching NOTIFY isFetchingChanged)
    Q_PROPERTY(bool isRoamingEnabled READ IsRoamingEnabled WRITE SetIsRoamingEnabled NOTIFY isRoamingEnabledChanged)
    Q_PROPERTY(bool isAutoSaveImage READ IsAutoSaveImage WRITE SetIsAutoSaveImage NOTIFY isAutoSaveImageChanged)
    Q_PROPERTY(bool isNewPictureAnnounced READ IsNewPictureAnnounced WRITE SetIsNewPictureAnnounced NOTIFY
                   isNewPictureAnnouncedChanged)
    Q_PROPERTY(int selectedTimeItem READ SelectedTimeItem WRITE SetSelectedTimeItem NOTIFY selectedTimeItemChanged)
    Q_PROPERTY(bool isTimeForAlertCustomized READ IsTimeForAlertCustomized NOTIFY isTimeForAlertCustomizedChanged)
    Q_PROPERTY(
        int customTimeForAlert READ CustomTimeForAlert WRITE SetCustomTimeForAlert NOTIFY customTimeForAlertChanged)

public:
    explicit DailySourceViewModel(Data::PictureType type);

    PictureDetails* Picture() const override { return m_picture.get(); }
    FolderChooser* AutoSaveImagesDirectory() const { return m_autosaveFolder.get(); }
    Choices TimeItems() const;

    bool IsRoamingEnabled() const { return m_isRoamingEnabled; }
    void SetIsRoamingEnabled(bool value);

    bool IsAutoSaveImage() const { return m_uses.AutoSave; }
    void SetIsAutoSaveImage(bool value);

    bool IsNewPictureAnnounced() const { return m_uses.Alert; }
    void SetIsNewPictureAnnounced(bool value);
    int SelectedTimeItem() const { return static_cast<int>(m_uses.AlertOption); }
    void SetSelectedTimeItem(int option);
    bool IsTimeForAlertCustomized() const { return m_uses.AlertOption == Data::TimeAlertOption::SpecificTime; }
    /// In minutes since midnight.
    int CustomTimeForAlert() const;
    void SetCustomTimeForAlert(int minutes);

    /// Opens the viewer on today's picture.
    Q_INVOKABLE void picturePreview();

    void Shown(const QVariant& parameter, PageArrival mode) override;
    void Refresh() override;
    void SendTelemetryData() override;
    void Closing() override;

Q_SIGNALS:
    void isFetchingChanged();
    void isRoamingEnabledChanged();
    void isAutoSaveImageChanged();
    void isNewPictureAnnouncedChanged();
    void selectedTimeItemChanged();
    void isTimeForAlertCustomizedChanged();
    void customTimeForAlertChanged();

protected:
    /// Writes to the settings, and follows them.
    void Store(const std::function<void()>& write);
    /// Shows what is stored, and does what its difference from the values shown so far calls for.
    virtual void FollowSettings();
    /// Stores again what was changed elsewhere since it was shown, as the page's own choice.
    virtual void AdoptOutsideChanges();

private:
    /// What is done with each new picture, apart from showing it on a target.
    struct Uses {
        bool AutoSave;
        bool Alert;
        Data::TimeAlertOption AlertOption;
        std::chrono::milliseconds AlertTime;

        bool operator==(const Uses&) const = default;
    };

    Uses ReadUses() const;
    void AnnounceUses(const Uses& old);
    void ShowCurrentPicture();
    void CheckFolderAndPicture();
    QCoro::Task<> FetchAsync();

    bool IsNotLimitedConnectionRequired() const override { return m_uses.Alert || m_uses.AutoSave; }

    Data::PictureType m_type;
    bool m_isRoamingEnabled;
    Uses m_uses;
    bool m_isFetching = false;
    std::shared_ptr<PictureDetails> m_picture = MakeModel<PictureDetails>();
    std::shared_ptr<AutoSaveFolder> m_autosaveFolder;
    std::vector<Subscription> m_subscriptions;
};

} // namespace Orvinel::SolvaneApp::App
