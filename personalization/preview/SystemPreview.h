#pragma once

#include "app/Enums.h"
#include "app/models/BindableBase.h"
#include "data/Enums.h"
#include "platform/base/Event.h"

#include <QImage>
#include <QQmlParserStatus>
#include <QTimer>
#include <QUrl>

namespace Orvinel::SolvaneApp::App {

/// What SystemPreviewView.qml shows: the current picture of a target or of a daily source, and the time.
class SystemPreview : public Orvinel::SolvaneApp::App::BindableBase, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(
        Orvinel::SolvaneApp::Data::PersonalizationTarget target READ Target WRITE SetTarget NOTIFY targetChanged FINAL)
    Q_PROPERTY(Orvinel::SolvaneApp::App::SystemPreviewMode mode READ Mode WRITE SetMode NOTIFY modeChanged FINAL)
    Q_PROPERTY(bool hasSystemLayer READ HasSystemLayer WRITE SetHasSystemLayer NOTIFY layerChanged FINAL)
    Q_PROPERTY(QImage pictureSource MEMBER m_picture NOTIFY pictureChanged FINAL)
    Q_PROPERTY(bool isLoading MEMBER m_isLoading NOTIFY isLoadingChanged FINAL)
    /// In the screen's pixels, before the control limits its width.
    Q_PROPERTY(QSizeF displayPreviewSize MEMBER m_size NOTIFY displayPreviewSizeChanged FINAL)
    Q_PROPERTY(QString currentTime MEMBER m_time NOTIFY currentTimeChanged FINAL)
    Q_PROPERTY(QString currentDate MEMBER m_date NOTIFY currentDateChanged FINAL)

public:
    SystemPreview();

    Data::PersonalizationTarget Target() const { return m_target; }
    void SetTarget(Data::PersonalizationTarget target);

    SystemPreviewMode Mode() const { return m_mode; }
    /// A daily source's picture comes only once it has been made the current one.
    void SetMode(SystemPreviewMode mode);

    bool HasSystemLayer() const { return m_hasSystemLayer; }
    void SetHasSystemLayer(bool value);

    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void isLoadingChanged();
    void displayPreviewSizeChanged();
    void currentTimeChanged();
    void currentDateChanged();
    void targetChanged();
    void modeChanged();
    void layerChanged();
    /// The first picture of all is brought in with more ceremony than that of each further page.
    void pictureChanged(bool isFirstOfProcess);

private:
    void classBegin() override {}
    void componentComplete() override;

    QUrl ChoosePicture() const;
    QCoro::Task<> LoadAsync();
    void RefreshSystemLayer();
    void Tick();

    Data::PersonalizationTarget m_target = Data::PersonalizationTarget::None;
    SystemPreviewMode m_mode = SystemPreviewMode::None;
    bool m_hasSystemLayer = true;
    bool m_isComplete = false;
    bool m_isLoading = true;
    /// Counts the refreshes, so that a slow one cannot replace the picture of a later one.
    int m_request = 0;
    QImage m_picture;
    QSizeF m_size;
    QString m_time;
    QString m_date;
    QTimer m_clock;
    std::vector<Subscription> m_subscriptions;
};

/// The mode that shows pictures of that type.
SystemPreviewMode PreviewModeOf(Data::PictureType type);

} // namespace Orvinel::SolvaneApp::App
