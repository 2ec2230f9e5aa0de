#pragma once

#include "platform/base/OrderedMap.h"

#include <QDateTime>
#include <QSize>
#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <variant>

namespace Orvinel::SolvaneApp::Platform {

class SettingValue;

/// Named values that are stored and replaced as a whole. They may be null.
using SettingRecord = OrderedMap<QString, SettingValue>;

/// A stored value with its type, or null. Types never convert into one another.
class SettingValue {
    using Shared = std::shared_ptr<const SettingRecord>;
    using Variant = std::variant<std::monostate, bool, int32_t, uint32_t, int64_t, float, double, QString,
                                 std::chrono::milliseconds, QDateTime, QSize, Shared>;

public:
    SettingValue() = default;
    SettingValue(SettingRecord value);

    template <typename Value>
        requires std::constructible_from<Variant, Value>
    SettingValue(Value value)
        : m_value(std::move(value))
    {
    }

    template <typename Value>
    SettingValue(const std::optional<Value>& value)
        : SettingValue(value ? SettingValue(*value) : SettingValue())
    {
    }

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_value); }

    /// The value, or none when it is null or of another type.
    template <typename Value>
    std::optional<Value> TryAs() const
    {
        if constexpr (std::same_as<Value, SettingRecord>) {
            const auto* composite = std::get_if<Shared>(&m_value);
            return composite ? std::optional<Value>(**composite) : std::nullopt;
        } else {
            const auto* value = std::get_if<Value>(&m_value);
            return value ? std::optional(*value) : std::nullopt;
        }
    }

    /// The value. Throws `WrongType` when it is null or of another type.
    template <typename Value>
    Value As() const
    {
        if (auto value = TryAs<Value>())
            return *std::move(value);
        ThrowWrongType(SettingValue(Value{}));
    }

    /// The text form for reports and for keys that take any type: empty for null, "True" or "False" for a flag,
    /// otherwise what is stored.
    QString ToString() const;

    /// The `type` and `value` columns of settings.db.
    QString TypeName() const;
    QString Encode() const;

    /// The value of those columns. What does not read as its type, after an edit by hand, comes back as text.
    static SettingValue Decode(const QString& typeName, const QString& encoded);

    bool operator==(const SettingValue& other) const;

private:
    [[noreturn]] void ThrowWrongType(const SettingValue& wanted) const;

    Variant m_value;
};

} // namespace Orvinel::SolvaneApp::Platform
