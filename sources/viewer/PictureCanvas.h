#pragma once

#include <QCoroTask>
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace Orvinel::SolvaneApp::App {

/// Draws a picture at any place and size. It is only as large as the view, so a deep zoom costs no more than none.
class PictureCanvas : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage picture READ Picture WRITE SetPicture NOTIFY pictureChanged FINAL)
    Q_PROPERTY(QSize pictureSize READ PictureSize NOTIFY pictureChanged FINAL)
    Q_PROPERTY(QRectF place MEMBER m_place NOTIFY placeChanged FINAL)

public:
    explicit PictureCanvas(QQuickItem* parent = nullptr);

    QImage Picture() const { return m_levels.front(); }
    QSize PictureSize() const { return Picture().size(); }
    void SetPicture(const QImage& picture);

    /// The smallest version of the picture that is still that wide. Named as the methods of Qt's own items are, since
    /// layouts call it on the item.
    Q_INVOKABLE QImage reduced(qreal width) const; // NOLINT(readability-identifier-naming)

    void paint(QPainter* painter) override;

Q_SIGNALS:
    // Also the size's, which follows the picture.
    void pictureChanged();
    void placeChanged();

private:
    QCoro::Task<> ReduceAsync(QImage picture);

    /// The picture, then each time half of it. A painter only interpolates, which looks coarse below half the size.
    std::vector<QImage> m_levels{QImage()};
    QRectF m_place;
};

} // namespace Orvinel::SolvaneApp::App
