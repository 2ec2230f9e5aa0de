#pragma once

#include "app/models/BindableBase.h"
#include "data/Enums.h"
#include "platform/base/Event.h"

#include <QUrl>

namespace Orvinel::SolvaneApp::App {

/// The picture that a target shows: what is known about it, and the ways to it in the viewer and the file manager.
class TargetPictureViewModel : public BindableBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a page's view model.")
    Q_PROPERTY(QString DailyCopyright READ DailyCopyright NOTIFY PropertyChanged)
    Q_PROPERTY(QUrl DailyCopyrightLink READ DailyCopyrightLink NOTIFY PropertyChanged)
    Q_PROPERTY(QString LocalFileName READ LocalFileName NOTIFY PropertyChanged)
    Q_PROPERTY(QString LocalFilePath READ LocalFilePath NOTIFY PropertyChanged)
    Q_PROPERTY(bool IsViewerLoading MEMBER m_isViewerLoading NOTIFY PropertyChanged)

public:
    explicit TargetPictureViewModel(Data::PersonalizationTarget target);

    QString DailyCopyright() const { return m_details.Description; }
    /// Empty unless it is a web address.
    QUrl DailyCopyrightLink() const { return m_details.Link; }
    /// Only for one of the user's own pictures.
    QString LocalFileName() const { return m_details.FileName; }
    /// The user's own picture, or the saved copy of a service's.
    QString LocalFilePath() const { return m_details.FilePath; }

    /// Opens the viewer to choose one of the service's pictures for the target.
    Q_INVOKABLE void Choose();
    /// Opens the viewer on the picture; with a daily source, on those before it too.
    Q_INVOKABLE void ShowHistory();
    Q_INVOKABLE void OpenFileInExplorer();

    void Refresh();
    /// A viewer that is still loading will not be shown.
    void Close() { m_isClosed = true; }

Q_SIGNALS:
    void viewerOpening();

private:
    struct Details {
        QString Description;
        QUrl Link;
        QString FileName;
        QString FilePath;

        bool operator==(const Details&) const = default;
    };

    Details Read() const;
    QCoro::Task<> OpenViewerAsync(bool isChoosing);
    QCoro::Task<> OpenFileInExplorerAsync();

    Data::PersonalizationTarget m_target;
    Details m_details;
    bool m_isViewerLoading = false;
    bool m_isClosed = false;
};

} // namespace Orvinel::SolvaneApp::App
