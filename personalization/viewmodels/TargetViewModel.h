#pragma once

#include "app/models/PicturePageViewModel.h"
#include "data/settings/TargetSettings.h"
#include "personalization/viewmodels/TargetAlbums.h"
#include "personalization/viewmodels/TargetChoices.h"
#include "personalization/viewmodels/TargetPictureViewModel.h"
#include "personalization/viewmodels/TargetUpdater.h"

#include <QColor>

namespace Orvinel::SolvaneApp::App {

namespace TargetRows = Data::TargetRows;

/// The page of the background, or of the lock screen. Each choice is stored as it is made, and the work that it calls
/// for is started.
class TargetViewModel : public Orvinel::SolvaneApp::App::PicturePageViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell makes a page's view model.")
    // clang-format off
    Q_PROPERTY(Orvinel::SolvaneApp::Data::PersonalizationTarget target MEMBER m_target CONSTANT FINAL)
    Q_PROPERTY(QVariantList sourceItems READ SourceItems CONSTANT FINAL)
    Q_PROPERTY(QVariantList pictureFitItems READ PictureFitItems CONSTANT FINAL)
    Q_PROPERTY(QVariantList timingItems READ TimingItems CONSTANT FINAL)
    Q_PROPERTY(QVariantList changeTimeItems READ ChangeTimeItems CONSTANT FINAL)
    Q_PROPERTY(QVariantList pauseItems READ PauseItems CONSTANT FINAL)
    Q_PROPERTY(Orvinel::SolvaneApp::App::TargetPictureViewModel* picture READ Picture CONSTANT FINAL)

    Q_PROPERTY(int selectedSource READ SelectedSource WRITE SetSelectedSource NOTIFY selectedSourceChanged FINAL)
    Q_PROPERTY(int selectedPictureFit READ SelectedPictureFit WRITE SetSelectedPictureFit
               NOTIFY selectedPictureFitChanged FINAL)
    Q_PROPERTY(int selectedTiming READ SelectedTiming WRITE SetSelectedTiming NOTIFY selectedTimingChanged FINAL)
    Q_PROPERTY(int selectedChangeTime READ SelectedChangeTime WRITE SetSelectedChangeTime
               NOTIFY selectedChangeTimeChanged FINAL)
    Q_PROPERTY(int customChangeTime READ CustomChangeTime WRITE SetCustomChangeTime NOTIFY customChangeTimeChanged FINAL)
    Q_PROPERTY(QColor fillColor READ FillColor WRITE SetFillColor NOTIFY fillColorChanged FINAL)
    Q_PROPERTY(bool isRandomSlideshow READ IsRandomSlideshow WRITE SetIsRandomSlideshow NOTIFY isRandomSlideshowChanged FINAL)
    Q_PROPERTY(bool isRecursiveSlideshow READ IsRecursiveSlideshow WRITE SetIsRecursiveSlideshow
               NOTIFY isRecursiveSlideshowChanged FINAL)
    Q_PROPERTY(bool hasOverlayDescriptionEnabled READ HasOverlayDescriptionEnabled
               WRITE SetHasOverlayDescriptionEnabled NOTIFY hasOverlayDescriptionEnabledChanged FINAL)
    Q_PROPERTY(bool isRoamingEnabled READ IsRoamingEnabled WRITE SetIsRoamingEnabled NOTIFY isRoamingEnabledChanged FINAL)

    Q_PROPERTY(QString sourceDescription READ SourceDescription NOTIFY sourceDescriptionChanged FINAL)
    Q_PROPERTY(bool isPictureOptionSelected READ IsPictureOptionSelected NOTIFY isPictureOptionSelectedChanged FINAL)
    Q_PROPERTY(bool isOnePictureOptionSelected READ IsOnePictureOptionSelected NOTIFY isOnePictureOptionSelectedChanged FINAL)
    Q_PROPERTY(bool isPauseFeatureAvailable READ IsPauseFeatureAvailable NOTIFY isPauseFeatureAvailableChanged FINAL)
    Q_PROPERTY(bool isTimeForChangeSchedule READ IsTimeForChangeSchedule NOTIFY isTimeForChangeScheduleChanged FINAL)
    Q_PROPERTY(bool needFillColor READ NeedFillColor NOTIFY needFillColorChanged FINAL)
    Q_PROPERTY(Orvinel::SolvaneApp::App::SystemPreviewMode previewMode READ PreviewMode NOTIFY previewModeChanged FINAL)
    Q_PROPERTY(Orvinel::SolvaneApp::App::AlbumCollection* albumSources READ AlbumSources NOTIFY albumSourcesChanged FINAL)
    Q_PROPERTY(QString pausedUntil READ PausedUntil NOTIFY pausedUntilChanged FINAL)
    Q_PROPERTY(QString nextRunLabel READ NextRunLabel NOTIFY nextRunLabelChanged FINAL)
    Q_PROPERTY(bool isUpdating READ IsUpdating NOTIFY isUpdatingChanged FINAL)
    Q_PROPERTY(QString problem READ Problem NOTIFY problemChanged FINAL)
    Q_PROPERTY(QString lockScreenNotice READ LockScreenNotice NOTIFY lockScreenNoticeChanged FINAL)
    Q_PROPERTY(QString lockScreenLink READ LockScreenLink NOTIFY lockScreenLinkChanged FINAL)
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
    int SelectedSource() const { return static_cast<int>(Current(TargetRows::Source)); }
    void SetSelectedSource(int key) { Store(TargetRows::Source, static_cast<Data::PictureSourceOption>(key)); }
    int SelectedPictureFit() const { return static_cast<int>(Current(TargetRows::Fit)); }
    void SetSelectedPictureFit(int key) { Store(TargetRows::Fit, static_cast<Data::PictureFitOption>(key)); }
    int SelectedTiming() const { return static_cast<int>(Current(TargetRows::Timing)); }
    void SetSelectedTiming(int key) { Store(TargetRows::Timing, static_cast<Data::SlideshowTimingOption>(key)); }
    int SelectedChangeTime() const { return static_cast<int>(Current(TargetRows::ChangeTiming)); }
    void SetSelectedChangeTime(int key)
    {
        Store(TargetRows::ChangeTiming, static_cast<Data::PictureChangeTimingOption>(key));
    }

