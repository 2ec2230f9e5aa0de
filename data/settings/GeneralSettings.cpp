/*
 * Keeps the choices that concern the whole application and sends them as one report. Most values
 * are rows of one table, read through Get, which gives a preference its default and a device value
 * an optional that the getter fills in. The moment for update checks is handled outside the table.
 * A changed display size and a forced privacy mode are reported at once, and a message from a task
 * signals the other processes.
 */
#include "data/settings/GeneralSettings.h"

#include "core/Application.h"
#include "core/telemetry/Telemetry.h"
#include "platform/base/Text.h"
#include "platform/settings/SettingsChanged.h"
#include "platform/settings/StoredData.h"
#include "platform/system/Clock.h"

namespace Orvinel::SolvaneApp::Data {

using namespace Core;
using namespace Platform;

namespace {

// The group's table. Its order is the report's, after the display size.
const Preference<ThemeChoice> ThemeKey{
    .Key = "ApplicationTheme", .Default = ThemeChoice::Default, .Copy = KeptIn::LocalCopy};
const Preference<bool> DonationMenuKey{.Key = "IsDonationMenuActivated", .Default = true};
const Preference<PrivacyMode> PrivacyKey{.Key = "PrivacyMode", .Default = PrivacyMode::Full, .Copy = KeptIn::LocalCopy};
const DeviceValue<QString> AudienceKey{.Key = Application::AudienceKey};
// The report spells the display size as two values of its own.
const DeviceValue<QSize> DisplaySizeKey{.Key = "DisplaySize", .ReportedIn = ReportPart::NotReported};
// A task's message to the window, under the key that older versions gave it.
const DeviceValue<QString> MessageFromTaskKey{.Key = "DataFromBackground", .ReportedIn = ReportPart::NotReported};

const auto Table = std::tie(ThemeKey, DonationMenuKey, PrivacyKey, AudienceKey, DisplaySizeKey, MessageFromTaskKey);

// Not a row: its default is a moment taken at the first read, where a row's default is one value for every read.
constexpr char DismissUpdateCheckKey[] = "DismissUpdateCheckTo";

// Stands in at each read and is not written to the store.
constexpr QSize DefaultDisplaySize(1920, 1080);

} // namespace

GeneralSettings::GeneralSettings()
    : PreferenceGroup("GeneralSettings", Table)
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
    // Reached only by a value outside the enumeration, as each case above returns.
    throw InvalidArgument("type");
}

QSize GeneralSettings::DisplaySize() const
{
    return Get(DisplaySizeKey).value_or(DefaultDisplaySize);
}

void GeneralSettings::SetDisplaySize(QSize size)
{
    // The comparison includes the default, so setting 1920 x 1080 while nothing is stored neither
    // writes nor reports.
    if (size == DisplaySize())
        return;
    Set(DisplaySizeKey, size);
    SendTelemetryData();
}

QSizeF GeneralSettings::DisplayPreviewSize() const
{
    // A display of 1920 x 1080 gives about 531.84 x 299.16; the fractions are kept.
    return QSizeF(DisplaySize()) * PreviewPercent;
}

QString GeneralSettings::MessageFromTask() const
{
    return Get(MessageFromTaskKey).value_or(QString());
}

void GeneralSettings::SetMessageFromTask(const QString& data)
{
    // The text is stored before the signal, so that a process answering it finds the new message.
    // A blank text clears the message without waking anyone.
    SetLocal(MessageFromTaskKey.Key, data);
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
    // In the stable ring the user's choice stands. A mode that is Full already returns here too,
    // so a report goes out only after a change.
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
    // This read also writes: the first one stores a moment and later ones return the same. Read
    // first at 12:00:00 UTC, it stores 11:59:00, which is already past and holds no check back.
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
    return Get(AudienceKey).value_or(QString());
}

void GeneralSettings::SetAudience(const QString& audience)
{
    Set(AudienceKey, audience);
}

void GeneralSettings::Report() const
{
    // The size is added by hand as width and height; its row is marked as not reported, so the
    // table does not add it again.
    Properties properties = RoamingProperties();
    properties.Set("DisplaySize.Width", ToText(DisplaySize().width()));
    properties.Set("DisplaySize.Height", ToText(DisplaySize().height()));
    AddReported(properties, Table);
    Telemetry::TrackEvent("SetSettings.General", properties);
}

} // namespace Orvinel::SolvaneApp::Data
