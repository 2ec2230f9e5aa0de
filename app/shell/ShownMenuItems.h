#pragma once

#include "app/shell/ShellMenuItem.h"

#include <QAbstractListModel>

namespace Orvinel::SolvaneApp::App {

/// The entries of a part of the menu that are shown, in their order. An entry's row comes when it is shown and goes
/// when it is hidden, so the menu makes nothing for an entry that it hides, and keeps the others as they are.
class ShownMenuItems : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Each row's entry, which a row reads as `modelData`.
    static constexpr int ItemRole = Qt::UserRole;

    ShownMenuItems(QList<ShellMenuItem*> items, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void OnVisibilityChanged(ShellMenuItem* item);

    /// Every entry, shown or not.
    const QList<ShellMenuItem*> m_items;
    QList<ShellMenuItem*> m_shown;
};

} // namespace Orvinel::SolvaneApp::App
