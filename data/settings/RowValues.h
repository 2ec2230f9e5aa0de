#pragma once

#include "data/settings/Preference.h"
#include "platform/base/Exceptions.h"

#include <tuple>
#include <utility>

namespace Orvinel::SolvaneApp::Data {

/// What a read of a row gives: its value, or for a device's own value none while it is absent.
template <typename Row>
struct RowValue;

template <typename Value>
struct RowValue<Preference<Value>> {
    using Type = Value;
};

template <typename Value>
struct RowValue<DeviceValue<Value>> {
    using Type = std::optional<Value>;
};

template <typename Table>
class RowValues;

/// The values of a table's rows, read together; each is looked up by its row.
template <typename... Rows>
class RowValues<std::tuple<const Rows&...>> {
public:
    using Table = std::tuple<const Rows&...>;
    using Values = std::tuple<typename RowValue<Rows>::Type...>;

    RowValues(const Table& table, Values values)
        : m_table(&table)
        , m_values(std::move(values))
    {
    }

    /// Throws `InvalidArgument` for a row of another table.
    template <typename Row>
    const typename RowValue<Row>::Type& operator[](const Row& row) const
    {
        const typename RowValue<Row>::Type* found = nullptr;
        [&]<size_t... Index>(std::index_sequence<Index...>) {
            const auto match = [&]<size_t I>(std::integral_constant<size_t, I>) {
                if constexpr (std::is_same_v<std::tuple_element_t<I, std::tuple<Rows...>>, Row>) {
                    if (&std::get<I>(*m_table) == &row)
                        found = &std::get<I>(m_values);
                }
            };
            (match(std::integral_constant<size_t, Index>()), ...);
        }(std::index_sequence_for<Rows...>());
        if (!found)
            throw InvalidArgument("row");
        return *found;
    }

    /// Whether the row reads otherwise in `other`, a read of the same table.
    template <typename Row>
    bool Differs(const RowValues& other, const Row& row) const
    {
        return (*this)[row] != other[row];
    }

private:
    const Table* m_table;
    Values m_values;
};

} // namespace Orvinel::SolvaneApp::Data
