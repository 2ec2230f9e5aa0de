#pragma once

#include "platform/storage/FileSystemEntry.h"

#include <QByteArray>

namespace Orvinel::SolvaneApp::Platform {

/// A file's place. Holding one says nothing about what is there.
class File : public FileSystemEntry {
public:
    using FileSystemEntry::FileSystemEntry;

    /// The name without its extension.
    QString DisplayName() const;
    /// The extension with its dot, as written; empty when there is none.
    QString FileType() const;

    bool Exists() const;
    /// The size in bytes, or 0 when there is no such file.
    qint64 Size() const;
    QByteArray ReadAll() const;
};

} // namespace Orvinel::SolvaneApp::Platform
