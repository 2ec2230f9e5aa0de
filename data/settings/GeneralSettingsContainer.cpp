/*
 * Keeps the application-wide choices in a settings container and reports them in one event. Theme,
 * privacy mode and donation menu are rows with a default, while the other values are local entries
 * whose getters deal with a missing value themselves. A setter of such an entry calls MarkDirty
 * when the report contains the value, and a new display size or a forced privacy mode is also sent
 * at once.
 */
#include "data/settings/GeneralSettingsContainer.h"

#include "core/Application.h"
#include "core/telemetry/Telemetry.h"
#include "platform/base/Text.h"
#include "platform/settings/DataChanged.h"
#include "platform/system/Clock.h"

namespace Orvinel::SolvaneApp::Data {

using namespace Core;
using namespace Platform;

namespace {

const Preference<ThemeChoice> ThemeKey{"ApplicationTheme", ThemeChoice::Default, KeptIn::LocalCopy};
const Preference<PrivacyMode> PrivacyKey{"PrivacyMode", PrivacyMode::Full, KeptIn::LocalCopy};
const Preference<bool> DonationMenuKey{"IsDonationMenuActivated", true};

// These entries have no default of their own, so each getter decides what a missing one means.
constexpr char DisplaySizeKey[] = "DisplaySize";
constexpr char DataFromBackgroundKey[] = "DataFromBackground";
constexpr char DismissUpdateCheckKey[] = "DismissUpdateCheckTo";
constexpr char AudienceKey[] = "Audience";

constexpr QSize DefaultDisplaySize(1920, 1080);

} // namespace

GeneralSettingsContainer::GeneralSettingsContainer()
    : SettingsContainerBase("GeneralSettings")
{
}

QString GeneralSettingsContainer::RootDirectoryPath(PictureType type)
{
    switch (type) {
    case PictureType::Bing:
        return BingPicturesRootDirectoryPath();
    case PictureType::WindowsSpotlight:
        return WinSpotlightPicturesRootDirectoryPath();
    case PictureType::Local:
        return LocalPicturesRootDirectoryPath();
    }
    // The switch has no default label; a value that matches no case ends here instead of yielding
    // a wrong folder name.
    throw InvalidArgument("type");
}

QSize GeneralSettingsContainer::DisplaySize() const
{
    return GetLocal<QSize>(DisplaySizeKey).value_or(DefaultDisplaySize);
}

void GeneralSettingsContainer::SetDisplaySize(QSize size)
{
    // An unchanged size stops here, which keeps repeated measurements from sending a report each
    // time.
    if (size == DisplaySize())
        return;
    SetLocal(DisplaySizeKey, size);
    MarkDirty();
    SendTelemetryData();
}

QSizeF GeneralSettingsContainer::DisplayPreviewSize() const
{
    // For example, 2560 x 1440 gives about 709.12 x 398.88.
    return QSizeF(DisplaySize()) * PreviewPercent;
}

QString GeneralSettingsContainer::DataFromBackground() const
{
    return GetLocalText(DataFromBackgroundKey);
}

void GeneralSettingsContainer::SetDataFromBackground(const QString& data)
{
    // Stored before the signal, so that whoever reacts reads the new text. MarkDirty is not
    // called, as the report leaves this entry out.
    SetLocal(DataFromBackgroundKey, data);
    if (!IsBlank(data))
        StoredData::SignalDataChanged();
}

ThemeChoice GeneralSettingsContainer::ThemeChoice() const
{
    return Get(ThemeKey);
}

void GeneralSettingsContainer::SetThemeChoice(Data::ThemeChoice theme)
{
    Set(ThemeKey, theme);
}

PrivacyMode GeneralSettingsContainer::PrivacyMode() const
{
    return Get(PrivacyKey);
}

void GeneralSettingsContainer::SetPrivacyMode(Core::PrivacyMode mode)
{
    Set(PrivacyKey, mode);
}

void GeneralSettingsContainer::InitializePrivacy()
{
    // Both conditions leave the store untouched, so repeated calls write and report at most once
    // until the mode is changed again.
    if (Application::IsStable() || PrivacyMode() == Core::PrivacyMode::Full)
        return;
    SetPrivacyMode(Core::PrivacyMode::Full);
    SendTelemetryData();
}

bool GeneralSettingsContainer::IsDonationMenuShown() const
{
    return Get(DonationMenuKey);
}

void GeneralSettingsContainer::SetIsDonationMenuShown(bool value)
{
    Set(DonationMenuKey, value);
}

QDateTime GeneralSettingsContainer::DismissUpdateCheckTo() const
{
    // A missing entry has to be told from a stored moment, because only the missing one is filled
    // in.
    const SettingValue stored = LocalContainer().Get(DismissUpdateCheckKey);
    if (!stored.IsNull())
        return stored.As<QDateTime>();
    // One minute back in UTC, so the moment has passed by the time a caller compares it with the
    // clock.
    const QDateTime past = Clock::Now().toUTC().addSecs(-60);
    SetLocal(DismissUpdateCheckKey, past);
    return past;
}

void GeneralSettingsContainer::SetDismissUpdateCheckTo(const QDateTime& moment)
{
    SetLocal(DismissUpdateCheckKey, moment);
}

QString GeneralSettingsContainer::Audience() const
{
    return GetLocalText(AudienceKey);
}

void GeneralSettingsContainer::SetAudience(const QString& audience)
{
    SetLocal(AudienceKey, audience);
    // The audience is part of the report, so writing the local entry is not enough.
    MarkDirty();
}

void GeneralSettingsContainer::Report() const
{
    // The values come from the getters, so a choice that was never made is reported with its
    // default.
    const Properties properties{
        {"IsRoamingEnabled", ToText(IsRoamingEnabled())},
        {"DisplaySize.Width", ToText(DisplaySize().width())},
        {"DisplaySize.Height", ToText(DisplaySize().height())},
        {"ApplicationTheme", ToText(ThemeChoice())},
        {"IsDonationMenuActivated", ToText(IsDonationMenuShown())},
        {"PrivacyMode", ToText(PrivacyMode())},
        {"Audience", Audience()},
    };
    Telemetry::TrackEvent("SetSettings.General", properties);
}

} // namespace Orvinel::SolvaneApp::Data
