#include "core/storage/StorageHelper.h"

#include "core/telemetry/Telemetry.h"
#include "platform/base/Async.h"
#include "platform/base/Text.h"
#include "platform/shell/FileManager.h"
#include "platform/storage/TokenTable.h"
#include "platform/storage/XdgFolders.h"

namespace Orvinel::SolvaneApp::Core {

using namespace Platform;

namespace {

constexpr char NameFiltersKey[] = "FileTypeChoices"; // a report key, named as reports always had it

template <typename Item>
QCoro::Task<std::optional<Item>> IfExistsAsync(Item item)
{
    co_return co_await RunOnPool([&] { return item.Exists() ? std::optional(item) : std::nullopt; });
}

/// The folder if it can be opened. One that is missing or barred is no surprise; any other failure is reported.
QCoro::Task<std::optional<Folder>> TryOpenFolderAsync(QString path, ExceptionCode code, Properties properties)
{
    const Folder folder(path);
    try {
        co_await RunOnPool([&] { folder.CheckReadable(); });
        co_return folder;
    } catch (const FileSystemException& error) {
        if (!error.IsNotFound() && !error.IsAccessDenied())
            Telemetry::TrackException(error, code, properties);
        co_return std::nullopt;
    }
}

Properties DescribeCreation(const QString& parentKey, const std::optional<Folder>& parent, const QString& name)
{
    return {{parentKey, parent ? parent->Path() : QString()}, {"DesiredName", name}};
}

Properties Describe(const PictureMetadata& metadata, Properties properties = {})
{
    for (const auto& [key, value] : metadata)
        properties.Set(key, value.ToString());
    return properties;
}

/// The picture with the usable entries of the metadata, or none after a report.
QCoro::Task<std::optional<QByteArray>> WriteImageMetadataAsync(QByteArray picture, QString fileType,
                                                               PictureMetadata metadata)
{
    PictureMetadata usable;
    for (const auto& [key, value] : metadata) {
        if (!IsBlank(key) && !value.IsNull())
            usable.Set(key, value);
    }

    try {
        co_return co_await RunOnPool([&] { return WithPictureMetadata(picture, usable); });
    } catch (const FormatError&) {
        throw;
    } catch (const std::exception& error) {
        const bool isUnsupported = dynamic_cast<const Unsupported*>(&error) != nullptr;
        Telemetry::TrackException(error, isUnsupported ? ExceptionCode::SRH013 : ExceptionCode::SRH014,
                                  Describe(metadata, {{"Encoder.FileExtensions", fileType}}));
        co_return std::nullopt;
    }
}

} // namespace

QCoro::Task<std::optional<Folder>> StorageHelper::TryGetFolderAsync(std::optional<Folder> folder, QString name)
{
    if (!folder || IsBlank(name) || !IsPlainName(name))
        co_return std::nullopt;
    co_return co_await IfExistsAsync(folder->FolderNamed(name));
}

QCoro::Task<std::vector<File>> StorageHelper::TryGetFilesAsync(std::optional<Folder> folder)
{
    try {
        co_return co_await RunOnPool([&] { return folder ? folder->Files() : std::vector<File>(); });
    } catch (const FileSystemException&) {
        co_return {};
    }
}

QCoro::Task<std::optional<Folder>> StorageHelper::TryGetFolderFromPathAsync(QString path)
{
    if (IsBlank(path))
        co_return std::nullopt;
    co_return co_await TryOpenFolderAsync(path, ExceptionCode::SRH010, {{"Path", path}});
}

QCoro::Task<std::optional<File>> StorageHelper::TryGetFileFromPathAsync(QString path)
{
    if (IsBlank(path))
        co_return std::nullopt;
    auto file = co_await IfExistsAsync(File(path));
    if (!file)
        Telemetry::TrackException(FileSystemException("find", path, ENOENT), ExceptionCode::SRH022, {{"Path", path}});
    co_return file;
}

std::optional<Folder> StorageHelper::TryGetPicturesFolder()
{
    return XdgFolders::Pictures();
}

QCoro::Task<std::optional<Folder>> StorageHelper::TryCreateFolderAsync(std::optional<Folder> parent,
                                                                       QString desiredName)
{
    const Properties properties = DescribeCreation("Parent", parent, desiredName);
    if (!parent || desiredName.isEmpty()) {
        Telemetry::TrackException(InvalidArgument(parent ? "desiredName" : "parent"), ExceptionCode::SRH007,
                                  properties);
        co_return std::nullopt;
    }

    try {
        co_return co_await RunOnPool([&] { return parent->FolderNamed(desiredName).Create(); });
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::SRH008, properties);
        co_return std::nullopt;
    }
}

