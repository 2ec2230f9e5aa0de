#pragma once

#include <QQmlListProperty>

#include <memory>

namespace Orvinel::SolvaneApp::App {

/// A list property over a container of the owner's, which QML reads and cannot change. The container holds pointers,
/// plain or smart, and lives as long as the owner.
template <typename T, typename Container>
QQmlListProperty<T> ReadOnlyList(QObject* owner, const Container& items)
{
    using List = QQmlListProperty<T>;
    // Without an append, QML cannot change the list: it is given count and at only.
    return {owner, const_cast<Container*>(&items),
            [](List* list) { return qsizetype(static_cast<const Container*>(list->data)->size()); },
            [](List* list, qsizetype index) -> T* {
                return std::to_address(static_cast<const Container*>(list->data)->at(index));
            }};
}

/// A temporary container would be gone before QML reads it.
template <typename T, typename Container>
QQmlListProperty<T> ReadOnlyList(QObject* owner, const Container&& items) = delete;

} // namespace Orvinel::SolvaneApp::App
