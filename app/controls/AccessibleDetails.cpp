/*
 * Keeps what a layout attaches to a control for screen readers, and tells them when it changes.
 * Each setter stores its value first, returns early if nothing changed, and emits its property's
 * signal. All but the role's setter then send an accessibility event, aimed at the item that
 * Described picks. AccessibleItem reads the stored values back when it is asked about that item.
 */
#include "app/controls/AccessibleDetails.h"

#include "app/controls/AccessibleItem.h"

#include <QQuickItem>

namespace Orvinel::SolvaneApp::App {

AccessibleDetails::AccessibleDetails(QObject* owner)
    : QObject(owner)
{
    AccessibleItem::Install();
}

AccessibleDetails* AccessibleDetails::Of(const QObject* owner)
{
    // False keeps the lookup from creating details on an object that has none.
    return qobject_cast<AccessibleDetails*>(qmlAttachedPropertiesObject<AccessibleDetails>(owner, false));
}

QObject* AccessibleDetails::Described() const
{
    // What a popup holds lies in its content item, inside the popup's own.
    auto* owner = qobject_cast<QQuickItem*>(parent());
    QQuickItem* content = owner ? owner->parentItem() : nullptr;
    if (content && content->parentItem() && content->parentItem()->inherits("QQuickPopupItem"))
        return content->parentItem();
    // Null where the owner is no QQuickItem, and the callers then announce nothing.
    return owner;
}

// The bits set in `changed` say which states differ, not their new values: a listener reads those
// from the node, so the member must be set before this call.
void AccessibleDetails::AnnounceState(QAccessible::State changed) const
{
    if (QObject* described = Described(); described && QAccessible::isActive()) {
        QAccessibleStateChangeEvent event(described, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void AccessibleDetails::SetRole(QAccessible::Role role)
{
    if (std::exchange(m_role, role) != role)
        Q_EMIT roleChanged();
}

void AccessibleDetails::SetName(const QString& name)
{
    if (std::exchange(m_name, name) == name)
        return;
    Q_EMIT nameChanged();
    if (QObject* described = Described(); described && QAccessible::isActive()) {
        QAccessibleEvent event(described, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void AccessibleDetails::SetIsExpandable(bool isExpandable)
{
    if (std::exchange(m_isExpandable, isExpandable) == isExpandable)
        return;
    Q_EMIT isExpandableChanged();
    QAccessible::State changed;
    changed.expandable = true;
    AnnounceState(changed);
}

void AccessibleDetails::SetIsExpanded(bool isExpanded)
{
    if (std::exchange(m_isExpanded, isExpanded) == isExpanded)
        return;
    Q_EMIT isExpandedChanged();
    QAccessible::State changed;
    // Both bits, since the two states flip together: when an expandable control opens, expanded
    // goes from 0 to 1 and collapsed from 1 to 0.
    changed.expanded = true;
    changed.collapsed = true;
    AnnounceState(changed);
}

void AccessibleDetails::SetIsModal(bool isModal)
{
    if (std::exchange(m_isModal, isModal) == isModal)
        return;
    Q_EMIT isModalChanged();
    QAccessible::State changed;
    changed.modal = true;
    AnnounceState(changed);
}

void AccessibleDetails::SetIsActiveDescendant(bool isActiveDescendant)
{
    if (std::exchange(m_isActiveDescendant, isActiveDescendant) == isActiveDescendant)
        return;
    Q_EMIT isActiveDescendantChanged();
    QObject* described = Described();
    if (!described || !QAccessible::isActive())
        return;
    if (isActiveDescendant) {
        // As a move of the focus, so that a screen reader says the entry.
        QAccessibleEvent event(described, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    } else {
        // Losing the mark moves the focus nowhere, so only the focused state is announced as
        // changed.
        QAccessible::State changed;
        changed.focused = true;
        AnnounceState(changed);
    }
}

} // namespace Orvinel::SolvaneApp::App
