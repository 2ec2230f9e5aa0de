/*
 * Stores what is kept about one target, the desktop background or the lock screen. The simple
 * preferences are handled by the base class from the rows of TargetRows, so the code here deals
 * with pictures, album lists and the report. Pictures are stored as records and rebuilt by
 * PictureFactory when read. Albums are split over two stored texts, one of plain paths and one of
 * tokens, which SlideshowDirectories merges and SetSlideshowDirectories separates again.
 * SlideshowActiveDirectories then takes out the albums that the user disabled.
 */
#include "data/settings/TargetSettings.h"

#include "core/storage/StorageHelper.h"
#include "core/telemetry/Telemetry.h"
#include "data/StoredForms.h"
#include "data/pictures/PictureFactory.h"
#include "platform/base/Text.h"
#include "platform/settings/Transaction.h"
#include "platform/storage/TokenTable.h"

namespace Orvinel::SolvaneApp::Data {

using namespace Core;
using namespace Platform;

namespace {

constexpr char LocalPictureKey[] = "CurrentLocalImage";
constexpr char AlbumPathsKey[] = "SlideshowDirectories";
constexpr char AlbumTokensKey[] = "SlideshowTokenDirectories";
constexpr char DisabledAlbumsKey[] = "SlideshowDisabledDirectories";
constexpr char LastPictureKey[] = "LastLocalPicture";
constexpr char LastFolderKey[] = "LastLocalFolder";

/// Joins the entries of a stored list. A folder with one in its path is listed by its token instead.
constexpr char Separator = ';';

// The empty text needs its own case because split would turn it into a list with one empty entry,
// which would then count as an album.
QStringList SplitList(const QString& text)
{
    return text.isEmpty() ? QStringList() : text.split(Separator);
}

} // namespace

QColor TargetRows::DecodeOpaque(const SettingValue& stored)
{
    return StoredForms::GetColorFromHexString(stored.ToString(), /*withAlpha*/ false);
}

TargetSettings::TargetSettings(PersonalizationTarget target)
    : PreferenceGroup(ToText(target) + "Settings", TargetRows::Table)
    , m_target(target)
{
}

std::shared_ptr<Picture> TargetSettings::CurrentImage() const
{
    const auto record = CurrentPictureRecord();
    return record ? PictureFactory::Load(*record) : nullptr;
}

void TargetSettings::SetCurrentImage(const std::shared_ptr<Picture>& picture)
{
    SetPicture(CurrentPictureKey, picture, m_target);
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
    return GetLocal<SettingRecord>(CurrentPictureKey);
}

void TargetSettings::SetCurrentPictureRecord(const std::optional<SettingRecord>& record)
{
    // Goes past SetPicture, which is the place where the event is raised.
    SetLocal(CurrentPictureKey, record);
}

std::optional<SettingRecord> TargetSettings::CurrentLocalPictureRecord() const
{
    return GetLocal<SettingRecord>(LocalPictureKey);
}

void TargetSettings::SetCurrentLocalPictureRecord(const std::optional<SettingRecord>& record)
{
    SetLocal(LocalPictureKey, record);
}

AlbumFolders TargetSettings::SlideshowDirectories() const
{
    AlbumFolders albums;
    // Plain paths get their tokens from their position, counted from 1: "C:/A;C:/B" yields
    // PlainPathToken(1) for C:/A and PlainPathToken(2) for C:/B. If C:/A is removed and the list
    // saved, C:/B is number 1 at the next read.
    for (const QString& path : SplitList(GetLocalText(AlbumPathsKey)))
        albums.Set(FolderReference::PlainPathToken(albums.Count() + 1), path);

    if (const QString tokens = GetLocalText(AlbumTokensKey); !IsBlank(tokens)) {
        for (const QString& token : SplitList(tokens)) {
            // A token that is already listed keeps its entry. A new one is added without a path,
            // which marks it as a folder known by token alone.
            if (!albums.Contains(token))
                albums.Set(token, std::nullopt);
        }
    }

    if (albums.IsEmpty()) {
        const auto library = StorageHelper::TryGetPicturesFolder();
        // The result has at least one entry. When the Pictures folder can't be had, its path is a
        // single space, so the entry still has a path and isn't taken for a token-only one.
        albums.Set(DefaultFolderToken, library ? library->Path() : " ");
    }
    return albums;
}

void TargetSettings::SetSlideshowDirectories(const AlbumFolders& albums)
{
    // Both lists change in one transaction, since together they make up a single set of albums.
    Transaction transaction;
    QStringList paths;
    QStringList tokens;
    // An entry without a path is saved by its token, and one with a path by the path, whose own
    // token is dropped. For example, C:/A goes to the paths, while "C:/B;C" would be cut in two
    // when read back, so it is added to the token table and goes to the tokens.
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

// Albums are compared by identity rather than by token, as the tokens of plain paths shift with
// their position. The result is empty when every album is disabled; the Pictures folder isn't put
// in again at this point.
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

void TargetSettings::Report() const
{
    Properties properties = RoamingProperties();
    AddReported(properties, TargetRows::Table);
    Telemetry::TrackEvent("SetSettings." + ToText(m_target), properties);
}

} // namespace Orvinel::SolvaneApp::Data