QCoro::Task<> StorageHelper::TryDeleteItemAsync(std::optional<FileSystemEntry> item, DeleteOptions options)
{
    if (!item) {
        if (options.isTelemetryEnabled)
            Telemetry::TrackException(InvalidArgument("item"), ExceptionCode::SRH006, {{"Item", {}}});
        co_return;
    }

    try {
        co_await RunOnPool([&] { item->Delete(); });
    } catch (const FileSystemException& error) {
        if (options.isTelemetryEnabled && !error.IsNotFound())
            Telemetry::TrackException(error, ExceptionCode::SRH001, {{"Item", item->Path()}});
    }
}

QString StorageHelper::AddFolderToken(const FileSystemEntry& item)
{
    try {
        return TokenTable::Add(item.Path());
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::SRH018, {{"Path", item.Path()}, {"Name", item.Name()}});
        return {};
    }
}

QCoro::Task<std::optional<Folder>> StorageHelper::FolderOfTokenAsync(QString token)
{
    try {
        if (const auto path = TokenTable::Find(token)) {
            const Folder folder(*path);
            co_await RunOnPool([&] { folder.CheckReadable(); });
            co_return folder;
        }
    } catch (const std::exception& error) {
        const auto* failure = dynamic_cast<const FileSystemException*>(&error);
        if (!failure || !failure->IsNotFound())
            Telemetry::TrackException(error, ExceptionCode::SRH017, {{"Token", token}});
    }
    co_return std::nullopt;
}

void StorageHelper::RemoveFolderToken(const QString& token, int maxReferences)
{
    try {
        if (TokenTable::Find(token) && UsedStorageItemTokens().count(token) <= maxReferences)
            TokenTable::Remove(token);
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::SRH016, {{"Token", token}});
    }
}

QCoro::Task<bool> StorageHelper::CheckingUserRightsAsync(QString folderPath)
{
    if (IsBlank(folderPath))
        co_return false;
    co_return (co_await TryOpenFolderAsync(folderPath, ExceptionCode::SRH002, {{"Parent", folderPath}})).has_value();
}

QCoro::Task<bool> StorageHelper::CheckingUserRightsAsync(QString key, QString path)
{
    try {
        if (IsBlank(key))
            co_return false;
        if (key.startsWith(PlainPathTokenPrefix))
            co_return co_await CheckingUserRightsAsync(path);
        co_return (co_await FolderOfTokenAsync(key)).has_value();
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::SRH019);
        co_return false;
    }
}

QCoro::Task<std::optional<File>> StorageHelper::OpenFileAsync(QStringList filterTypeChoices)
{
    if (filterTypeChoices.isEmpty())
        throw InvalidArgument("filterTypeChoices", "There is no filter type choices configured!");
    try {
        co_return co_await Choosers::Current().ChooseFileAsync(filterTypeChoices);
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::SRH021, {{"FilterTypeChoices", filterTypeChoices.join(',')}});
        throw;
    }
}

QCoro::Task<std::optional<File>> StorageHelper::ChooseSaveFileAsync(NameFilters fileTypeChoices, QString fileName)
{
    if (fileTypeChoices.IsEmpty())
        throw InvalidArgument("fileTypeChoices", "There is no filte type choices configured!");
    try {
        co_return co_await Choosers::Current().ChooseSaveFileAsync(fileTypeChoices, fileName);
    } catch (const std::exception& error) {
        QStringList choices;
        for (const auto& [name, extensions] : fileTypeChoices)
            choices << Format("{0} ({1})", name, extensions.join(' '));
        Telemetry::TrackException(error, ExceptionCode::SRH020,
                                  {{"FileName", fileName}, {NameFiltersKey, choices.join(',')}});
        throw;
    }
}

QCoro::Task<bool> StorageHelper::ShowInFileManagerAsync(Folder folder)
{
    return FileManager::ShowFolderAsync(std::move(folder));
}

QCoro::Task<bool> StorageHelper::ShowInFileManagerAsync(File file)
{
    if (!IsBlank(file.Parent().Path()))
        co_return co_await FileManager::ShowFileAsync(file);
    Telemetry::TrackException(Exception("Unable to find the local file directory name"), ExceptionCode::SRH023,
                              {{"Name", file.Name()}, {"Path", file.Path()}});
    co_return false;
}

QCoro::Task<Properties> StorageHelper::GetImageMetadataAsync(File file, QStringList properties)
{
    co_return co_await RunOnPool([&] { return ReadPictureMetadata(file, properties); });
}

QCoro::Task<> StorageHelper::AddImageMetadataAsync(File file, PictureMetadata metadata)
{
    if (metadata.IsEmpty())
        co_return;
    try {
        const QByteArray picture = co_await RunOnPool([&] { return file.ReadAll(); });
        if (const auto described = co_await WriteImageMetadataAsync(picture, file.FileType(), metadata))
            co_await RunOnPool([&] { WriteAtomically(file, *described); });
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::SRH015, Describe(metadata));
    }
}

} // namespace Orvinel::SolvaneApp::Core
