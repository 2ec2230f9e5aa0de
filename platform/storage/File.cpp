/*
 * Splits a file's name by its last dot and asks the disk afresh at each call for existence, size
 * or content, so nothing is cached between two calls.
 */
#include "platform/storage/File.h"

#include "platform/base/Exceptions.h"

#include <QFile>
#include <QFileInfo>

namespace Orvinel::SolvaneApp::Platform {

QString File::DisplayName() const
{
    // "a.tar.gz" has the type ".gz" and so becomes "a.tar"; a name without a dot stays whole.
    return Name().chopped(FileType().size());
}

QString File::FileType() const
{
    const QString name = Name();
    const qsizetype dot = name.lastIndexOf('.');
    return dot < 0 ? QString() : name.mid(dot);
}

bool File::Exists() const
{
    return QFileInfo(Path()).isFile();
}

qint64 File::Size() const
{
    const QFileInfo info(Path());
    return info.isFile() ? info.size() : 0;
}

QByteArray File::ReadAll() const
{
    QFile file(Path());
    if (!file.open(QIODevice::ReadOnly))
        throw FileSystemException("read", Path(), errno);
    QByteArray content = file.readAll();
    // `readAll` returns what it got even when reading broke off, so the error state tells a short
    // read from a full one.
    if (file.error() != QFile::NoError)
        throw FileSystemException("read", Path(), EIO);
    return content;
}

} // namespace Orvinel::SolvaneApp::Platform
