#pragma once

// Qt's node of an item is private to Qt Quick. Deriving from it keeps all that it does right (the tree of nodes, the
// geometry, the texts, the actions) and changes only the answers below; this file is the only use of Qt Quick's
// private part.
#include <QtQuick/private/qaccessiblequickitem_p.h>

namespace Orvinel::SolvaneApp::App {

class AccessibleDetails;

/// The node of an item for a screen reader: Qt's own, mended where Qt 6.4 loses what the layouts say.
///
/// - A control of QtQuick.Templates replaces the `Accessible.role` set in QML with its template's role as soon as a
///   screen reader is there (a settings card becomes a "filler", a link a push button), so the role of
///   `AccessibleDetails` wins.
/// - A disabled item is reported as enabled: here it is disabled.
/// - Every focus scope around the focused control says that it is focused too, so a dialog had three focused nodes:
///   here only the item that has the keyboard is, or the entry that the keys move through within it.
/// - A text says that it takes the focus, and offers to take it: here only one that Tab reaches does.
/// - Press is listed twice on a button, and offered on a plain card, which does nothing on it.
/// - A choice box tells no value, so a screen reader says only its name: here its shown choice is its value and its
///   text.
/// - Expanded, expandable and modal cannot be said in QML: they come from `AccessibleDetails`.
/// - A slider or a number box tells 0 as its least and greatest value, read from properties that the controls of
///   QtQuick.Templates do not have, and a value set through the screen reader does not reach the page: here the bounds
///   are `from` and `to`, and a new value is announced as the user's, by `moved` or `valueModified`.
class AccessibleItem : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    /// Makes the window's items use this node. Once a process is enough; a later call does nothing.
    static void Install();

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    QString text(QAccessible::Text kind) const override;
    using QAccessibleQuickItem::text;

    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;

    // The text of a choice box: what it shows, as a whole.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override;

protected:
    void* interface_cast(QAccessible::InterfaceType type) override;

private:
    bool IsChoiceBox() const;
    /// Its entries take the focus from it then.
    bool IsChoiceBoxOpen() const;
    QString ShownChoice() const;

    AccessibleDetails* Details() const;
};

} // namespace Orvinel::SolvaneApp::App
