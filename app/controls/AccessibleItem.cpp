#include "app/controls/AccessibleItem.h"

#include "app/controls/AccessibleDetails.h"

#include <QQuickWindow>

namespace Orvinel::SolvaneApp::App {

namespace {

/// Qt's own factory answers for the class "QQuickItem", after the classes derived from it have been asked. This one
/// answers for the item's own class, so it is asked first whenever it was installed.
QAccessibleInterface* CreateNode(const QString& className, QObject* object)
{
    auto* item = qobject_cast<QQuickItem*>(object);
    // Whether the item has a node at all is decided by the one who asks: a node's children are those items that have
    // `Accessible`, as Qt's.
    if (!item || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    return new AccessibleItem(item);
}

bool IsPassive(QAccessible::Role role)
{
    return role == QAccessible::StaticText || role == QAccessible::Heading || role == QAccessible::Graphic
        || role == QAccessible::Grouping || role == QAccessible::Client || role == QAccessible::AlertMessage;
}

} // namespace

void AccessibleItem::Install()
{
    static const bool isInstalled = [] {
        QAccessible::installFactory(CreateNode);
        return true;
    }();
    static_cast<void>(isInstalled);
}

namespace {

// Before the first window, so that no item gets Qt's node first.
void InstallAtStart()
{
    AccessibleItem::Install();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallAtStart)

AccessibleDetails* AccessibleItem::Details() const
{
    if (AccessibleDetails* details = AccessibleDetails::Of(item()))
        return details;
    // A popup's node is its own item, which the layout cannot reach: what the popup holds describes it.
    if (item()->inherits("QQuickPopupItem")) {
        for (const QQuickItem* content : item()->childItems()) {
            if (AccessibleDetails* details = AccessibleDetails::Of(content))
                return details;
            for (const QQuickItem* child : content->childItems()) {
                if (AccessibleDetails* details = AccessibleDetails::Of(child))
                    return details;
            }
        }
    }
    return nullptr;
}

QAccessible::Role AccessibleItem::role() const
{
    const AccessibleDetails* details = Details();
    return details && details->Role() != QAccessible::NoRole ? details->Role() : QAccessibleQuickItem::role();
}

QAccessible::State AccessibleItem::state() const
{
    QAccessible::State state = QAccessibleQuickItem::state();
    if (!item())
        return state;
    if (!item()->isEnabled())
        state.disabled = true;
    const QQuickWindow* window = item()->window();
    state.focused = window && window->activeFocusItem() == item() && !IsChoiceBoxOpen();
    if (IsPassive(role()))
        state.focusable = item()->activeFocusOnTab();
    if (const AccessibleDetails* details = Details()) {
        state.expandable = details->IsExpandable();
        state.expanded = details->IsExpandable() && details->IsExpanded();
        state.collapsed = details->IsExpandable() && !details->IsExpanded();
        state.modal = details->IsModal();
        if (details->IsActiveDescendant())
            state.focused = true;
    }
    return state;
}

QStringList AccessibleItem::actionNames() const
{
    // Qt lists Press twice on a button that handles it, and offers it on a plain card, which does nothing on it.
    if (IsPassive(role()))
        return {};
    QStringList names = QAccessibleQuickItem::actionNames();
    names.removeDuplicates();
    return names;
}

QString AccessibleItem::text(QAccessible::Text kind) const
{
    if (const AccessibleDetails* details = Details();
        kind == QAccessible::Name && details && !details->Name().isEmpty())
        return details->Name();
    if (kind == QAccessible::Value && IsChoiceBox())
        return ShownChoice();
    return QAccessibleQuickItem::text(kind);
}

void AccessibleItem::setCurrentValue(const QVariant& value)
{
    const QVariant before = currentValue();
    QAccessibleQuickItem::setCurrentValue(value);
    if (currentValue() == before)
        return;
    // The page writes back only on the user's act, which these signals say.
    for (const char* signal : {"moved()", "valueModified()"}) {
        if (item()->metaObject()->indexOfSignal(signal) >= 0)
            QMetaObject::invokeMethod(item(), QByteArray(signal).chopped(2).constData());
    }
}

QVariant AccessibleItem::maximumValue() const
{
    const QVariant to = item() ? item()->property("to") : QVariant();
    return to.isValid() ? to : QAccessibleQuickItem::maximumValue();
}

QVariant AccessibleItem::minimumValue() const
{
    const QVariant from = item() ? item()->property("from") : QVariant();
    return from.isValid() ? from : QAccessibleQuickItem::minimumValue();
}

bool AccessibleItem::IsChoiceBox() const
{
    return item() && item()->inherits("QQuickComboBox");
}

bool AccessibleItem::IsChoiceBoxOpen() const
{
    if (!IsChoiceBox())
        return false;
    const auto* popup = item()->property("popup").value<QObject*>();
    return popup && popup->property("visible").toBool();
}

QString AccessibleItem::ShownChoice() const
{
    return item()->property("displayText").toString();
}

void* AccessibleItem::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface && IsChoiceBox())
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleQuickItem::interface_cast(type);
}

QString AccessibleItem::text(int startOffset, int endOffset) const
{
    if (!IsChoiceBox())
        return QAccessibleQuickItem::text(startOffset, endOffset);
    const QString shown = ShownChoice();
    const qsizetype end = endOffset < 0 ? shown.size() : std::min<qsizetype>(endOffset, shown.size());
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, end);
    return shown.mid(start, end - start);
}

int AccessibleItem::characterCount() const
{
    return IsChoiceBox() ? int(ShownChoice().size()) : QAccessibleQuickItem::characterCount();
}

QString AccessibleItem::textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                     int* endOffset) const
{
    if (!IsChoiceBox())
        return QAccessibleQuickItem::textAtOffset(offset, boundary, startOffset, endOffset);
    // The choice is one short line, taken whole.
    *startOffset = 0;
    *endOffset = characterCount();
    return ShownChoice();
}

QString AccessibleItem::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                         int* endOffset) const
{
    if (!IsChoiceBox())
        return QAccessibleQuickItem::textBeforeOffset(offset, boundary, startOffset, endOffset);
    *startOffset = *endOffset = 0;
    return {};
}

QString AccessibleItem::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                        int* endOffset) const
{
    if (!IsChoiceBox())
        return QAccessibleQuickItem::textAfterOffset(offset, boundary, startOffset, endOffset);
    *startOffset = *endOffset = characterCount();
    return {};
}

} // namespace Orvinel::SolvaneApp::App
