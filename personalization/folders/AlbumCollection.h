#pragma once

#include "personalization/folders/SourceItem.h"

#include <QAbstractListModel>

namespace Orvinel::SolvaneApp::App {

/// The albums of a slideshow, and what AlbumList.qml does with them. A page's view model makes it with `MakeModel`,
/// fills it, and then stores what the three events announce.
class AlbumCollection : public QAbstractListModel, public std::enable_shared_from_this<AlbumCollection> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a page's view model.")
    Q_PROPERTY(bool canRemove READ CanRemove NOTIFY canRemoveChanged FINAL)
    Q_PROPERTY(bool canAdd READ CanAdd NOTIFY canAddChanged FINAL)

public:
    using Item = std::shared_ptr<SourceItem>;

    std::vector<Item> Items() const;
    void Append(const Item& item);
    /// Does nothing for an item that is not in the list.
    void Remove(const Item& item);

    // Each comes when the list has changed.
    Event<SourceItem> Added;
    Event<SourceItem> Removed;
    Event<SourceItem> IsEnabledChanged;

    /// The last album stays.
    bool CanRemove() const { return m_entries.size() > 1; }
    bool CanAdd() const { return m_entries.size() < MostAlbums; }

    /// Lets the user pick a folder. In a recursive slideshow it takes the place of the albums that lie inside it.
    Q_INVOKABLE void addFolder(bool isRecursive);
    Q_INVOKABLE void removeAt(int row);
    /// Drops the albums that lie inside another, as is due when the slideshow becomes recursive.
    Q_INVOKABLE void optimizeSources();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "album"}}; }

Q_SIGNALS:
    void canRemoveChanged();
    void canAddChanged();

private:
    static constexpr size_t MostAlbums = 25;

    struct Entry {
        Item Album;
        Subscription Switched;
    };

    /// Emits the signal of each of the two properties that the number of albums has turned.
    void AnnounceCount(bool couldRemove, bool couldAdd);
    void Accept(const Item& picked, bool isRecursive);
    void RemoveInside(const SourceItem& outer);

    std::vector<Entry> m_entries;
};

} // namespace Orvinel::SolvaneApp::App
