/*
 * Brings stored picture records from one layout to the next. A change is a function that edits one
 * record; ChangeCurrentPicture applies it to the record under the new key and to the one under the
 * old key. The changes build on each other: RenamePictureUrl supplies the address that
 * AddLandscapeUrl copies, AddPictureIds reads both addresses, and AddNativeSize needs the size
 * that AddOptimalSize adds. The remaining functions pick the groups to change, or also mark
 * Windows Spotlight pictures as used.
 */
#include "data/migration/steps/PictureRecords.h"

#include "core/Extensions.h"
#include "data/migration/steps/Preferences.h"
#include "data/pictures/PictureRecordKeys.h"
#include "data/pictures/WinSpotlightUsedPictures.h"
#include "data/settings/Settings.h"
#include "platform/base/Text.h"

#include <QRegularExpression>

namespace Orvinel::SolvaneApp::Data {

using namespace Platform;
using Core::Extensions::AddOrUpdate;

namespace {

// A key that holds no record is left alone. The record is stored only after the change returns, so
// a change that throws never gets to the write.
void ChangeRecord(const SettingsSection& section, const QString& key, const RecordChange& change)
{
    if (auto record = section.Get(key).TryAs<SettingRecord>()) {
        change(*record);
        section.Set(key, *record);
    }
}

void Copy(SettingRecord& record, const QString& from, const QString& to)
{
    if (record.Contains(from))
        AddOrUpdate(record, to, record.Get(from));
}

// Where the old name is absent, the new one keeps its value, so a repeated run does no harm. The
// two names must differ, or the removal would take the value just copied.
void Rename(SettingRecord& record, const QString& from, const QString& to)
{
    Copy(record, from, to);
    record.Remove(from);
}

// A record without a type matches no type, and its value is not read.
bool IsOfType(const SettingRecord& record, PictureType type)
{
    return record.Contains(PictureRecordKeys::Type)
        && record.Get(PictureRecordKeys::Type).As<int32_t>() == static_cast<int32_t>(type);
}

/// Windows Spotlight has each picture in two sizes.
QSize SpotlightSizeFor(QSize size)
{
    // A square size counts as upright: 1000 x 1000 gives 1080 x 1920, while 2560 x 1440 gives 1920
    // x 1080.
    return size.width() > size.height() ? QSize(1920, 1080) : QSize(1080, 1920);
}

/// What lies between the host and the last "/".
std::optional<QString> FoldersOf(const QString& address)
{
    // The group is greedy, so it runs to the last slash: after the host, "a/b/c.jpg" gives "a/b".
    // A lone "c.jpg" has no second slash and gives nothing, and neither does an address that is
    // not https.
    static const QRegularExpression Folders("https://.[^/]*/(.*)/.*");
    const QRegularExpressionMatch match = Folders.match(address);
    return match.hasMatch() ? std::optional(match.captured(1)) : std::nullopt;
}

/// As version 21 named pictures, whatever the pictures themselves do today.
QString GetPictureIdentifier(const QString& text)
{
    const QUrl address(text);
    if (!address.isValid() || address.isRelative())
        throw FormatError(Format("'{0}' is not an absolute address.", text));
    // A single folder is itself the identifier, while deeper paths use the file name: "a/c.jpg"
    // gives "a", "a/b/c.jpg" gives "c.jpg". Without a folder the result is "1".
    const QString folders = FoldersOf(address.toString()).value_or("1");
    return folders.contains('/') ? address.fileName() : folders;
}

bool HasPictureIds(const SettingRecord& record)
{
    return !IsBlank(record.Get(PictureRecordKeys::PictureIds).ToString());
}

// The default picture comes first, then the landscape one. Either address can raise a FormatError.
// Where AddLandscapeUrl has copied the address, the same identifier appears twice.
QStringList PictureIdsOf(const SettingRecord& record)
{
    return {GetPictureIdentifier(record.Get(PictureRecordKeys::DefaultPictureUrl).As<QString>()),
            GetPictureIdentifier(record.Get(PictureRecordKeys::DefaultLandscapePictureUrl).As<QString>())};
}

} // namespace

void ChangeCurrentPicture(const PreferenceGroup& group, const RecordChange& change)
{
    ChangeRecord(group.LocalSection(), PictureKey, change);

    // A record that is yet to move to the new key must keep up too, or it could not be read when it gets there.
    const bool isBing = &group == &Settings::BingSettings();
    // Bing is recognised by the address of its settings object, so callers must pass that object
    // itself and not a copy. Its old key is looked up in the copy in use, that of the other groups
    // in the local section.
    ChangeRecord(isBing ? CopyInUse(group) : group.LocalSection(), OldPictureKey, change);
}

// The type is checked each time the returned change runs, on the record at hand; a record without
// a type stays as it is.
RecordChange IfSpotlight(RecordChange change)
{
    return [change = std::move(change)](SettingRecord& record) {
        if (IsOfType(record, PictureType::WindowsSpotlight))
            change(record);
    };
}

void RenamePictureUrl(SettingRecord& record)
{
    Rename(record, PictureRecordKeys::PictureUrl, PictureRecordKeys::DefaultPictureUrl);
    record.Remove(PictureRecordKeys::PicturePreviewUrl);
}

void AddOptimalSize(SettingRecord& record)
{
    Copy(record, PictureRecordKeys::PictureSize, PictureRecordKeys::OptimalPictureSize);
}

// The type is set whatever it was before, so this is only for records known to hold a Bing
// picture.
void RenameCopyrightAndMarkAsBing(SettingRecord& record)
{
    Rename(record, "Copyright", "Description");
    record.Set(PictureRecordKeys::Type, static_cast<int32_t>(PictureType::Bing));
}

void AddNativeSize(SettingRecord& record)
{
    if (record.Contains(PictureRecordKeys::OptimalPictureSize))
        record.Set(PictureRecordKeys::NativePictureSize,
                   SpotlightSizeFor(record.Get(PictureRecordKeys::OptimalPictureSize).As<QSize>()));
}

void AddLandscapeUrl(SettingRecord& record)
{
    Copy(record, PictureRecordKeys::DefaultPictureUrl, PictureRecordKeys::DefaultLandscapePictureUrl);
}

// Identifiers that are already there are kept. Otherwise both addresses must be in the record by
// now.
void AddPictureIds(SettingRecord& record)
{
    if (!HasPictureIds(record))
        record.Set(PictureRecordKeys::PictureIds, PictureIdsOf(record).join(';'));
}

void AddMissingSizes(SettingRecord& record)
{
    for (const char* key : {PictureRecordKeys::NativePictureSize, PictureRecordKeys::PictureSize}) {
        // Only a missing size is filled in. It follows the orientation of the size in the Windows
        // Spotlight settings, not that of any size in the record.
        if (record.Get(key).IsNull())
            record.Set(key, SpotlightSizeFor(Settings::WinSpotlightSettings().OptimalPictureSize()));
    }
}

QCoro::Task<> AddPictureIdsAndMarkAsUsedAsync()
{
    const auto& spotlight = Settings::WinSpotlightSettings();
    const auto record = spotlight.CurrentPictureRecord();
    // A record that already has identifiers is skipped altogether: they are not marked as used
    // here either.
    if (!record || HasPictureIds(*record))
        co_return;
    ChangeCurrentPicture(spotlight, AddPictureIds);
    co_await WinSpotlightUsedPictures::Create()->AddUsedPicturesAsync(PictureIdsOf(*record));
}

QCoro::Task<> MarkPictureFolderAsUsedAsync()
{
    const auto record = Settings::WinSpotlightSettings().CurrentPictureRecord();
    if (!record || !IsOfType(*record, PictureType::WindowsSpotlight))
        co_return;
    // The whole folder path is marked, not the result of GetPictureIdentifier: for "a/b/c.jpg"
    // that is "a/b". An address without folders marks nothing.
    if (const auto folders = FoldersOf(record->Get(PictureRecordKeys::DefaultPictureUrl).ToString()))
        co_await WinSpotlightUsedPictures::Create()->AddUsedPicturesAsync({*folders});
}

void SizeLocalPictureToDisplay(const PreferenceGroup& target)
{
    ChangeRecord(target.LocalSection(), LocalPictureKey, [](SettingRecord& record) {
        if (IsOfType(record, PictureType::Local))
            record.Set(PictureRecordKeys::OptimalPictureSize, Settings::GeneralSettings().DisplaySize());
    });
}

void RenameCopyrightLinks()
{
    const auto rename = [](SettingRecord& record) { Rename(record, "CopyrightLink", "DescriptionLink"); };
    for (const auto target : {PersonalizationTarget::Background, PersonalizationTarget::Lockscreen})
        ChangeCurrentPicture(Settings::For(target), rename);
    for (const auto source : {PictureType::Bing, PictureType::WindowsSpotlight})
        ChangeCurrentPicture(Settings::For(source), rename);
}

void RenameTargetPictureKeys()
{
    // Once this has run, the second pass of ChangeCurrentPicture finds no old record for the
    // targets.
    for (const auto target : {PersonalizationTarget::Background, PersonalizationTarget::Lockscreen})
        RenameKey(Settings::For(target).LocalSection(), OldPictureKey, PictureKey);
}

} // namespace Orvinel::SolvaneApp::Data
