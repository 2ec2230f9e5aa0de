/*
 * Holds the settings of one target, the desktop background or the lock screen, behind a getter and
 * a setter for each value. Simple preferences are described by rows that give the key, the default
 * and, where needed, a decoder, and the accessors pass the matching row to Get or Set. The same
 * rows, gathered in one table, drive the roaming switch and the telemetry report. Pictures, album
 * lists and the ids shown last aren't in that table: they are written to the local copy under
 * their own keys, so a roaming switch doesn't move them.
 */
#include "data/settings/TargetSettingsContainer.h"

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
const Preference<TimeSpan> ChangeTimeKey{.Key = "CustomChangeTime", .Default = std::chrono::hours(7), .Roams = false};

// std::tie keeps references, not copies, so the rows have to live as long as the table does. A row
// that isn't listed here still works in its getter and setter but takes no part in the switch or
// the report.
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

// Without the check, an empty text would split into one empty entry instead of none. Empty entries
// between two separators are kept: "a;;b" gives three.
QStringList SplitList(const QString& text)
{
    return text.isEmpty() ? QStringList() : text.split(Separator);
}

} // namespace

// The text of the target becomes part of the container's name, under which both copies are looked
// up. If that text changed, values stored earlier would no longer be found.
TargetSettingsContainer::TargetSettingsContainer(PersonalizationTarget target)
    : SettingsContainerBase(ToText(target) + "Settings")
    , m_target(target)
{
}

PictureSourceOption TargetSettingsContainer::SelectedOption() const
{
    return Get(SourceKey);
}

void TargetSettingsContainer::SetSelectedOption(PictureSourceOption option)
{
    Set(SourceKey, option);
}

std::shared_ptr<Picture> TargetSettingsContainer::CurrentImage() const
{
    const auto record = CurrentImageCompositeValue();
    return record ? PictureFactory::Load(*record) : nullptr;
}

void TargetSettingsContainer::SetCurrentImage(const std::shared_ptr<Picture>& picture)
{
    // Passing null stores an empty value, after which CurrentImage returns null. The event is
    // raised in that case too, with a null picture.
    SetPicture(PictureKey, picture, m_target);
}

std::shared_ptr<Picture> TargetSettingsContainer::CurrentLocalImage() const
{
    const auto record = CurrentLocalImageCompositeValue();
    // The type Local is passed along with the record here, whereas CurrentImage hands over the
    // record alone.
    return record ? PictureFactory::Load(*record, PictureType::Local) : nullptr;
}

void TargetSettingsContainer::SetCurrentLocalImage(const std::shared_ptr<Picture>& picture)
{
    SetPicture(LocalPictureKey, picture, m_target);
}

std::optional<SettingRecord> TargetSettingsContainer::CurrentImageCompositeValue() const
{
    return GetLocal<SettingRecord>(PictureKey);
}

void TargetSettingsContainer::SetCurrentImageCompositeValue(const std::optional<SettingRecord>& record)
{
    // Writes the record as it is, without SetPicture, so no PictureChanging event follows. Code
    // that shows the picture isn't told of the change by this call.
    SetLocal(PictureKey, record);
}

std::optional<SettingRecord> TargetSettingsContainer::CurrentLocalImageCompositeValue() const
{
    return GetLocal<SettingRecord>(LocalPictureKey);
}

void TargetSettingsContainer::SetCurrentLocalImageCompositeValue(const std::optional<SettingRecord>& record)
{
    SetLocal(LocalPictureKey, record);
}

SlideshowTimingOption TargetSettingsContainer::SlideshowTimingOption() const
{
    return Get(TimingKey);
}

// The enum has to be written with Data:: because inside the class its plain name means the getter
// SlideshowTimingOption.
void TargetSettingsContainer::SetSlideshowTimingOption(Data::SlideshowTimingOption option)
{
    Set(TimingKey, option);
}

bool TargetSettingsContainer::IsRandomSlideshow() const
{
    return Get(RandomKey);
}

void TargetSettingsContainer::SetIsRandomSlideshow(bool value)
{
    Set(RandomKey, value);
}

bool TargetSettingsContainer::IsRecursiveSlideshow() const
{
    return Get(RecursiveKey);
}

void TargetSettingsContainer::SetIsRecursiveSlideshow(bool value)
{
    Set(RecursiveKey, value);
}

AlbumFolders TargetSettingsContainer::SlideshowDirectories() const
{
    AlbumFolders albums;
    // The count grows with each album added, so the first path gets PlainPathToken(1), the second
    // PlainPathToken(2) and so on. These tokens aren't stored; they are worked out anew at each
    // read and change when an earlier path goes away.
    for (const QString& path : SplitList(GetLocalText(AlbumPathsKey)))
        albums.Set(FolderReference::PlainPathToken(albums.Count() + 1), path);

    if (const QString tokens = GetLocalText(AlbumTokensKey); !IsBlank(tokens)) {
        for (const QString& token : SplitList(tokens)) {
            // Set isn't reached for a token that is already present, so an entry that has a path
            // can't lose it to an empty one.
            if (!albums.Contains(token))
                albums.Set(token, std::nullopt);
        }
    }

    // Reached when both stored lists are empty, as before the user has chosen an album. Callers
    // therefore get at least one entry, but its path is a single space when the Pictures library
    // isn't available.
    if (albums.IsEmpty()) {
        const auto library = StorageHelper::TryGetPicturesLibrary();
        albums.Set(DefaultFolderToken, library ? library->Path() : " ");
    }
    return albums;
}

