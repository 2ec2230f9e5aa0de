#include "data/settings/PreferenceGroup.h"

#include "core/Extensions.h"
#include "data/pictures/Picture.h"
#include "data/settings/SettingsEvents.h"
#include "platform/base/Text.h"
#include "platform/settings/Transaction.h"

namespace Orvinel::SolvaneApp::Data {

using namespace Platform;
using enum SettingsCopy;

namespace {

constexpr char RoamingStateKey[] = "RoamingState";

} // namespace

PreferenceGroup::PreferenceGroup(QString name)
    : m_name(std::move(name))
{
}

bool PreferenceGroup::IsRoamingEnabled() const
{
    const SettingValue stored = GetValue(Roaming, RoamingStateKey);
    if (!stored.IsNull())
        return stored.As<bool>();
    SetValue(Roaming, RoamingStateKey, true);
    return true;
}

SettingsCopy PreferenceGroup::ChosenCopy() const
{
    return IsRoamingEnabled() ? Roaming : Local;
}

SettingsCopy PreferenceGroup::CopyOf(KeptIn copy) const
{
    return copy == KeptIn::LocalCopy ? Local : ChosenCopy();
}

SettingsSection PreferenceGroup::LocalSection() const
{
    return SettingsSection::Local().Section(m_name);
}

SettingsSection PreferenceGroup::RoamingSection() const
{
    return SettingsSection::Roaming().Section(m_name);
}

SettingsSection PreferenceGroup::SectionOf(SettingsCopy copy) const
{
    if (copy != Local && copy != Roaming)
        throw InvalidArgument("copy");
    return copy == Local ? LocalSection() : RoamingSection();
}

SettingValue PreferenceGroup::GetValue(SettingsCopy copy, const QString& key) const
{
    return SectionOf(copy).Get(key);
}

void PreferenceGroup::SetValue(SettingsCopy copy, const QString& key, const SettingValue& value,
                               bool treatBlankAsEmpty) const
{
    Core::Extensions::AddOrUpdate(SectionOf(copy), key, value, {.trim = treatBlankAsEmpty});
}

void PreferenceGroup::RemoveSetting(SettingsCopy copy, const QString& key) const
{
    SectionOf(copy).Remove(key);
}

QString PreferenceGroup::GetLocalText(const QString& key) const
{
    return GetLocal<QString>(key).value_or(QString());
}

void PreferenceGroup::SetLocal(const QString& key, const SettingValue& value) const
{
    SetValue(Local, key, value);
}

void PreferenceGroup::SetPicture(const QString& key, const std::shared_ptr<Picture>& picture,
                                 PersonalizationTarget target) const
{
    SetLocal(key, picture ? picture->Save() : SettingValue());
    SettingsEvents::PictureChanging.Raise(target, picture);
}

void PreferenceGroup::SendTelemetryData()
{
    if (!m_isDirty)
        return;
    Report();
    m_isDirty = false;
}

Properties PreferenceGroup::RoamingProperties() const
{
    return {{"IsRoamingEnabled", ToText(IsRoamingEnabled())}};
}

bool PreferenceGroup::SelectStore(bool isRoamingEnabled)
{
    Transaction transaction;
    const SettingsCopy from = ChosenCopy();
    const SettingsCopy to = isRoamingEnabled ? Roaming : Local;
    if (from == to)
        return false;

    for (const auto& [key, value] : m_readMoved()) {
        RemoveSetting(from, key);
        SetValue(to, key, value);
    }
    SetValue(Roaming, RoamingStateKey, isRoamingEnabled);
    transaction.Commit();

    // Only now: a report calls hooks and listeners, which must not run while other processes are kept waiting.
    MarkDirty();
    SendTelemetryData();
    RoamingChanged();
    return true;
}

} // namespace Orvinel::SolvaneApp::Data
