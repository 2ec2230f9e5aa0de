#pragma once

#include "app/models/PicturePageViewModel.h"
#include "data/settings/TargetSettings.h"
#include "personalization/viewmodels/TargetAlbums.h"
#include "personalization/viewmodels/TargetChoices.h"
#include "personalization/viewmodels/TargetPictureViewModel.h"
#include "personalization/viewmodels/TargetUpdater.h"

#include <QColor>

namespace Orvinel::SolvaneApp::App {

/// The page of the background, or of the lock screen. Each choice is stored as it is made, and the work that it calls
/// for is started.
class TargetViewModel : public Orvinel::SolvaneApp::App::PicturePageViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell makes a page's view model.")
    // clang-format off
    Q_PROPERTY(Orvinel::SolvaneApp::Data::PersonalizationTarget target MEMBER m_target CONSTANT)
    Q_PROPERTY(QVariantList sourceItems READ SourceItems CONSTANT)
    Q_PROPERTY(QVariantList pictureFitItems READ PictureFitItems CONSTANT)
    Q_PROPERTY(QVariantList timingItems READ TimingItems CONSTANT)
    Q_PROPERTY(QVariantList changeTimeItems READ ChangeTimeItems CONSTANT)
    Q_PROPERTY(QVariantList pauseItems READ PauseItems CONSTANT)
    Q_PROPERTY(Orvinel::SolvaneApp::App::TargetPictureViewModel* picture READ Picture CONSTANT)

    Q_PROPERTY(int selectedSource READ SelectedSource WRITE SetSelectedSource NOTIFY selectedSourceChanged)
    Q_PROPERTY(int selectedPictureFit READ SelectedPictureFit WRITE SetSelectedPictureFit
               NOTIFY selectedPictureFitChanged)
    Q_PROPERTY(int selectedTiming READ SelectedTiming WRITE SetSelectedTiming NOTIFY selectedTimingChanged)
    Q_PROPERTY(int selectedChangeTime READ SelectedChangeTime WRITE SetSelectedChangeTime
               NOTIFY selectedChangeTimeChanged)
    Q_PROPERTY(int customChangeTime READ CustomChangeTime WRITE SetCustomChangeTime NOTIFY customChangeTimeChanged)
    Q_PROPERTY(QColor fillColor READ FillColor WRITE SetFillColor NOTIFY fillColorChanged)
    Q_PROPERTY(bool isRandomSlideshow READ IsRandomSlideshow WRITE SetIsRandomSlideshow NOTIFY isRandomSlideshowChanged)
    Q_PROPERTY(bool isRecursiveSlideshow READ IsRecursiveSlideshow WRITE SetIsRecursiveSlideshow
               NOTIFY isRecursiveSlideshowChanged)
    Q_PROPERTY(bool hasOverlayDescriptionEnabled READ HasOverlayDescriptionEnabled
               WRITE SetHasOverlayDescriptionEnabled NOTIFY hasOverlayDescriptionEnabledChanged)
    Q_PROPERTY(bool isRoamingEnabled READ IsRoamingEnabled WRITE SetIsRoamingEnabled NOTIFY isRoamingEnabledChanged)

