#include "data/settings/Preference.h"

#include "data/StoredForms.h"
#include "platform/base/Text.h"

namespace Orvinel::SolvaneApp::Data {

using Platform::SettingValue;

template <>
SettingValue Codec<QColor>::Encode(const QColor& value)
{
    return StoredForms::ToStringValue(value);
}

template <>
QColor Codec<QColor>::Decode(const SettingValue& stored)
{
    return StoredForms::GetColorFromHexString(stored.ToString(), /*withAlpha*/ true);
}

template <>
SettingValue Codec<QMarginsF>::Encode(const QMarginsF& value)
{
    return StoredForms::ToStringValue(value);
}

template <>
QMarginsF Codec<QMarginsF>::Decode(const SettingValue& stored)
{
    return StoredForms::GetThicknessFromString(stored.ToString());
}

template <>
SettingValue Codec<FontStyle>::Encode(const FontStyle& value)
{
    return ToText(value);
}

template <>
FontStyle Codec<FontStyle>::Decode(const SettingValue& stored)
{
    return StoredForms::GetFontStyleFromString(stored.ToString());
}

template <>
SettingValue Codec<FontWeight>::Encode(const FontWeight& value)
{
    return ToText(static_cast<int>(value));
}

template <>
FontWeight Codec<FontWeight>::Decode(const SettingValue& stored)
{
    return StoredForms::GetFontWeightFromString(stored.ToString());
}

QString ReportedForm(const QColor& color)
{
    return StoredForms::ToStringValue(color);
}

QString ReportedForm(const std::optional<QDateTime>& moment)
{
    return SettingValue(moment).ToString();
}

QString ReportedForm(const std::optional<QString>& text)
{
    return text.value_or(QString());
}

QString ReportedForm(FontWeight weight)
{
    return ToText(static_cast<int>(weight));
}

QString ReportedForm(const QMarginsF& thickness)
{
    return StoredForms::ToStringValue(thickness).replace('|', ',');
}

} // namespace Orvinel::SolvaneApp::Data
