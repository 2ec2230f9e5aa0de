#pragma once

#include "app/Enums.h"
#include "app/models/BindableBase.h"
#include "data/Enums.h"

#include <QUrl>

namespace Orvinel::SolvaneApp::Data {
class Picture;
}

namespace Orvinel::SolvaneApp::App {

/// Shows the picture's own file or saved copy in the file manager. A copy that cannot be shown is forgotten.
QCoro::Task<> ShowLocalFileAsync(std::shared_ptr<Data::Picture> picture);
/// The path of that file, where it is still there: a copy deleted since it was made, alone or with its folder, is not
/// offered.
QString ExistingLocalFilePath(const Data::Picture* picture);

/// What a page says about its picture, and the ways to it in the viewer and the file manager.
/// personalization/preview/PictureDetailsHeader.qml shows it beside the preview.
class PictureDetails : public Orvinel::SolvaneApp::App::BindableBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a page's view model.")
    Q_PROPERTY(QString dailyCopyright READ DailyCopyright NOTIFY dailyCopyrightChanged FINAL)
    Q_PROPERTY(QUrl dailyCopyrightLink READ DailyCopyrightLink NOTIFY dailyCopyrightLinkChanged FINAL)
    Q_PROPERTY(QString localFileName READ LocalFileName NOTIFY localFileNameChanged FINAL)
    Q_PROPERTY(QString localFilePath READ LocalFilePath NOTIFY localFilePathChanged FINAL)
    Q_PROPERTY(bool isViewerLoading MEMBER m_isViewerLoading NOTIFY isViewerLoadingChanged FINAL)

public:
    QString DailyCopyright() const;
    /// Empty unless it is a web address.
    QUrl DailyCopyrightLink() const;
    /// Only for one of the user's own pictures.
    QString LocalFileName() const;
    /// The user's own picture, or the saved copy of a service's.
    QString LocalFilePath() const;

    /// Null shows nothing.
    void Show(const std::shared_ptr<Data::Picture>& picture);

    Q_INVOKABLE void showInFileManager() { Run(ShowInFileManagerAsync()); }

    struct ViewerRequest {
        Data::PictureType Type;
        /// Null leaves it to the viewer to load the source's current one.
        std::shared_ptr<Data::Picture> Picture;
        ViewerMode Mode;
        Data::PersonalizationTarget Target;
        /// The user's action, as it is reported.
        QString Category;
        QString Action;
    };
    void OpenViewer(ViewerRequest request) { Run(OpenViewerAsync(std::move(request))); }

    /// The page is being left: a viewer that is still loading will not be shown.
    void Close() { m_isClosed = true; }

Q_SIGNALS:
    void dailyCopyrightChanged();
    void dailyCopyrightLinkChanged();
    void localFileNameChanged();
    void localFilePathChanged();
    void isViewerLoadingChanged();
    void viewerOpening();
    void viewerClosed();

private:
    QCoro::Task<> OpenViewerAsync(ViewerRequest request);
    QCoro::Task<> ShowInFileManagerAsync();
    /// Emits the signal of each of the four texts that differs from the one last announced.
    void Announce();

    std::shared_ptr<Data::Picture> m_picture;
    // As last announced: the picture's file may go, or its copy be forgotten.
    QString m_dailyCopyright;
    QUrl m_dailyCopyrightLink;
    QString m_localFileName;
    QString m_localFilePath;
    bool m_isViewerLoading = false;
    bool m_isClosed = false;
};

} // namespace Orvinel::SolvaneApp::App
