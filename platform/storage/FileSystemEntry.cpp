/*
 * Turns a path into a cleaned absolute or relative place and derives names, parents and stable ids
 * from that text alone; only deletion goes to the disk.
 */
#include "platform/storage/FileSystemEntry.h"

#include "platform/base/Exceptions.h"
#include "platform/storage/Folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <filesystem>

namespace Orvinel::SolvaneApp::Platform {

bool IsPlainName(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains(QChar::Null);
}

FileSystemEntry::FileSystemEntry(const QString& path)
    : m_path(QDir::cleanPath(path))
{
}

QString FileSystemEntry::Name() const
{
    return m_path.mid(m_path.lastIndexOf('/') + 1);
}

Folder FileSystemEntry::Parent() const
{
    // The slash is kept so that the parent of "/a" is "/" and not an empty path; the constructor
    // strips it from longer ones.
    return Folder(m_path.left(m_path.lastIndexOf('/') + 1));
}

QString FileSystemEntry::ParentId() const
{
    const QByteArray digest = QCryptographicHash::hash(Parent().Path().toUtf8(), QCryptographicHash::Sha256);
    // Eight bytes of the digest give sixteen hex digits.
    return QString::fromLatin1(digest.first(8).toHex().toUpper());
}

QString FileSystemEntry::PlaceId() const
{
    return ParentId() + '\\' + Name();
}

void FileSystemEntry::Delete() const
{
    std::error_code error;
    // `remove_all` counts a missing path as zero removals without an error, hence the ENOENT.
    if (std::filesystem::remove_all(QFile::encodeName(m_path).toStdString(), error) == 0 || error)
        throw FileSystemException("delete", m_path, error ? error.value() : ENOENT);
}

} // namespace Orvinel::SolvaneApp::Platform
