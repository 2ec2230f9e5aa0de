#pragma once

#include "app/models/PageViewModel.h"
#include "sources/viewer/PictureBrowser.h"

#include <QImage>

namespace Orvinel::SolvaneApp::App {

/// The viewer: one picture of a source, the way to the others, and what can be done with it. It is made and loaded
/// before its page opens, and travels there as the navigation's parameter.
class PictureViewModel : public Orvinel::SolvaneApp::App::PageViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Whoever opens the viewer makes its view model.")
    Q_PROPERTY(QImage image MEMBER m_image NOTIFY pictureUpdated FINAL)
    Q_PROPERTY(bool hasPicture READ HasPicture NOTIFY hasPictureChanged FINAL)
    Q_PROPERTY(bool isLoading MEMBER m_isLoading NOTIFY isLoadingChanged FINAL)
    Q_PROPERTY(bool isFullscreenOn READ IsFullscreenOn WRITE SetIsFullscreenOn NOTIFY isFullscreenOnChanged FINAL)
    Q_PROPERTY(QString description READ Description NOTIFY descriptionChanged FINAL)
    Q_PROPERTY(QUrl descriptionLink READ DescriptionLink NOTIFY descriptionLinkChanged FINAL)
    Q_PROPERTY(QString resolution READ Resolution NOTIFY resolutionChanged FINAL)
    Q_PROPERTY(QString formattedResolution READ FormattedResolution NOTIFY formattedResolutionChanged FINAL)
    Q_PROPERTY(QString localFilePath READ LocalFilePath NOTIFY localFilePathChanged FINAL)
    Q_PROPERTY(bool canChoose READ CanChoose CONSTANT FINAL)
    Q_PROPERTY(bool canBrowse READ CanBrowse CONSTANT FINAL)
    Q_PROPERTY(bool isPreviousPictureButtonEnabled READ IsPreviousPictureButtonEnabled NOTIFY
                   isPreviousPictureButtonEnabledChanged FINAL)
    Q_PROPERTY(
        bool isNextPictureButtonEnabled READ IsNextPictureButtonEnabled NOTIFY isNextPictureButtonEnabledChanged FINAL)

public:
    /// Opens on the picture, or without one of that type on the source's current one.
    static QCoro::Task<std::shared_ptr<PictureViewModel>>
    CreatePictureViewModelAsync(Data::PictureType type, std::shared_ptr<Data::Picture> picture, ViewerMode mode,
                                Data::PersonalizationTarget target);
    /// Shows the viewer's page with this model.
    void Open();
    /// The model that `Open` sent along.
    static std::shared_ptr<PageViewModel> FromParameter(const QVariant& parameter);

    PictureViewModel(PictureBrowser browser, QImage image, ViewerMode mode, Data::PersonalizationTarget target);

    bool HasPicture() const { return !m_image.isNull(); }
    bool IsFullscreenOn() const { return m_isFullscreenOn; }
    void SetIsFullscreenOn(bool value)
    {
        SetProperty(m_isFullscreenOn, value, &PictureViewModel::isFullscreenOnChanged);
    }
    QString Description() const;
    /// Empty unless it is a web address.
    QUrl DescriptionLink() const;
    /// Empty when `FormattedResolution` says the same.
    QString Resolution() const;
    /// Empty unless the picture is on the screen.
    QString FormattedResolution() const;
    QString LocalFilePath() const;

    bool CanChoose() const { return m_mode == ViewerMode::BrowseAndChoose; }
    bool CanBrowse() const { return m_mode != ViewerMode::Preview; }
    bool IsPreviousPictureButtonEnabled() const { return CanBrowse() && m_browser.HasPrevious(); }
    bool IsNextPictureButtonEnabled() const { return CanBrowse() && m_browser.HasNext(); }

    Q_INVOKABLE void previousPicture() { Run(BrowseAsync(Data::PictureProviderDirection::Previous)); }
    Q_INVOKABLE void nextPicture() { Run(BrowseAsync(Data::PictureProviderDirection::Next)); }
    Q_INVOKABLE void trackGesture(const QString& name) const;

    // The actions.
    Q_INVOKABLE void useAsBackground() { Run(UseAsAsync(Data::PersonalizationTarget::Background)); }
    Q_INVOKABLE void useAsLockScreen() { Run(UseAsAsync(Data::PersonalizationTarget::Lockscreen)); }
    Q_INVOKABLE void save() { Run(SaveAsync(Destination::PickedFile)); }
    Q_INVOKABLE void saveLocal() { Run(SaveAsync(Destination::AutoSaveFolder)); }
    Q_INVOKABLE void share() { Run(ShareAsync()); }
    Q_INVOKABLE void choose() { Run(ChooseAsync()); }
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void showInFileManager() { Run(ShowInFileManagerAsync()); }
    Q_INVOKABLE void troubleshoot();

    void Shown(const QVariant&, PageArrival) override { Run(FindLocalFileCopyAsync()); }
    /// Every opening brings a model of its own, which takes this one's place.
    bool UpdateView(const QVariant&) override { return false; }
    void Closing() override;

Q_SIGNALS:
    void hasPictureChanged();
    void isLoadingChanged();
    void isFullscreenOnChanged();
    void descriptionChanged();
    void descriptionLinkChanged();
    void resolutionChanged();
    void formattedResolutionChanged();
    void localFilePathChanged();
    void isPreviousPictureButtonEnabledChanged();
    void isNextPictureButtonEnabledChanged();
    void pictureUpdated();
    /// What to tell the user about an action that has ended.
    void actionDone(const QString& message);
    void closing();

private:
    enum class Destination { PickedFile, AutoSaveFolder };

    /// Null while another is being loaded.
    std::shared_ptr<Data::Picture> Picture() const { return m_isLoading ? nullptr : m_browser.Shown(); }
    /// Null also without a bitmap: after a failed download the record may name a size that never came.
    std::shared_ptr<Data::Picture> PictureOnScreen() const { return HasPicture() ? Picture() : nullptr; }
    void SetImage(const QImage& image);
    void SetIsLoading(bool value);
    /// Emits the signal of each property read from the picture that differs from the one last announced, after the
    /// picture, its bitmap or its saved copy has changed.
    void AnnouncePicture();

    QCoro::Task<> BrowseAsync(Data::PictureProviderDirection direction);
    QCoro::Task<> UpdateViewModelAsync(Data::PictureProviderDirection direction);
    QCoro::Task<> FindLocalFileCopyAsync();

    QCoro::Task<> UseAsAsync(Data::PersonalizationTarget target);
    QCoro::Task<> SaveAsync(Destination destination);
    QCoro::Task<> ShareAsync();
    QCoro::Task<> ChooseAsync();
    QCoro::Task<> ShowInFileManagerAsync();

    PictureBrowser m_browser;
    QImage m_image;
    ViewerMode m_mode;
    Data::PersonalizationTarget m_target;
    bool m_isLoading = false;
    bool m_isFullscreenOn = false;

    /// What is read from the picture, as last announced.
    struct Announced {
        bool HasPicture = false;
        QString Description;
        QUrl DescriptionLink;
        QString Resolution;
        QString FormattedResolution;
        QString LocalFilePath;
        bool IsPreviousPictureButtonEnabled = false;
        bool IsNextPictureButtonEnabled = false;
    };
    Announced m_announced;
};

} // namespace Orvinel::SolvaneApp::App
