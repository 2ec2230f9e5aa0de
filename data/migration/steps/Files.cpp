#include "data/migration/steps/Files.h"

#include "core/storage/StorageHelper.h"
#include "data/migration/PendingFileChanges.h"
#include "data/pictures/AlbumPicture.h"
#include "data/pictures/PictureFactory.h"
#include "data/pictures/PictureProvider.h"
#include "data/settings/Settings.h"
#include "platform/base/Async.h"
#include "platform/storage/XdgFolders.h"

namespace Orvinel::SolvaneApp::Data {

using namespace Core;
using namespace Platform;
using enum PersonalizationTarget;

// Frozen: the sections, folders and files that these steps name are those of the version that each step is for;
// never follow a rename.
namespace {

// The names under which an older version kept the pictures that the user had chosen for each target.
constexpr char CustomBackgroundPrefix[] = "custom-wallpaper.";
constexpr char CustomLockScreenPrefix[] = "custom-lockscreen.";

/// Whether the cache now holds a copy of the file. Its renderings may be missing; they can be made later.
QCoro::Task<bool> TryCacheAsync(std::shared_ptr<Picture> picture, File file)
{
    try {
        co_await dynamic_cast<AlbumPicture&>(*picture).InitializeLocalCacheAsync(AlbumFile(file));
    } catch (const std::exception& error) {
        PrintFailure(error);
    }
    co_return File(picture->PictureUrl().toLocalFile()).Size() > 0;
}

QCoro::Task<> AdoptCustomPictureAsync(PersonalizationTarget target, QString prefix)
{
    const auto files = co_await RunOnPool([] { return XdgFolders::Local().Files(); });
    const auto file = std::ranges::find_if(
        files, [&](const File& candidate) { return candidate.Name().startsWith(prefix, Qt::CaseInsensitive); });
    if (file == files.end())
        co_return;

    const auto picture = PictureFactory::CreateLocalPicture(*file, Settings::GeneralSettings().DisplaySize(), target);
    if (co_await TryCacheAsync(picture, *file)) {
        Settings::For(target).SetCurrentLocalImage(picture);
        PendingFileChanges::Delete(*file);
    }
}

/// The picture of a record, or none where the record names files that it may not: such a record is forgotten
/// after the migration, and must not stop it.
template <typename Read>
std::shared_ptr<Picture> Readable(Read read)
{
    try {
        return read();
    } catch (const FormatError& error) {
        PrintFailure(error);
        return nullptr;
    }
}

} // namespace

QCoro::Task<> RemoveOldAnalyticsAsync()
{
    SettingsSection::Local().Section("AppInsight").Delete();
    if (const auto folder = co_await StorageHelper::TryGetFolderAsync(XdgFolders::Local(), "ApplicationInsights"))
        co_await StorageHelper::TryDeleteItemAsync(*folder);
}

QCoro::Task<> RemoveFeedbackFolderAsync()
{
    if (const Folder folder = XdgFolders::Local().FolderNamed("Feedback"); folder.Exists())
        co_await RunOnPool([&] { folder.Delete(); });
}

QCoro::Task<> RepairDoubledDotsAsync()
{
    const auto folder = co_await StorageHelper::TryGetFolderAsync(
        XdgFolders::Local(), GeneralSettings::WinSpotlightPicturesRootDirectoryPath());
    if (!folder)
        co_return;

    const QStringList types{".png", ".jpg", ".jpeg"};
    const auto files = co_await RunOnPool([&] { return folder->Files(); });
    for (const File& file : files) {
        if (!file.Name().contains("..") || !types.contains(file.FileType(), Qt::CaseInsensitive))
            continue;
        const File repaired = folder->FileNamed(file.Name().replace("..", "."));
        // Where two dots are left, a second run would take away another.
        if (repaired.Name().contains("..") && !repaired.Exists())
            PendingFileChanges::Rename(file, repaired.Name());
        else
            MoveFile(file, repaired, IfExists::Fail);
    }
}

QCoro::Task<> AdoptCustomPicturesAsync()
{
    co_await AdoptCustomPictureAsync(Background, CustomBackgroundPrefix);
    co_await AdoptCustomPictureAsync(Lockscreen, CustomLockScreenPrefix);
}

QCoro::Task<> RebuildDailyCachesAsync()
{
    for (const auto source : {PictureType::Bing, PictureType::WindowsSpotlight}) {
        if (const auto picture = Readable([&] { return Settings::For(source).CurrentImage(); }))
            co_await picture->UpdateCacheIfNeededAsync({.force = true, .refetch = true});
    }
}

QCoro::Task<> CompleteTargetCachesAsync()
{
    for (const auto target : {Background, Lockscreen}) {
        if (const auto picture = Readable([&] { return Settings::For(target).CurrentImage(); }))
            co_await picture->UpdateCacheIfNeededAsync();
        if (const auto picture = Readable([&] { return Settings::For(target).CurrentLocalImage(); }))
            co_await picture->UpdateCacheIfNeededAsync();
    }
}

QCoro::Task<> RenderBorderedPicturesAgainAsync()
{
    for (const auto target : {Background, Lockscreen}) {
        const PictureFitOption fit = Settings::For(target).Get(TargetRows::Fit);
        // The fits whose borders the older version drew into the file, frozen: not read from the fit traits.
        if (fit != PictureFitOption::Center && fit != PictureFitOption::Fit)
            continue;
        if (const auto picture = Readable([&] { return Settings::For(target).CurrentImage(); })) {
            // The file of an earlier version may have its borders drawn in.
            co_await picture->UpdateCacheIfNeededAsync({.force = true, .refetch = true});
            co_await picture->Provider()->UsePictureAsAsync(target, picture->PictureType());
        }
    }
}

} // namespace Orvinel::SolvaneApp::Data
