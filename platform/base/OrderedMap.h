#pragma once

#include <QString>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Orvinel::SolvaneApp {

/// A small map that keeps its entries in the order in which they were added.
template <typename Key, typename Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries)
    {
        for (const auto& [key, value] : entries)
            Set(key, value);
    }

    /// The value under the key, or null.
    const Value* Find(const Key& key) const
    {
        const auto entry = std::ranges::find(m_entries, key, &Entry::first);
        return entry == m_entries.end() ? nullptr : &entry->second;
    }

    /// The value under the key, or a default-constructed one.
    Value Get(const Key& key) const
    {
        const Value* value = Find(key);
        return value ? *value : Value{};
    }

    /// A key that is already there keeps its place.
    void Set(const Key& key, Value value)
    {
        if (const auto entry = std::ranges::find(m_entries, key, &Entry::first); entry != m_entries.end())
            entry->second = std::move(value);
        else
            m_entries.emplace_back(key, std::move(value));
    }

    /// Takes the key by value, so that it may be the key of the entry that goes.
    void Remove(Key key)
    {
        std::erase_if(m_entries, [&](const Entry& entry) { return entry.first == key; });
    }

    bool Contains(const Key& key) const { return Find(key) != nullptr; }
    bool IsEmpty() const { return m_entries.empty(); }
    int Count() const { return static_cast<int>(m_entries.size()); }

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> m_entries;
};

/// The named texts that describe an event or a failure.
using Properties = OrderedMap<QString, QString>;

} // namespace Orvinel::SolvaneApp