void TargetSettingsContainer::SetSlideshowDirectories(const AlbumFolders& albums)
{
    // An album can move from one list to the other, so the two are written together. The lists are
    // gathered inside the transaction as well, because TokenTable::Add may be called on the way.
    Transaction transaction;
    QStringList paths;
    QStringList tokens;
    // Three cases: no path, so the token is stored; a path with a separator, so a token made for
    // it is stored; any other path, stored as text. With C:/A, "C:/B;C" and a token T that has no
    // path, the paths are "C:/A" and the tokens are the new one and T.
    for (const auto& [token, path] : albums) {
        if (!path)
            tokens << token;
        else if (path->contains(Separator))
            tokens << TokenTable::Add(*path);
        else
            paths << *path;
    }
    // Trimming is off for paths, since spaces can belong to a path and the default entry may
    // consist of nothing but one.
    SetValue(SettingsCopy::Local, AlbumPathsKey, paths.join(Separator), /*treatBlankAsEmpty*/ false);
    SetLocal(AlbumTokensKey, tokens.join(Separator));
    transaction.Commit();
}

QStringList TargetSettingsContainer::SlideshowDisabledDirectories() const
{
    return SplitList(GetLocalText(DisabledAlbumsKey));
}

void TargetSettingsContainer::SetSlideshowDisabledDirectories(const QStringList& identities)
{
    QStringList entries;
    // An identity may be a path, so it gets the same treatment as an album's path: one that
    // contains the separator is replaced by a token, or SplitList would break it into pieces.
    for (const QString& identity : identities)
        entries << (identity.contains(Separator) ? TokenTable::Add(identity) : identity);
    SetValue(SettingsCopy::Local, DisabledAlbumsKey, entries.join(Separator),
             /*treatBlankAsEmpty*/ false);
}

// Filters the merged list, so the default album can be disabled like any other. It keeps the
// tokens that SlideshowDirectories gave out, even when albums before them are left out. With all
// of them disabled, the result is empty.
AlbumFolders TargetSettingsContainer::SlideshowActiveDirectories() const
{
    const QStringList disabled = SlideshowDisabledDirectories();
    AlbumFolders active;
    for (const auto& [token, path] : SlideshowDirectories()) {
        if (!disabled.contains(FolderReference{token, path}.Identity()))
            active.Set(token, path);
    }
    return active;
}

QString TargetSettingsContainer::LastLocalPicture() const
{
    return GetLocalText(LastPictureKey);
}

void TargetSettingsContainer::SetLastLocalPicture(const QString& id)
{
    SetLocal(LastPictureKey, id);
}

QString TargetSettingsContainer::LastLocalFolder() const
{
    return GetLocalText(LastFolderKey);
}

void TargetSettingsContainer::SetLastLocalFolder(const QString& id)
{
    SetLocal(LastFolderKey, id);
}

PictureFitOption TargetSettingsContainer::PictureFitOption() const
{
    return Get(FitKey);
}

// Qualified for the same reason as the timing option: the getter hides the enum's name.
void TargetSettingsContainer::SetPictureFitOption(Data::PictureFitOption option)
{
    Set(FitKey, option);
}

QColor TargetSettingsContainer::FillColor() const
{
    return Get(FillColorKey);
}

void TargetSettingsContainer::SetFillColor(const QColor& color)
{
    Set(FillColorKey, color);
}

bool TargetSettingsContainer::HasOverlayDescription() const
{
    return Get(OverlayKey);
}

void TargetSettingsContainer::SetHasOverlayDescription(bool value)
{
    Set(OverlayKey, value);
}

PictureChangeTimingOption TargetSettingsContainer::ChangeTimeSelectedOption() const
{
    return Get(ChangeTimingKey);
}

void TargetSettingsContainer::SetChangeTimeSelectedOption(PictureChangeTimingOption option)
{
    Set(ChangeTimingKey, option);
}

TimeSpan TargetSettingsContainer::CustomChangeTime() const
{
    return Get(ChangeTimeKey);
}

void TargetSettingsContainer::SetCustomChangeTime(TimeSpan time)
{
    Set(ChangeTimeKey, time);
}

std::optional<QDateTime> TargetSettingsContainer::DelayUpdateExpireDate() const
{
    return Get(PauseEndKey);
}

void TargetSettingsContainer::SetDelayUpdateExpireDate(const std::optional<QDateTime>& end)
{
    // The end of the pause belongs to the device, so it goes to the local copy whichever copy is
    // chosen. Since this doesn't pass through Set, the group is marked dirty by hand; otherwise
    // SendTelemetryData could return without reporting the change.
    SetLocal(PauseEndKey.Key, end);
    MarkDirty();
}

// Takes the table so that the rows decide what moves. The two change time rows have Roams set to
// false and remain in the copy they were written to.
void TargetSettingsContainer::SelectStore(bool isRoamingEnabled)
{
    Switch(isRoamingEnabled, Table);
}

void TargetSettingsContainer::Report() const
{
    // The roaming state isn't a row of the table, so it is added by hand, ahead of the rows.
    // Reading it can store the default when no state has been saved yet.
    Properties properties{{"IsRoamingEnabled", ToText(IsRoamingEnabled())}};
    AddReported(properties, Table);
    Telemetry::TrackEvent("SetSettings." + ToText(m_target), properties);
}

} // namespace Orvinel::SolvaneApp::Data
