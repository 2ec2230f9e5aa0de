/*
 * Keeps a filtered list model in step with the entries' visibility. The constructor copies the
 * visible entries and connects to all of them; after that, each visibility signal adds or removes
 * a single row.
 */
#include "app/shell/ShownMenuItems.h"

namespace Orvinel::SolvaneApp::App {

ShownMenuItems::ShownMenuItems(QList<ShellMenuItem*> items, QObject* parent)
    : QAbstractListModel(parent)
    , m_items(std::move(items))
{
    for (ShellMenuItem* item : m_items) {
        if (item->IsVisible())
            m_shown.append(item);
        connect(item, &ShellMenuItem::isVisibleChanged, this, [this, item] { OnVisibilityChanged(item); });
    }
}

int ShownMenuItems::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a row has no children of its own.
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant ShownMenuItems::data(const QModelIndex& index, int role) const
{
    if (role != ItemRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return QVariant::fromValue<QObject*>(m_shown.at(index.row()));
}

QHash<int, QByteArray> ShownMenuItems::roleNames() const
{
    return {{ItemRole, "modelData"}};
}

void ShownMenuItems::OnVisibilityChanged(ShellMenuItem* item)
{
    const qsizetype shownAt = m_shown.indexOf(item);
    // Both sides agree when the row is already as it should be; inserting then would show the
    // entry twice.
    if (item->IsVisible() == (shownAt >= 0))
        return;
    if (shownAt >= 0) {
        beginRemoveRows({}, int(shownAt), int(shownAt));
        m_shown.removeAt(shownAt);
        endRemoveRows();
        return;
    }
    // Its row follows those of the shown entries that come before it.
    const auto before = std::ranges::count_if(m_items.begin(), std::ranges::find(m_items, item),
                                              [this](const ShellMenuItem* other) { return m_shown.contains(other); });
    // With A, B and C in the menu and A and C shown, showing B counts one entry before it and
    // inserts at row 1.
    beginInsertRows({}, int(before), int(before));
    m_shown.insert(before, item);
    endInsertRows();
}

} // namespace Orvinel::SolvaneApp::App