    Q_PROPERTY(QString sourceDescription READ SourceDescription NOTIFY sourceDescriptionChanged)
    Q_PROPERTY(bool isPictureOptionSelected READ IsPictureOptionSelected NOTIFY isPictureOptionSelectedChanged)
    Q_PROPERTY(bool isOnePictureOptionSelected READ IsOnePictureOptionSelected NOTIFY isOnePictureOptionSelectedChanged)
    Q_PROPERTY(bool isPauseFeatureAvailable READ IsPauseFeatureAvailable NOTIFY isPauseFeatureAvailableChanged)
    Q_PROPERTY(bool isTimeForChangeSchedule READ IsTimeForChangeSchedule NOTIFY isTimeForChangeScheduleChanged)
    Q_PROPERTY(bool needFillColor READ NeedFillColor NOTIFY needFillColorChanged)
    Q_PROPERTY(Orvinel::SolvaneApp::App::SystemPreviewMode previewMode READ PreviewMode NOTIFY previewModeChanged)
    Q_PROPERTY(Orvinel::SolvaneApp::App::AlbumCollection* albumSources READ AlbumSources NOTIFY albumSourcesChanged)
    Q_PROPERTY(QString pausedUntil READ PausedUntil NOTIFY pausedUntilChanged)
    Q_PROPERTY(QString nextRunLabel READ NextRunLabel NOTIFY nextRunLabelChanged)
    Q_PROPERTY(bool isUpdating READ IsUpdating NOTIFY isUpdatingChanged)
    Q_PROPERTY(QString problem READ Problem NOTIFY problemChanged)
    Q_PROPERTY(QString lockScreenNotice READ LockScreenNotice NOTIFY lockScreenNoticeChanged)
    Q_PROPERTY(QString lockScreenLink READ LockScreenLink NOTIFY lockScreenLinkChanged)
    // clang-format on

public:
    explicit TargetViewModel(Data::PersonalizationTarget target);

    static Choices SourceItems() { return TargetChoices::Sources(); }
    static Choices PictureFitItems() { return TargetChoices::Fits(); }
    static Choices TimingItems() { return TargetChoices::SlideshowTimings(); }
    static Choices ChangeTimeItems() { return TargetChoices::ChangeTimings(); }
    static Choices PauseItems() { return TargetChoices::Pauses(); }
    TargetPictureViewModel* Picture() const override { return m_picture.get(); }

    // A selection is the key of an item.
    int SelectedSource() const { return static_cast<int>(m_values.Source.Option); }
    void SetSelectedSource(int key);
    int SelectedPictureFit() const { return static_cast<int>(m_values.Fit); }
    void SetSelectedPictureFit(int key);
    int SelectedTiming() const { return static_cast<int>(m_values.Timing); }
    void SetSelectedTiming(int key);
    int SelectedChangeTime() const { return static_cast<int>(m_values.ChangeTiming); }
    void SetSelectedChangeTime(int key);

    /// In minutes since midnight.
    int CustomChangeTime() const { return m_values.ChangeTime; }
    void SetCustomChangeTime(int minutes);
    QColor FillColor() const { return m_values.FillColor; }
    void SetFillColor(const QColor& color);
    bool IsRandomSlideshow() const { return m_values.IsRandom; }
    void SetIsRandomSlideshow(bool value);
    bool IsRecursiveSlideshow() const { return m_values.IsRecursive; }
    void SetIsRecursiveSlideshow(bool value);
    bool HasOverlayDescriptionEnabled() const { return m_values.HasOverlay; }
    void SetHasOverlayDescriptionEnabled(bool value);
    bool IsRoamingEnabled() const { return m_values.IsRoamingEnabled; }
    void SetIsRoamingEnabled(bool value);

    QString SourceDescription() const;
    bool IsPictureOptionSelected() const { return m_values.Source.IsDaily(); }
    bool IsOnePictureOptionSelected() const { return m_values.Source.IsOnePicture(); }
    bool IsPauseFeatureAvailable() const { return m_values.Source.CanBePaused(); }
    bool IsTimeForChangeSchedule() const { return IsTimeForChangeScheduleIn(m_values); }
    bool NeedFillColor() const { return NeedFillColorIn(m_values); }
    SystemPreviewMode PreviewMode() const { return PreviewModeIn(m_values); }
    /// Null until the slideshow has been chosen.
    AlbumCollection* AlbumSources() const { return m_albums ? m_albums->Sources() : nullptr; }
    /// Empty when no pause is in force.
    QString PausedUntil() const;
    QString NextRunLabel() const;
    bool IsUpdating() const { return m_updater->IsUpdating(); }
    /// Why the screen does not show what the user chose; empty when it does.
    QString Problem() const;
    /// What this desktop's lock screen makes of the picture, where it does not show it; empty on the background's page.
    QString LockScreenNotice() const { return m_lockScreenNotice; }
    /// The link that leads to the lock-screen picture, as the user writes it: under "~" when it is in the home folder.
    QString LockScreenLink() const;

