#pragma once

#include "data/Enums.h"
#include "platform/base/Text.h"
#include "platform/settings/SettingValue.h"

#include <QColor>
#include <QDateTime>
#include <QMarginsF>

namespace Orvinel::SolvaneApp::Data {

enum class KeptIn {
    /// The roaming or the local copy, as the group's roaming choice says; a change of the choice takes it along.
    ChosenCopy,
    /// The copy that is chosen too, but a change of the choice leaves it behind: the new copy reads its default.
    ChosenCopyLeftBehind,
    LocalCopy,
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

/// Which of a group's reports carries a row, and how. Only the daily sources send a second report, on their alerts.
enum class ReportPart {
    NotReported,
    Settings,
    Alert,
    /// Among the alert report's metrics, as a number of minutes.
    AlertMinutes,
};

/// One row of a group's table: a key whose default is stored on first read, and whose writes count as a change for
/// the group's report. The group derives its roaming switch and its report from its rows.
template <typename Value>
struct Preference {
    QString Key;
    Value Default;
    KeptIn Copy = KeptIn::ChosenCopy;
    /// Its name in the group's report, where that is not its key.
    QString ReportedAs = {};
    ReportPart ReportedIn = ReportPart::Settings;
    /// How a read takes the stored value. A switch moves it in the codec's own form, so that its bytes stay.
    Value (*Decode)(const Platform::SettingValue&) = &Codec<Value>::Decode;

    const QString& ReportedName() const { return ReportedAs.isEmpty() ? Key : ReportedAs; }
};

/// A value that only this device keeps and that is absent until it is set; a row of a group's table.
template <typename Value>
struct DeviceValue {
    QString Key;
    /// Its name in the group's report, where that is not its key.
    QString ReportedAs = {};
    ReportPart ReportedIn = ReportPart::Settings;

    const QString& ReportedName() const { return ReportedAs.isEmpty() ? Key : ReportedAs; }
};

/// How a report spells a value.
QString ReportedForm(const auto& value)
    requires requires { ToText(value); }
{
    return ToText(value);
}

QString ReportedForm(const QColor& color);
QString ReportedForm(const std::optional<QDateTime>& moment);
/// An absent text as an empty one.
QString ReportedForm(const std::optional<QString>& text);
/// As the number that is stored.
QString ReportedForm(FontWeight weight);
/// As "left,top,right,bottom".
QString ReportedForm(const QMarginsF& thickness);

} // namespace Orvinel::SolvaneApp::Data
