#include "data/settings/TargetSettings.h"

#include "core/storage/StorageHelper.h"
#include "core/telemetry/Telemetry.h"
#include "data/StoredForms.h"
#include "data/pictures/PictureFactory.h"
#include "platform/base/Text.h"
#include "platform/settings/Database.h"
#include "platform/storage/TokenTable.h"

namespace Orvinel::SolvaneApp::Data {

using namespace Core;
using namespace Platform;

namespace {

/// The colour of the bands; read opaque, whatever alpha is stored.
QColor DecodeOpaque(const SettingValue& stored)
{
    return StoredForms::GetColorFromHexString(stored.ToString(), /*withAlpha*/ false);
}

// The group's table. Its order is the report's.
const Preference<PictureSourceOption> SourceKey{
    .Key = "SelectedOption", .Default = PictureSourceOption::System, .ReportedAs = "Option"};
const Preference<SlideshowTimingOption> TimingKey{
    .Key = "SlideshowTimingOption", .Default = SlideshowTimingOption::OneHour, .ReportedAs = "SlideshowTimingOption"};
const Preference<bool> RandomKey{.Key = "IsRandomSlideshow", .Default = false, .ReportedAs = "IsRandomSlideshow"};
const Preference<bool> RecursiveKey{
    .Key = "IsRecursiveSlideshow", .Default = false, .ReportedAs = "IsRecursiveSlideshow"};
const Preference<PictureFitOption> FitKey{
    .Key = "PictureFitOption", .Default = PictureFitOption::Fill, .ReportedAs = "PictureFitOption"};
const DeviceValue<QDateTime> PauseEndKey{.Key = "DelayUpdateExpireDate", .ReportedAs = "DelayUpdateExpireDate"};
const Preference<bool> OverlayKey{
    .Key = "HasOverlayDescription", .Default = false, .ReportedAs = "HasOverlayDescription"};
const Preference<QColor> FillColorKey{
    .Key = "FillColor", .Default = Qt::black, .ReportedAs = "FillColor", .Decode = DecodeOpaque};
// The change time belongs to the copy that is chosen, but a switch leaves it behind.
const Preference<PictureChangeTimingOption> ChangeTimingKey{
    .Key = "ChangeTimeSelectedOption", .Default = PictureChangeTimingOption::Automatic, .Roams = false};
const Preference<std::chrono::milliseconds> ChangeTimeKey{
    .Key = "CustomChangeTime", .Default = std::chrono::hours(7), .Roams = false};

const auto Table = std::tie(SourceKey, TimingKey, RandomKey, RecursiveKey, FitKey, PauseEndKey, OverlayKey,
                            FillColorKey, ChangeTimingKey, ChangeTimeKey);

constexpr char PictureKey[] = "CurrentImage";
constexpr char LocalPictureKey[] = "CurrentLocalImage";
constexpr char AlbumPathsKey[] = "SlideshowDirectories";
constexpr char AlbumTokensKey[] = "SlideshowTokenDirectories";
constexpr char DisabledAlbumsKey[] = "SlideshowDisabledDirectories";
constexpr char LastPictureKey[] = "LastLocalPicture";
constexpr char LastFolderKey[] = "LastLocalFolder";

/// Joins the entries of a stored list. A folder with one in its path is listed by its token instead.
constexpr char Separator = ';';

QStringList SplitList(const QString& text)
{
    return text.isEmpty() ? QStringList() : text.split(Separator);
}

} // namespace

TargetSettings::TargetSettings(PersonalizationTarget target)
    : PreferenceGroup(ToText(target) + "Settings")
    , m_target(target)
{
}

PictureSourceOption TargetSettings::SelectedOption() const
{
    return Get(SourceKey);
}

void TargetSettings::SetSelectedOption(PictureSourceOption option)
{
    Set(SourceKey, option);
}

std::shared_ptr<Picture> TargetSettings::CurrentImage() const
{
    const auto record = CurrentPictureRecord();
    return record ? PictureFactory::Load(*record) : nullptr;
}

void TargetSettings::SetCurrentImage(const std::shared_ptr<Picture>& picture)
{
    SetPicture(PictureKey, picture, m_target);
}

std::shared_ptr<Picture> TargetSettings::CurrentLocalImage() const
{
    const auto record = CurrentLocalPictureRecord();
    return record ? PictureFactory::Load(*record, PictureType::Local) : nullptr;
}

void TargetSettings::SetCurrentLocalImage(const std::shared_ptr<Picture>& picture)
{
    SetPicture(LocalPictureKey, picture, m_target);
}

std::optional<SettingRecord> TargetSettings::CurrentPictureRecord() const
{
    return GetLocal<SettingRecord>(PictureKey);
}

void TargetSettings::SetCurrentPictureRecord(const std::optional<SettingRecord>& record)
{
    SetLocal(PictureKey, record);
}

std::optional<SettingRecord> TargetSettings::CurrentLocalPictureRecord() const
{
    return GetLocal<SettingRecord>(LocalPictureKey);
}

void TargetSettings::SetCurrentLocalPictureRecord(const std::optional<SettingRecord>& record)
{
    SetLocal(LocalPictureKey, record);
}

SlideshowTimingOption TargetSettings::SlideshowTimingOption() const
{
    return Get(TimingKey);
}

void TargetSettings::SetSlideshowTimingOption(Data::SlideshowTimingOption option)
{
    Set(TimingKey, option);
}

bool TargetSettings::IsRandomSlideshow() const
{
    return Get(RandomKey);
}

void TargetSettings::SetIsRandomSlideshow(bool value)
{
    Set(RandomKey, value);
}

bool TargetSettings::IsRecursiveSlideshow() const
{
    return Get(RecursiveKey);
}

void TargetSettings::SetIsRecursiveSlideshow(bool value)
{
    Set(RecursiveKey, value);
}

AlbumFolders TargetSettings::SlideshowDirectories() const
{
    AlbumFolders albums;
    for (const QString& path : SplitList(GetLocalText(AlbumPathsKey)))
        albums.Set(FolderReference::PlainPathToken(albums.Count() + 1), path);

    if (const QString tokens = GetLocalText(AlbumTokensKey); !IsBlank(tokens)) {
        for (const QString& token : SplitList(tokens)) {
            if (!albums.Contains(token))
                albums.Set(token, std::nullopt);
        }
    }

    if (albums.IsEmpty()) {
        const auto library = StorageHelper::TryGetPicturesLibrary();
        albums.Set(DefaultFolderToken, library ? library->Path() : " ");
    }
    return albums;
}

void TargetSettings::SetSlideshowDirectories(const AlbumFolders& albums)
{
    Transaction transaction;
    QStringList paths;
    QStringList tokens;
    for (const auto& [token, path] : albums) {
        if (!path)
            tokens << token;
        else if (path->contains(Separator))
            tokens << TokenTable::Add(*path);
        else
            paths << *path;
    }
    SetValue(SettingsCopy::Local, AlbumPathsKey, paths.join(Separator), /*treatBlankAsEmpty*/ false);
    SetLocal(AlbumTokensKey, tokens.join(Separator));
    transaction.Commit();
}

QStringList TargetSettings::SlideshowDisabledDirectories() const
{
    return SplitList(GetLocalText(DisabledAlbumsKey));
}

void TargetSettings::SetSlideshowDisabledDirectories(const QStringList& identities)
{
    QStringList entries;
    for (const QString& identity : identities)
        entries << (identity.contains(Separator) ? TokenTable::Add(identity) : identity);
    SetValue(SettingsCopy::Local, DisabledAlbumsKey, entries.join(Separator),
             /*treatBlankAsEmpty*/ false);
}

AlbumFolders TargetSettings::SlideshowActiveDirectories() const
{
    const QStringList disabled = SlideshowDisabledDirectories();
    AlbumFolders active;
    for (const auto& [token, path] : SlideshowDirectories()) {
        if (!disabled.contains(FolderReference{token, path}.Identity()))
            active.Set(token, path);
    }
    return active;
}

QString TargetSettings::LastLocalPicture() const
{
    return GetLocalText(LastPictureKey);
}

void TargetSettings::SetLastLocalPicture(const QString& id)
{
    SetLocal(LastPictureKey, id);
}

QString TargetSettings::LastLocalFolder() const
{
    return GetLocalText(LastFolderKey);
}

void TargetSettings::SetLastLocalFolder(const QString& id)
{
    SetLocal(LastFolderKey, id);
}

PictureFitOption TargetSettings::PictureFitOption() const
{
    return Get(FitKey);
}

void TargetSettings::SetPictureFitOption(Data::PictureFitOption option)
{
    Set(FitKey, option);
}

QColor TargetSettings::FillColor() const
{
    return Get(FillColorKey);
}

void TargetSettings::SetFillColor(const QColor& color)
{
    Set(FillColorKey, color);
}

bool TargetSettings::HasOverlayDescription() const
{
    return Get(OverlayKey);
}

void TargetSettings::SetHasOverlayDescription(bool value)
{
    Set(OverlayKey, value);
}

PictureChangeTimingOption TargetSettings::ChangeTimeSelectedOption() const
{
    return Get(ChangeTimingKey);
}

void TargetSettings::SetChangeTimeSelectedOption(PictureChangeTimingOption option)
{
    Set(ChangeTimingKey, option);
}

std::chrono::milliseconds TargetSettings::CustomChangeTime() const
{
    return Get(ChangeTimeKey);
}

void TargetSettings::SetCustomChangeTime(std::chrono::milliseconds time)
{
    Set(ChangeTimeKey, time);
}

std::optional<QDateTime> TargetSettings::DelayUpdateExpireDate() const
{
    return Get(PauseEndKey);
}

void TargetSettings::SetDelayUpdateExpireDate(const std::optional<QDateTime>& end)
{
    SetLocal(PauseEndKey.Key, end);
    MarkDirty();
}

void TargetSettings::SelectStore(bool isRoamingEnabled)
{
    Switch(isRoamingEnabled, Table);
}

void TargetSettings::Report() const
{
    Properties properties{{"IsRoamingEnabled", ToText(IsRoamingEnabled())}};
    AddReported(properties, Table);
    Telemetry::TrackEvent("SetSettings." + ToText(m_target), properties);
}

} // namespace Orvinel::SolvaneApp::Data
