#pragma once

#include "data/Enums.h"
#include "platform/settings/SettingValue.h"

#include <QColor>
#include <QMarginsF>

namespace Orvinel::SolvaneApp::Data {

enum class KeptIn {
    /// The roaming or the local copy, as the group's roaming choice says.
    ChosenCopy,
    LocalCopy,
};

/// A key whose default is stored on first read, and whose writes count as a change for the group's report.
template <typename Value>
struct Preference {
    QString Key;
    Value Default;
    KeptIn Copy = KeptIn::ChosenCopy;
};

/// How a preference of that type is stored. Decoding throws `WrongType` for a value of another type.
template <typename Value>
struct Codec {
    using Stored = std::conditional_t<std::is_enum_v<Value>, int32_t, Value>;

    static Platform::SettingValue Encode(const Value& value) { return static_cast<Stored>(value); }
    static Value Decode(const Platform::SettingValue& stored) { return static_cast<Value>(stored.As<Stored>()); }
};

/// For the types that are stored as text. They decode the text form of whatever is there.
template <typename Value>
    requires std::same_as<Value, QColor> || std::same_as<Value, QMarginsF> || std::same_as<Value, FontStyle>
    || std::same_as<Value, FontWeight>
struct Codec<Value> {
    static Platform::SettingValue Encode(const Value& value);
    static Value Decode(const Platform::SettingValue& stored);
};

} // namespace Orvinel::SolvaneApp::Data
