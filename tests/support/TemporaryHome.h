#pragma once

#include "platform/storage/Folder.h"

#include <QTemporaryDir>

namespace Orvinel::SolvaneApp::Testing {

/// Points the process and its children at an empty home, and away from the user's desktop, buses, proxy and language.
class TemporaryHome {
public:
    TemporaryHome();

private:
    QTemporaryDir m_root;
};

Platform::Folder Home();

/// Writes a file at a path below the home, with the folders that lead to it.
Platform::File MakeFile(const QString& relativePath, const QByteArray& content = "content");
Platform::Folder MakeFolder(const QString& relativePath);

/// Sets one value of the user's solvane.conf.
void Configure(const QString& key, const QString& value, const QString& group = "Services");

/// Puts a shell script of that name ahead of the real programs on the PATH.
void InstallFakeProgram(const QString& name, const QByteArray& script);

} // namespace Orvinel::SolvaneApp::Testing
