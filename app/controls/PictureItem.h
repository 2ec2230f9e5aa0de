#pragma once

#include <QImage>
#include <QQuickPaintedItem>

namespace Orvinel::SolvaneApp::App {

/// Fills itself with a picture from memory, cropping what does not fit. Cached files are rewritten under their names,
/// so an `Image`, which knows pictures by address, would go on showing the old one.
class PictureItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage picture READ Picture WRITE SetPicture RESET Clear NOTIFY changed FINAL)
    Q_PROPERTY(bool hasPicture READ HasPicture NOTIFY changed FINAL)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY changed FINAL)

public:
    explicit PictureItem(QQuickItem* parent = nullptr);

    QImage Picture() const { return m_picture; }
    void SetPicture(const QImage& picture);
    void Clear() { SetPicture({}); }
    bool HasPicture() const { return !m_picture.isNull(); }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    // One for the three: each repaints the item, and whether there is a picture follows the picture.
    void changed();

private:
    QImage m_picture;
    qreal m_radius = 0;
};

} // namespace Orvinel::SolvaneApp::App
