/*
 * Keeps one named group of settings that exists in two copies, a local and a roaming one. Each
 * read, write and removal finds the container of the requested copy by the group's name and acts
 * on it. Which copy is in use is itself a stored value, kept in the roaming copy whatever the
 * choice is, so it can be looked up before the choice is known. SwitchCopy changes that choice and
 * moves values across, while a derived class's Report sends the telemetry once the group is dirty.
 */
#include "data/settings/SettingsContainerBase.h"

#include "core/Extensions.h"
#include "data/pictures/Picture.h"
#include "data/settings/SettingsEvents.h"
#include "platform/settings/Database.h"

namespace Orvinel::SolvaneApp::Data {

using namespace Platform;
using enum SettingsCopy;

namespace {

constexpr char RoamingStateKey[] = "RoamingState";

} // namespace

SettingsContainerBase::SettingsContainerBase(QString name)
    : m_name(std::move(name))
{
}

// The first call for a group with no stored state writes true, so roaming starts switched on and
// even this const method can write to the store.
bool SettingsContainerBase::IsRoamingEnabled() const
{
    const SettingValue stored = GetValue(Roaming, RoamingStateKey);
    if (!stored.IsNull())
        return stored.As<bool>();
    SetValue(Roaming, RoamingStateKey, true);
    return true;
}

SettingsCopy SettingsContainerBase::ChosenCopy() const
{
    return IsRoamingEnabled() ? Roaming : Local;
}

SettingsCopy SettingsContainerBase::CopyOf(KeptIn copy) const
{
    return copy == KeptIn::ChosenCopy ? ChosenCopy() : Local;
}

SettingsContainer SettingsContainerBase::LocalContainer() const
{
    return SettingsContainer::Local().Container(m_name);
}

SettingsContainer SettingsContainerBase::RoamingContainer() const
{
    return SettingsContainer::Roaming().Container(m_name);
}

SettingsContainer SettingsContainerBase::ContainerOf(SettingsCopy copy) const
{
    if (copy != Local && copy != Roaming)
        throw InvalidArgument("copy");
    return copy == Local ? LocalContainer() : RoamingContainer();
}

SettingValue SettingsContainerBase::GetValue(SettingsCopy copy, const QString& key) const
{
    return ContainerOf(copy).Get(key);
}

void SettingsContainerBase::SetValue(SettingsCopy copy, const QString& key, const SettingValue& value,
                                     bool treatBlankAsEmpty) const
{
    Core::Extensions::AddOrUpdate(ContainerOf(copy), key, value, {.trim = treatBlankAsEmpty});
}

void SettingsContainerBase::RemoveSetting(SettingsCopy copy, const QString& key) const
{
    ContainerOf(copy).Remove(key);
}

QString SettingsContainerBase::GetLocalText(const QString& key) const
{
    return GetLocal<QString>(key).value_or(QString());
}

void SettingsContainerBase::SetLocal(const QString& key, const SettingValue& value) const
{
    SetValue(Local, key, value);
}

void SettingsContainerBase::SetPicture(const QString& key, const std::shared_ptr<Picture>& picture,
                                       PersonalizationTarget target) const
{
    SetLocal(key, picture ? picture->Save() : SettingValue());
    // Raised after the store, so a listener that reads the setting back finds the new picture.
    SettingsEvents::PictureChanging.Raise(target, picture);
}

void SettingsContainerBase::SendTelemetryData()
{
    if (!m_isDirty)
        return;
    Report();
    // Cleared last: if Report throws, the group stays dirty and the next call reports again.
    m_isDirty = false;
}

bool SettingsContainerBase::SwitchCopy(bool isRoamingEnabled, const std::function<SettingRecord()>& readMoved)
{
    Transaction transaction;
    const SettingsCopy from = ChosenCopy();
    const SettingsCopy to = isRoamingEnabled ? Roaming : Local;
    if (from == to)
        return false;

    // The values to move are collected in full before the first one is removed. Whatever readMoved
    // leaves out stays behind in the old copy.
    for (const auto& [key, value] : readMoved()) {
        RemoveSetting(from, key);
        SetValue(to, key, value);
    }
    SetValue(Roaming, RoamingStateKey, isRoamingEnabled);
    transaction.Commit();

    // Only now: a report calls hooks and listeners, which must not run while other processes are kept waiting.
    MarkDirty();
    SendTelemetryData();
    return true;
}

} // namespace Orvinel::SolvaneApp::Data
