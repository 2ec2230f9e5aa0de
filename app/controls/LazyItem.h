#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>

class QQmlComponent;

namespace Orvinel::SolvaneApp::App {

/// An item that makes its one child when it is first shown, and keeps it from then on. Much of a page waits hidden for
/// one of the user's choices, and making all of it ahead would hold the page up. The child fills the item, and the item
/// is as large as the child would be.
///
/// It makes the child itself rather than through a Loader: Qt 6.4's Loader refuses a component of a bound file, so a
/// page that reads its own ids from its parts could not be bound.
///
/// A child given by its file, as `source` (a name in the layouts' folder) with its `properties`, is not even loaded
/// before it is shown: the types that an inline `sourceComponent` names are all loaded with the page, before the page
/// can be made.
class LazyItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isShown READ IsShown WRITE SetIsShown NOTIFY isShownChanged FINAL)
    Q_PROPERTY(QQmlComponent* sourceComponent READ SourceComponent WRITE SetSourceComponent NOTIFY partChanged FINAL)
    Q_PROPERTY(QUrl source MEMBER m_source NOTIFY partChanged FINAL)
    Q_PROPERTY(QVariantMap properties MEMBER m_properties NOTIFY partChanged FINAL)
    Q_PROPERTY(QQuickItem* item READ Item NOTIFY itemChanged FINAL)

public:
    explicit LazyItem(QQuickItem* parent = nullptr);

    /// Whether the child is to be seen now.
    bool IsShown() const { return m_isShown; }
    void SetIsShown(bool isShown);

    QQmlComponent* SourceComponent() const { return m_sourceComponent; }
    void SetSourceComponent(QQmlComponent* component);

    /// The child, once made.
    QQuickItem* Item() const { return m_item; }

Q_SIGNALS:
    void isShownChanged();
    /// The child to make is another; one already made stays.
    void partChanged();
    void itemChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void MakeWhenShown();
    void FollowImplicitSize();

    bool m_isShown = true;
    QPointer<QQmlComponent> m_sourceComponent;
    QUrl m_source;
    QVariantMap m_properties;
    QPointer<QQuickItem> m_item;
};

} // namespace Orvinel::SolvaneApp::App