    /// Takes the key of a pause item.
    Q_INVOKABLE void changePause(int key);
    /// Fetches the daily picture again, or shows the slideshow's next.
    Q_INVOKABLE void updateNow();
    Q_INVOKABLE void browse() { m_updater->Browse(); }
    Q_INVOKABLE void openOverlayPage() const;
    /// Puts the link's whole path on the clipboard, for the settings of a screen locker.
    Q_INVOKABLE void copyLockScreenLink() const;

    void Shown(const QVariant& parameter, PageArrival mode) override;
    void Refresh() override;
    void SendTelemetryData() override;
    void Closing() override;

Q_SIGNALS:
    void selectedSourceChanged();
    void selectedPictureFitChanged();
    void selectedTimingChanged();
    void selectedChangeTimeChanged();
    void customChangeTimeChanged();
    void fillColorChanged();
    void isRandomSlideshowChanged();
    void isRecursiveSlideshowChanged();
    void hasOverlayDescriptionEnabledChanged();
    void isRoamingEnabledChanged();
    void sourceDescriptionChanged();
    void isPictureOptionSelectedChanged();
    void isOnePictureOptionSelectedChanged();
    void isPauseFeatureAvailableChanged();
    void isTimeForChangeScheduleChanged();
    void needFillColorChanged();
    void previewModeChanged();
    void albumSourcesChanged();
    void pausedUntilChanged();
    void nextRunLabelChanged();
    void isUpdatingChanged();
    void problemChanged();
    void lockScreenNoticeChanged();
    void lockScreenLinkChanged();

private:
    struct Values {
        PictureSource Source;
        Data::PictureFitOption Fit;
        Data::SlideshowTimingOption Timing;
        Data::PictureChangeTimingOption ChangeTiming;
        int ChangeTime;
        QColor FillColor;
        bool IsRandom;
        bool IsRecursive;
        bool HasOverlay;
        bool IsRoamingEnabled;
    };

    /// The viewer applies the picture itself when it changes the source.
    enum class ChangedBy { ThisPage, Others };

    static bool IsTimeForChangeScheduleIn(const Values& values);
    static bool NeedFillColorIn(const Values& values);
    static SystemPreviewMode PreviewModeIn(const Values& values);

    Values Read() const;
    void Store(const std::function<void(Data::TargetSettings&)>& write);
    void FollowSettings(ChangedBy origin);
    void FollowSource(PictureSource previous, ChangedBy origin);
    void AnnounceSettings(const Values& old);
    void AnnounceProblem();
    void AnnounceNextRunLabel();
    void ShowState();
    void InitializeAlbumSources();
    void RetrySlideshow();
    /// Asks the desktop layer what its lock screen does with the picture.
    void FollowDesktop();

    bool IsSlideshow() const { return m_values.Source.Option == Data::PictureSourceOption::Slideshow; }
    bool IsNotLimitedConnectionRequired() const override { return IsPictureOptionSelected(); }

    Data::PersonalizationTarget m_target;
    Values m_values;
    std::optional<QDateTime> m_pauseEnd;
    QString m_nextRunLabel;
    // The computed values last announced that are not read from the settings alone.
    QString m_announcedNextRunLabel;
    QString m_announcedProblem;
    QString m_lockScreenNotice;
    QString m_lockScreenLink;
    std::shared_ptr<TargetUpdater> m_updater;
    std::shared_ptr<TargetPictureViewModel> m_picture;
    std::shared_ptr<TargetAlbums> m_albums;
    std::vector<Subscription> m_subscriptions;
};

} // namespace Orvinel::SolvaneApp::App
