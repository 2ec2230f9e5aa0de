/*
 * Converts a setting to a type name and a text, and back. One table, indexed like the variant,
 * gives each alternative its name and its decoder, while a visitor writes the text. Composites go
 * through the same two directions again for each member. A text that does not suit its type name
 * is kept as a text value, so what was stored is not lost.
 */
#include "platform/settings/SettingValue.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>

namespace Orvinel::SolvaneApp::Platform {
namespace {

using Json = nlohmann::ordered_json;
using Decoded = std::optional<SettingValue>;

// The whole text must be the number and fit its type: "", " 5", "+5" and "12px" give nothing, nor
// does "4294967296" as a uint32.
template <typename Number>
std::optional<Number> ParseNumber(const QString& text)
{
    const QByteArray digits = text.toUtf8();
    Number number{};
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    return error == std::errc() && end == digits.end() ? std::optional(number) : std::nullopt;
}

// `Number` is what is parsed and `Value` what it is wrapped in, so that "1500" under the
// duration's tag becomes 1500 ms and not a plain integer.
template <typename Number, typename Value = Number>
Decoded DecodeNumber(const QString& text)
{
    const auto number = ParseNumber<Number>(text);
    return number ? Decoded(SettingValue(Value(*number))) : std::nullopt;
}

// Gives a value that is null, not an empty optional, which `Decode` would replace with text.
Decoded DecodeNull(const QString&)
{
    return SettingValue();
}

Decoded DecodeText(const QString& text)
{
    return SettingValue(text);
}

Decoded DecodeFlag(const QString& text)
{
    return text == "true" || text == "false" ? Decoded(SettingValue(text == "true")) : std::nullopt;
}

Decoded DecodeDateTime(const QString& text)
{
    const auto moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    return moment.isValid() ? Decoded(SettingValue(moment)) : std::nullopt;
}

// The height is everything after the first x: "800x600" gives 800 and 600, while "800x600x2"
// leaves "600x2", which is no number.
Decoded DecodeSize(const QString& text)
{
    const auto width = ParseNumber<int>(text.section('x', 0, 0));
    const auto height = ParseNumber<int>(text.section('x', 1));
    return width && height ? Decoded(SettingValue(QSize(*width, *height))) : std::nullopt;
}

/// A composite is an object of typed members, and a member that is a composite is stored as text. An ordered object
/// copies its earlier members as it grows, and a copy recurses as deep as the member nests: text that nests deeper
/// than this is no composite, and is not read as one.
constexpr int DeepestComposite = 8;

struct TooDeep {};

// A member that does not suit its type becomes text through `Decode` and does not spoil the
// others. A member without a type or value, or JSON that is no object, makes the whole text no
// composite.
Decoded DecodeComposite(const QString& text)
{
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > DeepestComposite)
            throw TooDeep();
        return true;
    };
    try {
        const Json members = Json::parse(text.toStdString(), limitDepth);
        SettingRecord composite;
        for (const auto& [name, member] : members.get_ref<const Json::object_t&>()) {
            composite.Set(QString::fromStdString(name),
                          SettingValue::Decode(QString::fromStdString(member.at("type").get<std::string>()),
                                               QString::fromStdString(member.at("value").get<std::string>())));
        }
        return SettingValue(std::move(composite));
    } catch (const Json::exception&) {
        return std::nullopt;
    } catch (const TooDeep&) {
        return std::nullopt;
    }
}

// Durations, in milliseconds, are stored under the tag that older versions gave them.
constexpr char DurationTypeName[] = "timespan";

struct StoredType {
    const char* Name;
    Decoded (*Decode)(const QString&);
};

