#include "data/settings/GeneralSettings.h"

#include "core/Application.h"
#include "core/telemetry/Telemetry.h"
#include "platform/base/Text.h"
#include "platform/settings/SettingsChanged.h"
#include "platform/system/Clock.h"

namespace Orvinel::SolvaneApp::Data {

using namespace Core;
using namespace Platform;

namespace {

const Preference<ThemeChoice> ThemeKey{"ApplicationTheme", ThemeChoice::Default, KeptIn::LocalCopy};
const Preference<PrivacyMode> PrivacyKey{"PrivacyMode", PrivacyMode::Full, KeptIn::LocalCopy};
const Preference<bool> DonationMenuKey{"IsDonationMenuActivated", true};

constexpr char DisplaySizeKey[] = "DisplaySize";
constexpr char MessageFromTaskKey[] = "DataFromBackground";
constexpr char DismissUpdateCheckKey[] = "DismissUpdateCheckTo";
constexpr char AudienceKey[] = "Audience";

constexpr QSize DefaultDisplaySize(1920, 1080);

} // namespace

GeneralSettings::GeneralSettings()
    : PreferenceGroup("GeneralSettings")
{
}

QString GeneralSettings::RootDirectoryPath(PictureType type)
{
    switch (type) {
    case PictureType::Bing:
        return BingPicturesRootDirectoryPath();
    case PictureType::WindowsSpotlight:
        return WinSpotlightPicturesRootDirectoryPath();
    case PictureType::Local:
        return LocalPicturesRootDirectoryPath();
    }
    throw InvalidArgument("type");
}

QSize GeneralSettings::DisplaySize() const
{
    return GetLocal<QSize>(DisplaySizeKey).value_or(DefaultDisplaySize);
}

void GeneralSettings::SetDisplaySize(QSize size)
{
    if (size == DisplaySize())
        return;
    SetLocal(DisplaySizeKey, size);
    MarkDirty();
    SendTelemetryData();
}

QSizeF GeneralSettings::DisplayPreviewSize() const
{
    return QSizeF(DisplaySize()) * PreviewPercent;
}

QString GeneralSettings::MessageFromTask() const
{
    return GetLocalText(MessageFromTaskKey);
}

void GeneralSettings::SetMessageFromTask(const QString& data)
{
    SetLocal(MessageFromTaskKey, data);
    if (!IsBlank(data))
        StoredData::SignalSettingsChanged();
}

ThemeChoice GeneralSettings::ThemeChoice() const
{
    return Get(ThemeKey);
}

void GeneralSettings::SetThemeChoice(Data::ThemeChoice theme)
{
    Set(ThemeKey, theme);
}

PrivacyMode GeneralSettings::PrivacyMode() const
{
    return Get(PrivacyKey);
}

void GeneralSettings::SetPrivacyMode(Core::PrivacyMode mode)
{
    Set(PrivacyKey, mode);
}

void GeneralSettings::InitializePrivacy()
{
    if (Application::IsStable() || PrivacyMode() == Core::PrivacyMode::Full)
        return;
    SetPrivacyMode(Core::PrivacyMode::Full);
    SendTelemetryData();
}

bool GeneralSettings::IsDonationMenuShown() const
{
    return Get(DonationMenuKey);
}

void GeneralSettings::SetIsDonationMenuShown(bool value)
{
    Set(DonationMenuKey, value);
}

QDateTime GeneralSettings::DismissUpdateCheckTo() const
{
    const SettingValue stored = LocalSection().Get(DismissUpdateCheckKey);
    if (!stored.IsNull())
        return stored.As<QDateTime>();
    const QDateTime past = Clock::Now().toUTC().addSecs(-60);
    SetLocal(DismissUpdateCheckKey, past);
    return past;
}

void GeneralSettings::SetDismissUpdateCheckTo(const QDateTime& moment)
{
    SetLocal(DismissUpdateCheckKey, moment);
}

QString GeneralSettings::Audience() const
{
    return GetLocalText(AudienceKey);
}

void GeneralSettings::SetAudience(const QString& audience)
{
    SetLocal(AudienceKey, audience);
    MarkDirty();
}

void GeneralSettings::Report() const
{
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
