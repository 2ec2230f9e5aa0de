#include "app/controls/LazyItem.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlInfo>

namespace Orvinel::SolvaneApp::App {

LazyItem::LazyItem(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void LazyItem::SetIsShown(bool isShown)
{
    if (m_isShown == isShown)
        return;
    m_isShown = isShown;
    setVisible(isShown);
    Q_EMIT isShownChanged();
    if (isComponentComplete())
        MakeWhenShown();
}

void LazyItem::SetSourceComponent(QQmlComponent* component)
{
    if (m_sourceComponent == component)
        return;
    m_sourceComponent = component;
    Q_EMIT partChanged();
}

void LazyItem::componentComplete()
{
    QQuickItem::componentComplete();
    MakeWhenShown();
}

void LazyItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_item && newGeometry.size() != oldGeometry.size())
        m_item->setSize(newGeometry.size());
}

void LazyItem::MakeWhenShown()
{
    if (m_item || !m_isShown)
        return;
    // A file is compiled ahead, so it is read at once, and the child is there in the frame that shows it.
    std::unique_ptr<QQmlComponent> fromFile;
    QQmlComponent* component = m_sourceComponent;
    if (!component && !m_source.isEmpty()) {
        fromFile = std::make_unique<QQmlComponent>(qmlEngine(this), qmlContext(this)->resolvedUrl(m_source));
        component = fromFile.get();
    }
    if (!component)
        return;
    if (component->isError()) {
        qmlWarning(this) << component->errorString();
        return;
    }

    // An inline part sees the ids around it; a file sees only what it is given. The part is within its parent before
    // its bindings first run, as `createObject` would make it.
    QQmlContext* context =
        fromFile || !component->creationContext() ? qmlEngine(this)->rootContext() : component->creationContext();
    QObject* object = component->beginCreate(context);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        if (object)
            component->completeCreate();
        delete object;
        qmlWarning(this) << "The part is no item.";
        return;
    }
    item->setParent(this);
    item->setParentItem(this);
    item->setSize(size());
    component->setInitialProperties(item, m_properties);
    component->completeCreate();
    // A required property left out, or a value for none, is the layout's fault: said, and nothing half made is kept.
    if (component->isError()) {
        qmlWarning(this) << component->errors();
        delete item;
        return;
    }

    m_item = item;
    connect(item, &QQuickItem::implicitWidthChanged, this, &LazyItem::FollowImplicitSize);
    connect(item, &QQuickItem::implicitHeightChanged, this, &LazyItem::FollowImplicitSize);
    FollowImplicitSize();
    Q_EMIT itemChanged();
}

void LazyItem::FollowImplicitSize()
{
    setImplicitSize(m_item->implicitWidth(), m_item->implicitHeight());
}

} // namespace Orvinel::SolvaneApp::App
