#include "imaging/providers/LocalPictureProvider.h"

#include "core/Texts.h"
#include "core/UserMessages.h"
#include "core/storage/AlbumWalker.h"
#include "core/storage/StorageHelper.h"
#include "core/telemetry/Telemetry.h"
#include "core/threading/NamedLock.h"
#include "data/settings/Settings.h"
#include "imaging/PersonalizationHelper.h"
#include "imaging/pictures/LocalPicture.h"
#include "imaging/pictures/TargetPictures.h"

#include <QFileInfo>

namespace Orvinel::SolvaneApp::Imaging {

using namespace Core;
using namespace Data;

namespace {

/// After this a request goes on without the lock.
constexpr std::chrono::seconds LongestWait(120);
constexpr int AlbumAttempts = 5;

QStringList AcceptedExtensions()
{
    return {".png", ".jpg", ".jpeg", ".bmp", ".dib", ".jfif", ".jpe", ".gif", ".tif", ".tiff", ".wdp"};
}

/// What one file gave the cache.
struct CacheFill {
    std::shared_ptr<LocalPicture> Picture;
    /// What stopped it, when something did; the cloud's error goes to the caller instead.
    std::exception_ptr Failure;
    QString DesiredFileName;

    void Report() const
    {
        Inspect(Failure, [&](const std::exception& error) {
            const auto folder = OpenCacheFolder(PictureType::Local);
            Telemetry::TrackException(
                error, ExceptionCode::WSP001,
                {{"DestinationFolder", folder ? folder->Path() : QString()}, {"DesiredFileName", DesiredFileName}});
        });
    }
};

/// A file as it was when it failed. Both targets may show one album, and a run that changes both tries a broken file
/// once and says so once; a file that has changed since is tried again.
struct FailedFile {
    QString Path;
    qint64 Size = 0;
    QDateTime Modified;

    explicit FailedFile(const AlbumFile& file)
        : Path(file.Path())
        , Size(QFileInfo(file.Path()).size())
        , Modified(QFileInfo(file.Path()).lastModified())
    {
    }

