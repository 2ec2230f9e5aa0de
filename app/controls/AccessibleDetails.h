#pragma once

#include <QAccessible>
#include <QObject>
#include <QQmlEngine>

namespace Orvinel::SolvaneApp::App {

/// What a screen reader is to hear of a control beyond what `Accessible` keeps in Qt 6.4:
///
///     AccessibleDetails.role: Accessible.PageTab       // kept even on a control of QtQuick.Templates
///     AccessibleDetails.isExpanded: expander.isExpanded
///
/// `AccessibleItem` reads it. On the content item of a popup it describes the popup's own item, which Qt makes the
/// node of the popup (give the content `Accessible.ignored` then, or the popup would hold a second node).
class AccessibleDetails : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AccessibleDetails is only available as attached properties.")
    QML_ATTACHED(Orvinel::SolvaneApp::App::AccessibleDetails)
    Q_PROPERTY(QAccessible::Role role READ Role WRITE SetRole NOTIFY roleChanged FINAL)
    Q_PROPERTY(QString name READ Name WRITE SetName NOTIFY nameChanged FINAL)
    Q_PROPERTY(bool isExpandable READ IsExpandable WRITE SetIsExpandable NOTIFY isExpandableChanged FINAL)
    Q_PROPERTY(bool isExpanded READ IsExpanded WRITE SetIsExpanded NOTIFY isExpandedChanged FINAL)
    Q_PROPERTY(bool isModal READ IsModal WRITE SetIsModal NOTIFY isModalChanged FINAL)
    Q_PROPERTY(bool isActiveDescendant READ IsActiveDescendant WRITE SetIsActiveDescendant NOTIFY
                   isActiveDescendantChanged FINAL)

public:
    explicit AccessibleDetails(QObject* owner);

    // NOLINTNEXTLINE(readability-identifier-naming): the name that QML_ATTACHED calls.
    static AccessibleDetails* qmlAttachedProperties(QObject* owner) { return new AccessibleDetails(owner); }
    /// Null when the object has none.
    static AccessibleDetails* Of(const QObject* owner);

    /// `NoRole` leaves the role to Qt.
    QAccessible::Role Role() const { return m_role; }
    void SetRole(QAccessible::Role role);
    /// Empty leaves the name to Qt.
    const QString& Name() const { return m_name; }
    void SetName(const QString& name);
    bool IsExpandable() const { return m_isExpandable; }
    void SetIsExpandable(bool isExpandable);
    bool IsExpanded() const { return m_isExpanded; }
    void SetIsExpanded(bool isExpanded);
    bool IsModal() const { return m_isModal; }
    void SetIsModal(bool isModal);
    /// The entry that the keys move through while the control that holds them keeps the keyboard, as the entries of an
    /// open choice box: it is the focused node then, and the control is not.
    bool IsActiveDescendant() const { return m_isActiveDescendant; }
    void SetIsActiveDescendant(bool isActiveDescendant);

Q_SIGNALS:
    void roleChanged();
    void nameChanged();
    void isExpandableChanged();
    void isExpandedChanged();
    void isModalChanged();
    void isActiveDescendantChanged();

private:
    /// The item whose node these describe: the owner, or the popup's own item around it.
    QObject* Described() const;
    void AnnounceState(QAccessible::State changed) const;

    QAccessible::Role m_role = QAccessible::NoRole;
    QString m_name;
    bool m_isExpandable = false;
    bool m_isExpanded = false;
    bool m_isModal = false;
    bool m_isActiveDescendant = false;
};

} // namespace Orvinel::SolvaneApp::App
