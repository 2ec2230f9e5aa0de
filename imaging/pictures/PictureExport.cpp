#include "core/Texts.h"
#include "core/storage/AlbumWalker.h"
#include "core/storage/StorageHelper.h"
#include "core/telemetry/Telemetry.h"
#include "imaging/PictureProviderSettingsHelper.h"
#include "imaging/pictures/PictureBase.h"
#include "platform/base/Async.h"

#include <QRegularExpression>

namespace Orvinel::SolvaneApp::Imaging {

using namespace Core;
using namespace Platform;

namespace {

/// The search for an earlier copy ends at this many free names.
constexpr int MaximumMisses = 3;

void ReportUnlessDiskFull(const std::exception& error, ExceptionCode code, const Properties& properties)
{
    if (AlbumWalker::IsWorthReporting(error))
        Telemetry::TrackException(error, code, properties);
    else
        Telemetry::HoldBack(error, code);
}

} // namespace

QCoro::Task<bool> PictureBase::ExportAsync(std::optional<File> file)
{
    const auto self = shared_from_this();
    const bool isPicked = file.has_value();
    if (!isPicked) {
        const auto folder = co_await PictureProviderSettingsHelper::GetAutoSaveImagesDirectoryAsync(PictureType());
        if (!folder) {
            TrackExportStatus("NoTargetAvailable");
            co_return false;
        }
        file = FindExportFile(*folder);
    }

    co_await RunOnPool([&] { RemoveAbandonedDrafts(file->Parent()); });

    bool isSaved = !isPicked && file->Size() > 0;
    if (!isSaved) {
        if (const auto cached = CachedFile(FileName()))
            isSaved = co_await ExportCopyAsync(*cached, *file, isPicked);
        else
            isSaved = co_await ExportDownloadAsync(*file);
    }
    if (isSaved)
        SaveExportInSettings(file->Url());
    TrackExportStatus(isSaved ? "Succeed" : "Failed");
    co_return isSaved;
}

QCoro::Task<bool> PictureBase::ExportCopyAsync(File cached, File target, bool isPicked)
{
    try {
        co_await RunOnPool([&] { CopyAtomically(cached, target); });
        co_return true;
    } catch (const std::exception& error) {
        ReportUnlessDiskFull(error, ExceptionCode::PIB003,
                             {{"Picture", cached.Path()},
                              {"File", isPicked ? target.Path() : QString()},
                              {"TargetFileName", isPicked ? QString() : target.Name()}});
        co_return false;
    }
}

QCoro::Task<bool> PictureBase::ExportDownloadAsync(File target)
{
    try {
        AtomicFile file(target);
        co_await DownloadAsync(file.Draft(), 2);
        co_await RunOnPool([&] { file.Commit(); });
        co_return true;
    } catch (const std::exception& error) {
        ReportUnlessDiskFull(error, ExceptionCode::PIB001, {{"File", target.Path()}});
        co_return false;
    }
}

File PictureBase::FindExportFile(const Folder& folder) const
{
    // An empty file is no copy, whoever left it.
    for (int number = 0; number < MaximumMisses; ++number) {
        File candidate = folder.FileNamed(number == 0 ? FileName() : WithMarker(FileName(), ToText(number)));
        if (candidate.Size() > 0)
            return candidate;
    }
    return folder.FileNamed(FileName());
}

QCoro::Task<bool> PictureBase::FindLocalFileCopyAsync()
{
    if (std::exchange(m_hasSearchedForCopy, true))
        co_return !m_localFilePath.isEmpty();

    const auto self = shared_from_this();
    const auto folder = co_await PictureProviderSettingsHelper::FindAutoSaveImagesDirectoryAsync(PictureType());
    if (!folder)
        co_return false;
    const File copy = FindExportFile(*folder);
    if (copy.Size() == 0)
        co_return false;
    SaveExportInSettings(copy.Url());
    co_return true;
}

void PictureBase::ClearExportInSettings()
{
    // A local picture's path is where it came from.
    if (PictureType() != Data::PictureType::Local)
        SaveExportInSettings({});
}

void PictureBase::SaveExportInSettings(const QUrl& copy)
{
    m_localFilePath = copy;
    UpdateStoredRecords([&](PictureBase& stored) {
        stored.m_localFilePath = copy;
        return stored.PictureUrl() == PictureUrl() && stored.FileName() == FileName();
    });
}

PictureMetadata PictureBase::GetExifMetadata() const
{
    if (IsBlank(m_description))
        return {};

    static const QRegularExpression TrailingCredit(R"((.*)\((.*)\)$)");
    const QRegularExpressionMatch match = TrailingCredit.match(m_description.trimmed());
    const QString caption = match.hasMatch() ? match.captured(1).trimmed() : m_description;
    const QString credit = match.captured(2).remove(u'©').trimmed();

    const Properties texts{
        {"System.ApplicationName", Texts::Get("ExportedByTheApp", Texts::Get("AppName"))},
        {"System.Title", caption},
        {"System.Subject", m_title.isEmpty() ? caption : m_title},
        {"System.Copyright", credit},
        {"System.Author", credit},
        {"System.Comment", m_descriptionLink.toString(QUrl::FullyEncoded)},
    };
    PictureMetadata metadata;
    for (const auto& [name, text] : texts) {
        if (!text.isEmpty())
            metadata.Set(name, text);
    }
    metadata.Set("System.DateAcquired", m_createDate);
    return metadata;
}

void PictureBase::TrackExportStatus(const QString& status) const
{
    Telemetry::TrackEvent("PictureExport", {{"PictureType", ToText(PictureType())}, {"Status", status}});
}

} // namespace Orvinel::SolvaneApp::Imaging
