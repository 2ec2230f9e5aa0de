/*
 * Builds child paths from checked names and reads folders through one shared loop, which opens the
 * directory, skips hidden entries, finds out each entry's kind and hands the wanted ones to a
 * callback. The flat listing and the walk over descendants both rest on that loop and differ in
 * how they treat failure: the listing throws when the folder cannot be opened, while the walk goes
 * on with the next folder.
 */
#include "platform/storage/Folder.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"

#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <set>

namespace Orvinel::SolvaneApp::Platform {
namespace {

using Directory = std::unique_ptr<DIR, int (*)(DIR*)>;

Directory OpenDirectory(const QString& path)
{
    Directory directory(opendir(QFile::encodeName(path)), &closedir);
    if (!directory)
        throw FileSystemException("open the folder", path, errno);
    return directory;
}

/// DT_REG, DT_DIR or something else, for the entry or what it links to.
int KindOf(DIR* directory, const dirent& entry)
{
    // A link must be followed to learn its target's kind, and some file systems report no kind at
    // all; both cases cost an extra `fstatat`.
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return entry.d_type;
    struct stat status;
    // Without flags this follows links. A dangling link fails here and comes out as unknown, so it
    // is listed neither as a file nor as a folder.
    return fstatat(dirfd(directory), entry.d_name, &status, 0) == 0 ? IFTODT(status.st_mode) : int{DT_UNKNOWN};
}

/// Calls `visit(kind, name)` for each entry that is not hidden and is wanted.
template <typename Wanted, typename Visit>
void ForEachEntry(const QString& path, Wanted isWanted, Visit visit)
{
    const Directory directory = OpenDirectory(path);
    while (const dirent* entry = readdir(directory.get())) {
        // This also drops "." and "..", without which the walk would revisit the folder and climb
        // out of it.
        if (entry->d_name[0] == '.')
            continue;
        const int kind = KindOf(directory.get(), *entry);
        if (const QByteArrayView name(&entry->d_name[0]); isWanted(kind) && name.isValidUtf8())
            visit(kind, QString::fromUtf8(name));
    }
}

QString ChildPath(const QString& folder, const QString& name)
{
    if (!IsPlainName(name))
        throw InvalidArgument("name", Format("'{0}' is not a plain file name.", name));
    // In the root this makes "//name", which the entry's constructor cleans to "/name".
    return folder + '/' + name;
}

} // namespace

File Folder::FileNamed(const QString& name) const
{
    return File(ChildPath(Path(), name));
}

Folder Folder::FolderNamed(const QString& name) const
{
    return Folder(ChildPath(Path(), name));
}

bool Folder::Exists() const
{
    return QFileInfo(Path()).isDir();
}

void Folder::CheckReadable() const
{
    // The handle is a temporary and is closed again at once; what counts is whether opening
    // throws.
    OpenDirectory(Path());
}

Folder Folder::Create() const
{
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(Path()).toStdString(), error);
    if (error)
        throw FileSystemException("create the folder", Path(), error.value());
    return *this;
}

Folder::Listing Folder::List() const
{
    Listing listing;
    ForEachEntry(
        Path(), [](int kind) { return kind == DT_REG || kind == DT_DIR; },
        [&](int kind, QString name) { (kind == DT_REG ? listing.FileNames : listing.FolderNames) << std::move(name); });
    return listing;
}

std::vector<File> Folder::Files() const
{
    QStringList names = List().FileNames;
    names.sort();
    std::vector<File> files;
    for (const QString& name : names)
        files.push_back(FileNamed(name));
    return files;
}

std::vector<Folder> Folder::Descendants() const
{
    // Device and inode identify a folder whatever path leads to it, so a link back to an ancestor
    // cannot make the walk endless.
    std::set<std::pair<dev_t, ino_t>> seen;
    const auto isNew = [&](const Folder& folder) {
        struct stat status;
        return stat(QFile::encodeName(folder.Path()), &status) == 0
            && seen.emplace(status.st_dev, status.st_ino).second;
    };
    if (!isNew(*this))
        return {};

    std::vector<Folder> found{*this};
    for (size_t next = 0; next < found.size(); ++next) {
        // A copy, since `push_back` below may move the vector's elements; the loop counts by index
        // for the same reason.
        const Folder parent = found[next];
        QStringList names;
        try {
            ForEachEntry(
                parent.Path(), [](int kind) { return kind == DT_DIR; },
                [&](int, QString name) { names << std::move(name); });
        } catch (const FileSystemException&) {
            continue;
        }
        // Sorted, so that a folder with several ways to it is always reached by the same one.
        names.sort();
        for (const QString& name : names) {
            if (Folder child = parent.FolderNamed(name); isNew(child))
                found.push_back(std::move(child));
        }
    }
    // The starting folder was put in front to seed the walk and is not its own descendant.
    found.erase(found.begin());
    return found;
}

} // namespace Orvinel::SolvaneApp::Platform
