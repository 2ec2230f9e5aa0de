/*
 * Reads and writes the settings of a daily picture source, with Bing and Windows Spotlight
 * supplying their own name, type, failure code and default picture size. Simple preferences go
 * through table rows, which also drive the telemetry report, while the size, the current picture
 * and the auto-save folder are stored in the local copy under their own keys. The auto-save folder
 * is the involved part: one stored text stands for the default folder, a token or a path, and
 * opening it can create the default folder and store a new token.
 */
#include "data/settings/DailySourceSettings.h"

#include "core/Texts.h"
#include "core/storage/StorageHelper.h"
#include "core/telemetry/Telemetry.h"
#include "data/StoredKeys.h"
#include "data/pictures/PictureFactory.h"
#include "data/settings/Settings.h"
#include "platform/storage/TokenTable.h"

namespace Orvinel::SolvaneApp::Data {

using namespace Core;
using namespace Platform;

namespace {

// Bing's own rows. The report spells the region's name otherwise than the store does.
const Preference<BingRegionalSource> RegionKey{
    .Key = "RegionalDailyImagesSource", .Default = BingRegionalSource::Auto, .ReportedAs = "RegionalDailyImageSource"};
// A switch leaves the quality behind.
const Preference<QString> QualityKey{.Key = "PictureQualityLevelKey",
                                     .Default = "auto",
                                     .Copy = KeptIn::ChosenCopyLeftBehind,
                                     .ReportedIn = ReportPart::NotReported};
// std::tie keeps references, so both rows must live as long as the table, as they do at namespace
// scope.
const auto BingTable = std::tuple_cat(DailySourceRows::Table, std::tie(RegionKey, QualityKey));

constexpr char OptimalSizeKey[] = "OptimalPictureSize";

/// Tells a stored token from a stored path.
constexpr QLatin1String TokenPrefix("$v2-");

} // namespace

QSize DailySourceSettings::OptimalPictureSize() const
{
    // The default is worked out on each read and not stored, so it follows later changes until a
    // size is set.
    const auto stored = GetLocal<QSize>(OptimalSizeKey);
    return stored ? *stored : DefaultOptimalPictureSize();
}

void DailySourceSettings::SetOptimalPictureSize(QSize size)
{
    SetLocal(OptimalSizeKey, size);
    Telemetry::TrackEvent("SetOptimalImgSize." + m_source.Name, {},
                          {{"Width", size.width()}, {"Height", size.height()}});
}

std::shared_ptr<Picture> DailySourceSettings::CurrentImage() const
{
    const auto record = CurrentPictureRecord();
    // A record of another picture type also gives null.
    return record ? PictureFactory::Load(*record, m_source.Type) : nullptr;
}

void DailySourceSettings::SetCurrentImage(const std::shared_ptr<Picture>& picture)
{
    SetPicture(CurrentPictureKey, picture, PersonalizationTarget::None);
}

std::optional<SettingRecord> DailySourceSettings::CurrentPictureRecord() const
{
    // Does not go through `PictureFactory`, so the record can be read before the imaging layer has
    // filled the hooks.
    return GetLocal<SettingRecord>(CurrentPictureKey);
}

void DailySourceSettings::SetCurrentPictureRecord(const std::optional<SettingRecord>& record)
{
    SetLocal(CurrentPictureKey, record);
}

bool DailySourceSettings::IsNewPictureAnnounced() const
{
    return Get(DailySourceRows::IsNewPictureAnnounced);
}

void DailySourceSettings::SetIsNewPictureAnnounced(bool value)
{
    Set(DailySourceRows::IsNewPictureAnnounced, value);
}

TimeAlertOption DailySourceSettings::AlertSelectedOption() const
{
    return Get(DailySourceRows::AlertTiming);
}

void DailySourceSettings::SetAlertSelectedOption(TimeAlertOption option)
{
    Set(DailySourceRows::AlertTiming, option);
}

std::chrono::milliseconds DailySourceSettings::CustomTimeForAlert() const
{
    return Get(DailySourceRows::AlertTime);
}

void DailySourceSettings::SetCustomTimeForAlert(std::chrono::milliseconds time)
{
    Set(DailySourceRows::AlertTime, time);
}

bool DailySourceSettings::IsAutoSaveImage() const
{
    return Get(DailySourceRows::IsAutoSave);
}

void DailySourceSettings::SetIsAutoSaveImage(bool value)
{
    Set(DailySourceRows::IsAutoSave, value);
}

FolderReference DailySourceSettings::AutoSaveImagesDirectory() const
{
    // Older data has the token prefix before what is no token.
    const QString stored = GetLocalText(StoredKeys::AutoSaveFolder).replace("$v2-$v1", "$v1");
    if (IsBlank(stored) || stored == DefaultFolderToken)
        return {DefaultFolderToken};
    // The order of the checks matters. "$v2-abc" gives the token "abc", and any other text that is
    // not blank or the default token is taken as a path. Without the replacement above, "$v2-$v1"
    // would pass for a token here.
    if (stored.startsWith(TokenPrefix))
        return {stored.mid(TokenPrefix.size())};
    return {FolderReference::PlainPathToken(1), stored};
}

void DailySourceSettings::SetAutoSaveImagesDirectory(const FolderReference& folder)
{
    // A path wins over the token and is stored bare, without the prefix that marks a token. A
    // token containing "$v1" opens nothing by itself, so empty text is stored in its place; other
    // tokens get the prefix that the getter strips again.
    if (folder.Path)
        SetLocal(StoredKeys::AutoSaveFolder, *folder.Path);
    else
        SetLocal(StoredKeys::AutoSaveFolder, folder.Token.contains("$v1") ? QString() : TokenPrefix + folder.Token);
}

QCoro::Task<std::optional<Folder>> DailySourceSettings::InitializeAutoSaveDirectoryIfEmptyAsync(bool fallBackToDefault)
{
    return OpenAutoSaveDirectoryAsync(fallBackToDefault, true);
}

QCoro::Task<std::optional<Folder>> DailySourceSettings::FindAutoSaveDirectoryAsync()
{
    return OpenAutoSaveDirectoryAsync(false, false);
}

// Tries the chosen folder first and then the default one in the pictures library.
// `fallBackToDefault` matters just for a token whose folder does not open; a path that does not
// open goes on to the default either way. With `mayCreate` false, nothing is created or stored.
QCoro::Task<std::optional<Folder>> DailySourceSettings::OpenAutoSaveDirectoryAsync(bool fallBackToDefault,
                                                                                   bool mayCreate)
{
    try {
        const QString name = m_source.Type == Data::PictureType::Bing
            ? Texts::Get("AutoSaveBingImagesFolderName")
            : Texts::Get("AutoSaveWinSpotlightImagesFolderName");
        const auto library = StorageHelper::TryGetPicturesFolder();

        const FolderReference chosen = AutoSaveImagesDirectory();
        std::optional<Folder> folder;
        if (chosen.IsHeldByToken()) {
            folder = co_await StorageHelper::FolderOfTokenAsync(chosen.Token);
            // Once made, the default folder is kept under a token too.
            const bool isDefault = library && TokenTable::Find(chosen.Token) == library->FolderNamed(name).Path();
            // A default folder that has vanished may be made again, but another chosen folder that
            // does not open ends the search unless the caller accepts the default.
            if (!folder && !isDefault && !fallBackToDefault)
                co_return std::nullopt;
        } else if (chosen.Path) {
            folder = co_await StorageHelper::TryGetFolderFromPathAsync(*chosen.Path);
        }
        if (folder)
            co_return folder;
        if (!mayCreate) {
            if (!library)
                co_return std::nullopt;
            co_return co_await StorageHelper::TryGetFolderFromPathAsync(library->FolderNamed(name).Path());
        }

        folder = co_await StorageHelper::TryCreateFolderAsync(library, name);
        // The new token replaces the earlier choice, also after a fallback, so the next call opens
        // this folder directly. Without a token the setting stays as it was, and the folder is
        // still returned.
        if (const QString token = folder ? StorageHelper::AddFolderToken(*folder) : QString(); !token.isEmpty())
            SetAutoSaveImagesDirectory({token});
        co_return folder;
    } catch (const std::exception& error) {
        // The caller sees a failure as no folder; the source's own code tells in telemetry which
        // source it was.
        Telemetry::TrackException(error, m_source.AutoSaveFailure);
        co_return std::nullopt;
    }
}

Properties DailySourceSettings::ReportedProperties() const
{
    Properties properties = RoamingProperties();
    AddReported(properties, DailySourceRows::Table);
    return properties;
}

void DailySourceSettings::Report() const
{
    Telemetry::TrackEvent("SetSettings." + m_source.Name, ReportedProperties());

    Properties alert;
    // Alert rows go into a second event, together with their times in minutes.
    AddReported(alert, DailySourceRows::Table, ReportPart::Alert);
    Metrics minutes;
    AddReportedMinutes(minutes, DailySourceRows::Table);
    Telemetry::TrackEvent("SetSettings.Alert." + m_source.Name, alert, minutes);
}

BingSettings::BingSettings()
    : DailySourceSettings({Data::PictureType::Bing, "Bing", ExceptionCode::BSC001}, BingTable)
{
}

BingRegionalSource BingSettings::RegionalDailyImagesSource() const
{
    return Get(RegionKey);
}

void BingSettings::SetRegionalDailyImagesSource(BingRegionalSource region)
{
    Set(RegionKey, region);
}

QString BingSettings::PictureQualityLevelKey() const
{
    return Get(QualityKey);
}

void BingSettings::SetPictureQualityLevelKey(const QString& key)
{
    Set(QualityKey, key);
}

// Changing the quality changes this size, but a stored size hides it. Throws `Unsupported` while
// the factory's hooks are empty.
QSize BingSettings::DefaultOptimalPictureSize() const
{
    return PictureFactory::GetFormat(PictureQualityLevelKey()).Size;
}

Properties BingSettings::ReportedProperties() const
{
    Properties properties = RoamingProperties();
    // `BingTable` already contains the shared rows, so calling the base version as well would add
    // them twice.
    AddReported(properties, BingTable);
    return properties;
}

WinSpotlightSettings::WinSpotlightSettings()
    : DailySourceSettings({Data::PictureType::WindowsSpotlight, "WinSpotlight", ExceptionCode::WSC001},
                          DailySourceRows::Table)
{
}

QSize WinSpotlightSettings::DefaultOptimalPictureSize() const
{
    // Asks for the display size each time, so the default follows the display while no size is
    // stored.
    return Settings::GeneralSettings().DisplaySize();
}

} // namespace Orvinel::SolvaneApp::Data
