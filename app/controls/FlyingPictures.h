#pragma once

#include <QDeadlineTimer>
#include <QImage>
#include <QQuickItem>

namespace Orvinel::SolvaneApp::App {

/// A picture on its way from one page to the next, and where it stood in the window. Without a picture there is no
/// animation.
struct PreparedPicture {
    Q_GADGET
    QML_VALUE_TYPE(preparedPicture)
    Q_PROPERTY(QImage picture MEMBER Picture FINAL)
    Q_PROPERTY(QRectF place MEMBER Place FINAL)
    Q_PROPERTY(bool hasPicture READ HasPicture FINAL)

public:
    bool HasPicture() const { return !Picture.isNull(); }

    QImage Picture;
    QRectF Place;
};

/// Carries a picture and its place from the page that is left to the `FlyingPicture` of the page that comes.
class FlyingPictures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Remembers where the item shows the picture now. Without a picture there will be no animation.
    Q_INVOKABLE void prepare(const QString& key, QQuickItem* item, const QImage& picture);

    /// What was prepared under the key just before, once. Without a picture when nothing was.
    Q_INVOKABLE Orvinel::SolvaneApp::App::PreparedPicture take(const QString& key);

private:
    QString m_key;
    PreparedPicture m_prepared;
    QDeadlineTimer m_expiry;
};

} // namespace Orvinel::SolvaneApp::App
