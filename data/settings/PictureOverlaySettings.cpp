#include "data/settings/PictureOverlaySettings.h"

#include "core/Application.h"
#include "core/telemetry/Telemetry.h"
#include "platform/base/Text.h"
#include "platform/settings/Transaction.h"

#include <tuple>

namespace Orvinel::SolvaneApp::Data {

using namespace Core;
using enum PersonalizationTarget;

namespace {

// Each target has these under keys that begin with its name, which is how the reports name them too.
const Preference<QString> FamilyKey{"FontFamily", Application::DefaultOverlayFontFamily};
const Preference<FontWeight> WeightKey{"FontWeight", FontWeight::SemiBold};
const Preference<FontStyle> StyleKey{"FontStyle", FontStyle::Normal};
const Preference<float> SizeKey{"FontSize", 24};
const Preference<TextAlignment> AlignmentKey{"TextAlignment", TextAlignment::BottomRight};
const Preference<QMarginsF> ThicknessKey{"TextThickness", {90, 60, 90, 160}};
const Preference<QColor> ColorKey{"TextColor", Qt::white};
const Preference<bool> ShadowKey{"HasShadowEffect", true};
const Preference<float> ShadowAmountKey{"ShadowAmount", 2};
const Preference<QColor> ShadowColorKey{"ShadowColor", Qt::black};

const auto TargetKeys = std::tie(FamilyKey, WeightKey, StyleKey, SizeKey, AlignmentKey, ThicknessKey, ColorKey,
                                 ShadowKey, ShadowAmountKey, ShadowColorKey);

/// The target's own row.
template <typename Value>
Preference<Value> Of(PersonalizationTarget target, Preference<Value> row)
{
    if (target != Background && target != Lockscreen)
        throw InvalidArgument("target");
    row.Key = ToText(target) + row.Key;
    return row;
}

const auto BackgroundKeys =
    std::apply([](const auto&... row) { return std::tuple(Of(Background, row)...); }, TargetKeys);
const auto LockScreenKeys =
    std::apply([](const auto&... row) { return std::tuple(Of(Lockscreen, row)...); }, TargetKeys);

/// The page's own choice: a switch leaves it behind, and each target's report carries it.
const Preference<bool> SyncKey{.Key = "IsSyncSettingsEnabled", .Default = true, .Copy = KeptIn::ChosenCopyLeftBehind};

/// The group's table for one target, in the order of its report.
auto TableOf(PersonalizationTarget target)
{
    const auto& keys = target == Background ? BackgroundKeys : LockScreenKeys;
    return std::tuple_cat(std::tie(SyncKey), std::apply([](const auto&... row) { return std::tie(row...); }, keys));
}

} // namespace

PictureOverlaySettings::PictureOverlaySettings()
    : PreferenceGroup("PictureOverlaySettings", std::tuple_cat(TableOf(Background), TableOf(Lockscreen)))
{
}

QString PictureOverlaySettings::FontFamily(PersonalizationTarget target) const
{
    return Get(Of(target, FamilyKey));
}

void PictureOverlaySettings::SetFontFamily(PersonalizationTarget target, const QString& family)
{
    Set(Of(target, FamilyKey), family);
}

FontWeight PictureOverlaySettings::FontWeight(PersonalizationTarget target) const
{
    return Get(Of(target, WeightKey));
}

void PictureOverlaySettings::SetFontWeight(PersonalizationTarget target, Data::FontWeight weight)
{
    Set(Of(target, WeightKey), weight);
}

FontStyle PictureOverlaySettings::FontStyle(PersonalizationTarget target) const
{
    return Get(Of(target, StyleKey));
}

void PictureOverlaySettings::SetFontStyle(PersonalizationTarget target, Data::FontStyle style)
{
    Set(Of(target, StyleKey), style);
}

float PictureOverlaySettings::FontSize(PersonalizationTarget target) const
{
    return Get(Of(target, SizeKey));
}

void PictureOverlaySettings::SetFontSize(PersonalizationTarget target, float size)
{
    Set(Of(target, SizeKey), size);
}

QColor PictureOverlaySettings::FontColor(PersonalizationTarget target) const
{
    return Get(Of(target, ColorKey));
}

void PictureOverlaySettings::SetFontColor(PersonalizationTarget target, const QColor& color)
{
    Set(Of(target, ColorKey), color);
}

TextAlignment PictureOverlaySettings::TextAlignment(PersonalizationTarget target) const
{
    return Get(Of(target, AlignmentKey));
}

void PictureOverlaySettings::SetTextAlignment(PersonalizationTarget target, Data::TextAlignment alignment)
{
    Set(Of(target, AlignmentKey), alignment);
}

QMarginsF PictureOverlaySettings::TextThickness(PersonalizationTarget target) const
{
    return Get(Of(target, ThicknessKey));
}

void PictureOverlaySettings::SetTextThickness(PersonalizationTarget target, const QMarginsF& thickness)
{
    Set(Of(target, ThicknessKey), thickness);
}

bool PictureOverlaySettings::HasShadowEffect(PersonalizationTarget target) const
{
    return Get(Of(target, ShadowKey));
}

void PictureOverlaySettings::SetHasShadowEffect(PersonalizationTarget target, bool value)
{
    Set(Of(target, ShadowKey), value);
}

float PictureOverlaySettings::ShadowAmount(PersonalizationTarget target) const
{
    return Get(Of(target, ShadowAmountKey));
}

void PictureOverlaySettings::SetShadowAmount(PersonalizationTarget target, float amount)
{
    Set(Of(target, ShadowAmountKey), amount);
}

QColor PictureOverlaySettings::ShadowColor(PersonalizationTarget target) const
{
    return Get(Of(target, ShadowColorKey));
}

void PictureOverlaySettings::SetShadowColor(PersonalizationTarget target, const QColor& color)
{
    Set(Of(target, ShadowColorKey), color);
}

bool PictureOverlaySettings::IsSyncSettingsEnabled() const
{
    return Get(SyncKey);
}

void PictureOverlaySettings::SetIsSyncSettingsEnabled(bool value)
{
    Set(SyncKey, value);
}

void PictureOverlaySettings::SyncSettings(PersonalizationTarget target)
{
    if (target != Background && target != Lockscreen)
        return;
    const PersonalizationTarget other = target == Background ? Lockscreen : Background;
    Platform::Transaction transaction;
    std::apply([&](const auto&... keys) { (Set(Of(other, keys), Get(Of(target, keys))), ...); }, TargetKeys);
    transaction.Commit();
}

void PictureOverlaySettings::Report() const
{
    for (const PersonalizationTarget target : {Background, Lockscreen}) {
        Properties properties;
        AddReported(properties, TableOf(target));
        Telemetry::TrackEvent(Format("SetSettings.{0}PictureOverlay", target), properties);
    }
}

} // namespace Orvinel::SolvaneApp::Data
