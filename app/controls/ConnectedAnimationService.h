#pragma once

#include <QDeadlineTimer>
#include <QImage>
#include <QQuickItem>

namespace Orvinel::SolvaneApp::App {

/// Carries a picture and its place from the page that is left to the `ConnectedAnimation` of the page that comes.
class ConnectedAnimationService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Remembers where the item shows the picture now. Without a picture there will be no animation.
    Q_INVOKABLE void Prepare(const QString& key, QQuickItem* item, const QImage& picture);

    /// "Picture" and its "Place" in the window, once. Empty when nothing was prepared under the key just before.
    Q_INVOKABLE QVariantMap Take(const QString& key);

private:
    QString m_key;
    QVariantMap m_prepared;
    QDeadlineTimer m_expiry;
};

} // namespace Orvinel::SolvaneApp::App
