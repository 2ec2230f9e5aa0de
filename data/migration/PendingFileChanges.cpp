#include "data/migration/PendingFileChanges.h"

#include "core/storage/StorageHelper.h"
#include "platform/base/Async.h"
#include "platform/settings/SettingsSection.h"
#include "platform/storage/XdgFolders.h"

#include <QDir>

namespace Orvinel::SolvaneApp::Data {

using namespace Core;
using namespace Platform;

namespace {

/// Under each file's path in the local folder: its new name, or an empty text when it is to go.
SettingsSection Notes()
{
    return SettingsSection::Local().Section("PendingFileChanges");
}

/// Name by name, so that a path cannot lead out of the local folder.
File Locate(const QString& relativePath)
{
    QStringList names = relativePath.split('/');
    const QString fileName = names.takeLast();
    Folder folder = XdgFolders::Local();
    for (const QString& name : names)
        folder = folder.FolderNamed(name);
    return folder.FileNamed(fileName);
}

} // namespace

void PendingFileChanges::Delete(const File& file)
{
    Rename(file, {});
}

void PendingFileChanges::Rename(const File& file, const QString& newName)
{
    Notes().Set(QDir(XdgFolders::Local().Path()).relativeFilePath(file.Path()), newName);
}

bool PendingFileChanges::Any()
{
    return Notes().Exists();
}

QCoro::Task<> PendingFileChanges::ApplyAsync()
{
    for (const auto& [path, note] : Notes().Values()) {
        try {
            const File file = Locate(path);
            if (const QString newName = note.As<QString>(); newName.isEmpty())
                co_await StorageHelper::TryDeleteItemAsync(file);
            else if (file.Exists())
                MoveFile(file, file.Parent().FileNamed(newName), IfExists::Fail);
        } catch (const std::exception& error) {
            PrintFailure(error);
        }
    }
    Notes().Delete();
}

} // namespace Orvinel::SolvaneApp::Data
