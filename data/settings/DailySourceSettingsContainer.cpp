/*
 * Keeps the stored choices of the two sources of daily pictures and reports them to telemetry.
 * Choices listed in a table go through Get and Set, while the picture size, the current picture
 * and the auto-save folder lie in the local store under keys of their own. Each derived
 * constructor hands over its source's type, name and failure code, from which the store's name,
 * the event names and the error reports follow. Derived classes also supply the default picture
 * size and pass their table to Switch. Opening the auto-save folder is one coroutine, which two
 * public methods start with different permissions.
 */
#include "data/settings/DailySourceSettingsContainer.h"

#include "core/Texts.h"
#include "core/storage/StorageHelper.h"
#include "core/telemetry/Telemetry.h"
#include "data/pictures/PictureFactory.h"
#include "data/settings/Settings.h"
#include "platform/storage/TokenTable.h"

namespace Orvinel::SolvaneApp::Data {

using namespace Core;
using namespace Platform;

namespace {

// The group's table, in the order of a switch's move. Its order is the reports' too.
const Preference<bool> TileKey{
    .Key = "IsAppTileUseDailyImage", .Default = false, .ReportedAs = "IsAppTileUseDailyImage"};
const Preference<bool> AlertKey{.Key = "IsThrowAlertWhenNewImageAvailableEnabled",
                                .Default = false,
                                .ReportedAs = "IsThrowAlertWhenNewImageAvailableEnabled",
                                .ReportedIn = ReportPart::Alert};
const Preference<bool> AutoSaveKey{.Key = "IsAutosaveImage", .Default = false, .ReportedAs = "IsAutosaveImage"};
const Preference<TimeAlertOption> AlertTimingKey{.Key = "AlertSelectedOption",
                                                 .Default = TimeAlertOption::Automatic,
                                                 .ReportedAs = "AlertSelectedOption",
                                                 .ReportedIn = ReportPart::Alert};
// The default is seven in the morning, counted from midnight; as minutes that is 420.
const Preference<TimeSpan> AlertTimeKey{.Key = "CustomTimeForAlert",
                                        .Default = std::chrono::hours(7),
                                        .ReportedAs = "CustomTimeForAlert",
                                        .ReportedIn = ReportPart::AlertMinutes};
// The tuple holds references, so the rows must stay defined above it and live as long as it does.
const auto Table = std::tie(TileKey, AlertKey, AutoSaveKey, AlertTimingKey, AlertTimeKey);

// Bing's own rows. The report spells the region's name otherwise than the store does.
const Preference<BingRegionalSource> RegionKey{
    .Key = "RegionalDailyImagesSource", .Default = BingRegionalSource::Auto, .ReportedAs = "RegionalDailyImageSource"};
// The quality belongs to the copy that is chosen, but a switch leaves it behind.
const Preference<QString> QualityKey{.Key = "PictureQualityLevelKey", .Default = "auto", .Roams = false};
// The five shared rows come first and Bing's two follow. Only references are joined, so a change
// to a shared row reaches both sources.
const auto BingTable = std::tuple_cat(Table, std::tie(RegionKey, QualityKey));

// These three keys are in no table, so the tables passed to Switch and to the reports do not cover
// them.
constexpr char OptimalSizeKey[] = "OptimalPictureSize";
constexpr char PictureKey[] = "CurrentImage";
constexpr char AutoSaveFolderKey[] = "AutosaveImagesDirectory";

/// Tells a stored token from a stored path.
constexpr QLatin1String TokenPrefix("$v2-");

} // namespace

// The base class is built before the member, so the name is read before the move takes it away.
DailySourceSettingsContainer::DailySourceSettingsContainer(Source source)
    : SettingsContainerBase(source.Name + "Settings")
    , m_source(std::move(source))
{
}

// The default is worked out on each call and not stored, so it follows its own inputs until a size
// is set.
QSize DailySourceSettingsContainer::OptimalPictureSize() const
{
    const auto stored = GetLocal<QSize>(OptimalSizeKey);
    return stored ? *stored : DefaultOptimalPictureSize();
}

void DailySourceSettingsContainer::SetOptimalPictureSize(QSize size)
{
    SetLocal(OptimalSizeKey, size);
    Telemetry::TrackEvent("SetOptimalImgSize." + m_source.Name, {},
                          {{"Width", size.width()}, {"Height", size.height()}});
}

std::shared_ptr<Picture> DailySourceSettingsContainer::CurrentImage() const
{
    const auto record = CurrentImageCompositeValue();
    return record ? PictureFactory::Load(*record, m_source.Type) : nullptr;
}

// Goes through SetPicture with no target, unlike SetCurrentImageCompositeValue, which writes the
// record under the same key directly.
void DailySourceSettingsContainer::SetCurrentImage(const std::shared_ptr<Picture>& picture)
{
    SetPicture(PictureKey, picture, PersonalizationTarget::None);
}

std::optional<SettingRecord> DailySourceSettingsContainer::CurrentImageCompositeValue() const
{
    return GetLocal<SettingRecord>(PictureKey);
}

void DailySourceSettingsContainer::SetCurrentImageCompositeValue(const std::optional<SettingRecord>& record)
{
    SetLocal(PictureKey, record);
}

bool DailySourceSettingsContainer::IsTilePreviewEnabled() const
{
    return Get(TileKey);
}

void DailySourceSettingsContainer::SetIsTilePreviewEnabled(bool value)
{
    Set(TileKey, value);
}

bool DailySourceSettingsContainer::IsNewPictureAnnounced() const
{
    return Get(AlertKey);
}

void DailySourceSettingsContainer::SetIsNewPictureAnnounced(bool value)
{
    Set(AlertKey, value);
}

TimeAlertOption DailySourceSettingsContainer::AlertSelectedOption() const
{
    return Get(AlertTimingKey);
}

void DailySourceSettingsContainer::SetAlertSelectedOption(TimeAlertOption option)
{
    Set(AlertTimingKey, option);
}

TimeSpan DailySourceSettingsContainer::CustomTimeForAlert() const
{
    return Get(AlertTimeKey);
}

void DailySourceSettingsContainer::SetCustomTimeForAlert(TimeSpan time)
{
    Set(AlertTimeKey, time);
}

bool DailySourceSettingsContainer::IsAutoSaveImage() const
{
    return Get(AutoSaveKey);
}

void DailySourceSettingsContainer::SetIsAutoSaveImage(bool value)
{
    Set(AutoSaveKey, value);
}

// Reads back three stored forms. Nothing or the default token means the default folder, "$v2-abc"
// gives the token "abc", and any other text is taken as a plain path.
FolderReference DailySourceSettingsContainer::AutoSaveImagesDirectory() const
{
    // Older data has the token prefix before what is no token.
    const QString stored = GetLocalText(AutoSaveFolderKey).replace("$v2-$v1", "$v1");
    // Has to come before the last return, which would take the default token for a path.
    if (IsBlank(stored) || stored == DefaultFolderToken)
        return {DefaultFolderToken};
    if (stored.startsWith(TokenPrefix))
        return {stored.mid(TokenPrefix.size())};
    // There is a single auto-save folder, so its plain path has position 1.
    return {FolderReference::PlainPathToken(1), stored};
}

// A path wins over the token beside it and is stored as it is. A plain-path or default token
// without a path is stored as an empty text, which reads back as the default folder. Other tokens
// get the prefix by which the getter knows them.
void DailySourceSettingsContainer::SetAutoSaveImagesDirectory(const FolderReference& folder)
{
    if (folder.Path)
        SetLocal(AutoSaveFolderKey, *folder.Path);
    else
        SetLocal(AutoSaveFolderKey, folder.Token.contains("$v1") ? QString() : TokenPrefix + folder.Token);
}

QCoro::Task<std::optional<Folder>>
DailySourceSettingsContainer::InitializeAutoSaveDirectoryIfEmptyAsync(bool fallBackToDefault)
{
    return OpenAutoSaveDirectoryAsync(fallBackToDefault, true);
}

QCoro::Task<std::optional<Folder>> DailySourceSettingsContainer::FindAutoSaveDirectoryAsync()
{
    // Neither falls back nor creates. A stored path that leads nowhere still ends in a look for
    // the default folder, but a lost folder held by a token gives none, unless it was the default
    // one.
    return OpenAutoSaveDirectoryAsync(false, false);
}

// Tries the chosen folder first, then the default one, which is either looked up or created as the
// second flag says.
QCoro::Task<std::optional<Folder>> DailySourceSettingsContainer::OpenAutoSaveDirectoryAsync(bool fallBackToDefault,
                                                                                            bool mayCreate)
{
    try {
        // The default folder's path is built from this name in the comparison, the lookup and the
        // creation, so all three must use the same text.
        const QString name = m_source.Type == Data::PictureType::Bing
            ? Texts::Get("AutoSaveBingImagesFolderName")
            : Texts::Get("AutoSaveWinSpotlightImagesFolderName");
        const auto library = StorageHelper::TryGetPicturesLibrary();

        const FolderReference chosen = AutoSaveImagesDirectory();
        std::optional<Folder> folder;
        // With nothing chosen, the reference is the default token without a path. Neither branch
        // runs then, and the folder stays empty until the default is sought below.
        if (chosen.IsHeldByToken()) {
            folder = co_await StorageHelper::GetFolderFromTokenAsync(chosen.Token);
            // Once made, the default folder is kept under a token too.
            const bool isDefault = library && TokenTable::Find(chosen.Token) == library->FolderNamed(name).Path();
            // Going on would store the default folder's token over the user's choice, so a lost
            // folder of the user's own ends the search unless the caller asked for the default.
            if (!folder && !isDefault && !fallBackToDefault)
                co_return std::nullopt;
        } else if (chosen.Path) {
            folder = co_await StorageHelper::TryGetFolderFromPathAsync(*chosen.Path);
        }
        if (folder)
            co_return folder;
        // From here on only the default folder is left to try. A mere look returns before the
        // creation and the storing of a token.
        if (!mayCreate) {
            if (!library)
                co_return std::nullopt;
            co_return co_await StorageHelper::TryGetFolderFromPathAsync(library->FolderNamed(name).Path());
        }

        folder = co_await StorageHelper::TryCreateFolderAsync(library, name);
        // Storing the token makes the next call open this folder through the first branch. If no
        // token was given, the setting stays as it was, but the folder is still returned.
        if (const QString token = folder ? StorageHelper::AddFolderToken(*folder) : QString(); !token.isEmpty())
            SetAutoSaveImagesDirectory({token});
        co_return folder;
    } catch (const std::exception& error) {
        // The code tells which source failed. The caller gets the same empty result as for a
        // folder that is not there.
        Telemetry::TrackException(error, m_source.AutoSaveFailure);
        co_return std::nullopt;
    }
}

Properties DailySourceSettingsContainer::ReportedProperties() const
{
    Properties properties{{"IsRoamingEnabled", ToText(IsRoamingEnabled())}};
    AddReported(properties, Table);
    return properties;
}

// Sends two events. The first takes its properties from a virtual method, so Bing's region gets
// in; the second holds the alert rows, with the alert time as a number of minutes.
void DailySourceSettingsContainer::Report() const
{
    Telemetry::TrackEvent("SetSettings." + m_source.Name, ReportedProperties());

    Properties alert;
    AddReported(alert, Table, ReportPart::Alert);
    Metrics minutes;
    AddReportedMinutes(minutes, Table);
    Telemetry::TrackEvent("SetSettings.Alert." + m_source.Name, alert, minutes);
}

BingSettingsContainer::BingSettingsContainer()
    : DailySourceSettingsContainer({Data::PictureType::Bing, "Bing", ExceptionCode::BSC001})
{
}

BingRegionalSource BingSettingsContainer::RegionalDailyImagesSource() const
{
    return Get(RegionKey);
}

void BingSettingsContainer::SetRegionalDailyImagesSource(BingRegionalSource region)
{
    Set(RegionKey, region);
}

QString BingSettingsContainer::PictureQualityLevelKey() const
{
    return Get(QualityKey);
}

void BingSettingsContainer::SetPictureQualityLevelKey(const QString& key)
{
    Set(QualityKey, key);
}

// Needs the joined table, since with the shared one the region would not move along.
void BingSettingsContainer::SelectStore(bool isRoamingEnabled)
{
    Switch(isRoamingEnabled, BingTable);
}

// Reads the quality key, so choosing another quality changes the picture size for as long as no
// size is stored.
QSize BingSettingsContainer::DefaultOptimalPictureSize() const
{
    return PictureFactory::GetFormat(PictureQualityLevelKey()).Size;
}

// Replaces the base version and does not call it, because the joined table already has the shared
// rows.
Properties BingSettingsContainer::ReportedProperties() const
{
    Properties properties{{"IsRoamingEnabled", ToText(IsRoamingEnabled())}};
    AddReported(properties, BingTable);
    return properties;
}

WinSpotlightSettingsContainer::WinSpotlightSettingsContainer()
    : DailySourceSettingsContainer({Data::PictureType::WindowsSpotlight, "WinSpotlight", ExceptionCode::WSC001})
{
}

void WinSpotlightSettingsContainer::SelectStore(bool isRoamingEnabled)
{
    Switch(isRoamingEnabled, Table);
}

// Follows the display, which counts as 1920 x 1080 while no size is stored for it.
QSize WinSpotlightSettingsContainer::DefaultOptimalPictureSize() const
{
    return Settings::GeneralSettingsContainer().DisplaySize();
}

} // namespace Orvinel::SolvaneApp::Data
