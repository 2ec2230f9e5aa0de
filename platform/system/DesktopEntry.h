#pragma once

#include <QRegularExpression>
#include <QString>

/// How texts are written in a .desktop file.
namespace Orvinel::SolvaneApp::Platform::DesktopEntry {

inline QString AsValue(QString text)
{
    return text.replace('\\', R"(\\)").replace('\n', R"(\n)").replace('\r', R"(\r)");
}

/// The program's path as the first word of `Exec`.
inline QString AsCommand(QString program)
{
    return AsValue('"' + program.replace(QRegularExpression(R"((["`$\\]))"), R"(\\1)").replace('%', "%%") + '"');
}

} // namespace Orvinel::SolvaneApp::Platform::DesktopEntry