    bool operator==(const FailedFile&) const = default;
};

QList<FailedFile>& FailedFiles()
{
    static QList<FailedFile> files;
    return files;
}

void MovePast(const AlbumFile& file, TargetSettings& settings)
{
    settings.SetLastLocalPicture(file.PlaceId());
    if (file.ParentFolder())
        settings.SetLastLocalFolder(file.ParentFolder()->PlaceId());
}

/// The file as a cached picture. Throws `UnreachableFileException` when its content is out of reach.
QCoro::Task<CacheFill> CacheAsync(AlbumFile file, PersonalizationTarget target)
{
    CacheFill fill;
    try {
        // Before the picture can fail, so that the album moves on past a broken file.
        MovePast(file, Settings::For(target));

        const auto picture = std::make_shared<LocalPicture>(file, Settings::GeneralSettings().DisplaySize(), target);
        fill.DesiredFileName = picture->FileName();
        if (co_await picture->InitializeLocalCacheAsync(file))
            fill.Picture = picture;
    } catch (const UnreachableFileException&) {
        throw;
    } catch (const std::exception&) {
        fill.Failure = std::current_exception();
    }
    co_return fill;
}

QCoro::Task<std::optional<AlbumFile>> NextFileAsync(const AlbumWalker& storage, const TargetSettings& settings)
{
    if (settings.Get(TargetRows::IsRandom)) {
        return storage.GetNextRandomFileAsync(settings.SlideshowActiveDirectories(), settings.LastLocalPicture(),
                                              AcceptedExtensions());
    }
    return storage.GetNextFileByOrderAsync(settings.SlideshowActiveDirectories(), settings.LastLocalFolder(),
                                           settings.LastLocalPicture(), AcceptedExtensions());
}

/// A broken file is tried once a request. The failure of the last file tried is reported, as the others were
/// followed by another chance.
QCoro::Task<std::shared_ptr<LocalPicture>> TakeFromAlbumsAsync(PersonalizationTarget target)
{
    TargetSettings& settings = Settings::For(target);
    AlbumWalker storage(settings.Get(TargetRows::IsRecursive));
    QStringList tried;
    CacheFill last;
    for (int attempt = 1; attempt <= AlbumAttempts; ++attempt) {
        const auto file = co_await NextFileAsync(storage, settings);
        if (!file) {
            // Not an error to report, but the slideshow's run fails, and must say why.
            if (tried.isEmpty())
                PrintError(Format("The albums of the {0} hold no picture.", PersonalizationHelper::NameOf(target)));
            break;
        }
        if (tried.contains(file->Path())) {
            // In order the album has come round again; a random pick may still find another file.
            if (!settings.Get(TargetRows::IsRandom))
                break;
            continue;
        }
        tried.append(file->Path());
        if (FailedFiles().contains(FailedFile(*file))) {
            MovePast(*file, settings);
            continue;
        }
        try {
            last = co_await CacheAsync(*file, target);
            if (last.Picture)
                co_return last.Picture;
            if (last.Failure)
                FailedFiles().append(FailedFile(*file));
        } catch (const UnreachableFileException&) {
            last = {};
            storage.SetSkipsIncompleteFiles(true);
        }
    }
    last.Report();
    co_return {};
}

QCoro::Task<std::shared_ptr<LocalPicture>> TakeFromUserAsync(PersonalizationTarget target)
{
    std::optional<Platform::File> file;
    QString problem;
    try {
        file = co_await StorageHelper::OpenFileAsync(AcceptedExtensions());
    } catch (const std::exception&) {
        problem = Texts::GetError("ErrorOccurred");
    }

    try {
        if (file) {
            const CacheFill fill = co_await CacheAsync(AlbumFile(*file), target);
            if (fill.Picture)
                co_return fill.Picture;
            fill.Report();
            problem = Texts::GetError("UnusablePhoto");
        }
    } catch (const UnreachableFileException&) {
        problem = Texts::GetError("CloudFileProviderDisabled");
    }
    if (!problem.isEmpty())
        co_await UserMessages::ShowMessageAsync({}, problem);
    co_return {};
}

} // namespace

LocalPictureProvider::LocalPictureProvider(PersonalizationTarget target)
    : m_target(target)
{
}

QCoro::Task<std::shared_ptr<Picture>> LocalPictureProvider::GetPictureAsync(PictureProviderDirection direction,
                                                                            bool force, NetworkConstraint)
{
    if (m_target == PersonalizationTarget::None)
        throw Unsupported(Format("Unsupported target {0}", m_target));

    const auto self = shared_from_this();
    NamedLock lock("img-local-provider");
    co_await lock.AcquireAsync(LongestWait);
    try {
        if (direction == PictureProviderDirection::Previous)
            throw Unsupported(Format("Direction [{0}] is not supported!", direction));
        const auto picture = co_await (direction == PictureProviderDirection::Next ? TakeFromAlbumsAsync(m_target)
                                                                                   : TakeFromUserAsync(m_target));
        if (!picture)
            co_return {};

        TargetSettings& settings = Settings::For(m_target);
        const bool hadPicture = settings.CurrentLocalPictureRecord().has_value();
        settings.SetCurrentLocalImage(picture);
        if (hadPicture)
            co_await CleanCacheAsync(PictureType());
        co_return picture;
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::LRP001,
                                  {{"Direction", ToText(direction)}, {"Force", ToText(force)}});
        co_return {};
    }
}

QCoro::Task<> LocalPictureProvider::UpdateLocalCacheAsync(QSize displaySize)
{
    for (const PersonalizationTarget target : BothTargets) {
        const auto picture = std::dynamic_pointer_cast<LocalPicture>(Settings::For(target).CurrentLocalImage());
        if (!picture || picture->OptimalPictureSize() == displaySize)
            continue;
        picture->SetOptimalPictureSize(displaySize);
        co_await PersonalizationHelper::UsePictureAsAsync(target, picture,
                                                          {.force = true, .throwByDisplaySizeChange = true});
    }
}

QCoro::Task<bool> LocalPictureProvider::CheckAvailabilityAsync()
{
    throw Unsupported("Not supported for the local picture provider.");
}

} // namespace Orvinel::SolvaneApp::Imaging