// In the order of the variant's alternatives.
constexpr auto StoredTypes = std::to_array<StoredType>({
    {"null", DecodeNull},
    {"bool", DecodeFlag},
    {"int32", DecodeNumber<int32_t>},
    {"uint32", DecodeNumber<uint32_t>},
    {"int64", DecodeNumber<int64_t>},
    {"float", DecodeNumber<float>},
    {"double", DecodeNumber<double>},
    {"text", DecodeText},
    {DurationTypeName, DecodeNumber<std::chrono::milliseconds::rep, std::chrono::milliseconds>},
    {"datetime", DecodeDateTime},
    {"size", DecodeSize},
    {"composite", DecodeComposite},
});

// What these write must read back through the decoder of the same type, and `RoamingFile` refuses
// a text that would be written differently. Numbers reach the template because it matches them
// exactly, where the bool overload would need a conversion.
struct Encoder {
    QString operator()(std::monostate) const { return {}; }
    QString operator()(bool flag) const { return flag ? "true" : "false"; }
    QString operator()(std::chrono::milliseconds duration) const { return ToText(duration.count()); }
    QString operator()(QSize size) const { return Format("{0}x{1}", size.width(), size.height()); }
    QString operator()(const auto& numberOrText) const { return ToText(numberOrText); }

    QString operator()(const QDateTime& moment) const
    {
        // ISO 8601 has no seconds in an offset, and zones had them in old times. Those dates are written in UTC.
        const int offset = moment.offsetFromUtc();
        // The offset is made explicit because Qt writes none for a local time, which would then
        // shift in another zone. An offset of 3600 seconds is kept; 1172 leaves 32 seconds over,
        // so that moment is written in UTC.
        return moment.toOffsetFromUtc(offset % 60 == 0 ? offset : 0).toString(Qt::ISODateWithMs);
    }

    QString operator()(const std::shared_ptr<const SettingRecord>& composite) const
    {
        // Starts as an object, so that a composite without members is written as {} and not as
        // null, which would not read back as one.
        Json members = Json::object();
        for (const auto& [name, value] : *composite)
            members[name.toStdString()] = {{"type", value.TypeName().toStdString()},
                                           {"value", value.Encode().toStdString()}};
        return QString::fromStdString(members.dump());
    }
};

} // namespace

// Copies of the value share this one record, which is const so that none can change it for the
// others.
SettingValue::SettingValue(SettingRecord value)
    : m_value(std::make_shared<const SettingRecord>(std::move(value)))
{
}

QString SettingValue::ToString() const
{
    const auto flag = TryAs<bool>();
    return flag ? ToText(*flag) : Encode();
}

// The assertion compares just the counts. A new alternative needs its table row at the same
// position, or values are stored under another type's name.
QString SettingValue::TypeName() const
{
    static_assert(StoredTypes.size() == std::variant_size_v<Variant>);
    return StoredTypes[m_value.index()].Name;
}

QString SettingValue::Encode() const
{
    return std::visit(Encoder(), m_value);
}

// An unknown type name or an unreadable text ends as text: "int32" with "12a" gives the text
// "12a". A caller that must notice this compares `TypeName` with the name it passed.
SettingValue SettingValue::Decode(const QString& typeName, const QString& encoded)
{
    const auto type = std::ranges::find(StoredTypes, typeName, &StoredType::Name);
    const Decoded value = type == StoredTypes.end() ? std::nullopt : type->Decode(encoded);
    return value.value_or(SettingValue(encoded));
}

// Composites are taken out first, since the variant would compare their shared pointers by
// address. Otherwise the types must match too: an int32 of 5 is not equal to an int64 of 5.
bool SettingValue::operator==(const SettingValue& other) const
{
    if (const auto composite = TryAs<SettingRecord>())
        return composite == other.TryAs<SettingRecord>();
    return m_value == other.m_value;
}

// Just the type of `wanted` matters; its content does not reach the message.
void SettingValue::ThrowWrongType(const SettingValue& wanted) const
{
    throw WrongType(Format("A stored value has the type {0} where {1} is needed.", TypeName(), wanted.TypeName()));
}

} // namespace Orvinel::SolvaneApp::Platform