    /// In minutes since midnight.
    int CustomChangeTime() const;
    void SetCustomChangeTime(int minutes) { Store(TargetRows::ChangeTime, std::chrono::minutes(minutes)); }
    QColor FillColor() const { return Current(TargetRows::FillColor); }
    void SetFillColor(const QColor& color);
    bool IsRandomSlideshow() const { return Current(TargetRows::IsRandom); }
    void SetIsRandomSlideshow(bool value) { Store(TargetRows::IsRandom, value); }
    bool IsRecursiveSlideshow() const { return Current(TargetRows::IsRecursive); }
    void SetIsRecursiveSlideshow(bool value) { Store(TargetRows::IsRecursive, value); }
    bool HasOverlayDescriptionEnabled() const { return Current(TargetRows::HasOverlay); }
    void SetHasOverlayDescriptionEnabled(bool value) { Store(TargetRows::HasOverlay, value); }
    bool IsRoamingEnabled() const { return m_isRoamingEnabled; }
    void SetIsRoamingEnabled(bool value);

    QString SourceDescription() const;
    bool IsPictureOptionSelected() const { return SourceIn(m_values).IsDaily(); }
    bool IsOnePictureOptionSelected() const { return SourceIn(m_values).IsOnePicture(); }
    bool IsPauseFeatureAvailable() const { return SourceIn(m_values).CanBePaused(); }
    bool IsTimeForChangeSchedule() const { return IsTimeForChangeScheduleIn(m_values); }
    bool NeedFillColor() const { return NeedFillColorIn(m_values); }
    SystemPreviewMode PreviewMode() const { return PreviewModeIn(m_values); }
    /// Null until the slideshow has been chosen.
    AlbumCollection* AlbumSources() const { return m_albums ? m_albums->Sources() : nullptr; }
    /// Empty when no pause is in force.
    QString PausedUntil() const;
    QString NextRunLabel() const { return m_announcedNextRunLabel; }
    bool IsUpdating() const { return m_updater->IsUpdating(); }
    /// Why the screen does not show what the user chose; empty when it does.
    QString Problem() const { return m_announcedProblem; }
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
    using Values = Data::TargetRows::Values;

    /// Each row that a property shows, with that property's signal.
    static auto RowSignals()
    {
        return std::tuple(std::pair(&TargetRows::Source, &TargetViewModel::selectedSourceChanged),
                          std::pair(&TargetRows::Fit, &TargetViewModel::selectedPictureFitChanged),
                          std::pair(&TargetRows::Timing, &TargetViewModel::selectedTimingChanged),
                          std::pair(&TargetRows::ChangeTiming, &TargetViewModel::selectedChangeTimeChanged),
                          std::pair(&TargetRows::ChangeTime, &TargetViewModel::customChangeTimeChanged),
                          std::pair(&TargetRows::FillColor, &TargetViewModel::fillColorChanged),
                          std::pair(&TargetRows::IsRandom, &TargetViewModel::isRandomSlideshowChanged),
                          std::pair(&TargetRows::IsRecursive, &TargetViewModel::isRecursiveSlideshowChanged),
                          std::pair(&TargetRows::HasOverlay, &TargetViewModel::hasOverlayDescriptionEnabledChanged));
    }

    /// The viewer applies the picture itself when it changes the source.
    enum class ChangedBy { ThisPage, Others };

    static bool IsTimeForChangeScheduleIn(const Values& values);
    static bool NeedFillColorIn(const Values& values);
    static SystemPreviewMode PreviewModeIn(const Values& values);

    static PictureSource SourceIn(const Values& values) { return {values[TargetRows::Source]}; }
    /// The row's value as the page shows it.
    template <typename Row>
    const typename Data::RowValue<Row>::Type& Current(const Row& row) const
    {
        return m_values[row];
    }
    /// Writes the row and follows what it changes.
    template <typename Value>
    void Store(const Data::Preference<Value>& row, const std::type_identity_t<Value>& value)
    {
        Store([&](Data::TargetSettings& settings) { settings.Set(row, value); });
    }
    void Store(const std::function<void(Data::TargetSettings&)>& write);
    void FollowSettings(ChangedBy origin);
    void FollowSource(PictureSource previous, ChangedBy origin);
    void AnnounceSettings(const Values& old, bool wasRoamingEnabled);
    /// Work the values out again. Their properties return them as last announced.
    QString CurrentProblem() const;
    QString CurrentNextRunLabel() const;
    void AnnounceProblem();
    void AnnounceNextRunLabel();
    void ShowState();
    void InitializeAlbumSources();
    void RetrySlideshow();
    /// Asks the desktop layer what its lock screen does with the picture.
    void FollowDesktop();

    bool IsSlideshow() const { return Current(TargetRows::Source) == Data::PictureSourceOption::Slideshow; }
    bool IsNotLimitedConnectionRequired() const override { return IsPictureOptionSelected(); }

    Data::PersonalizationTarget m_target;
    /// The rows as the page shows them, read again after each change.
    Values m_values;
    bool m_isRoamingEnabled;
    std::optional<QDateTime> m_pauseEnd;
    QString m_nextRunLabel;
    // The computed values last announced, which their properties return: they are not read from the settings alone.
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
