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
inline QString ExecLine(QString program)
{
    return AsValue('"' + program.replace(QRegularExpression(R"((["`$\\]))"), R"(\\1)").replace('%', "%%") + '"');
}

/// An entry that starts one of Solvane's programs, under Solvane's icon.
struct Launcher {
    QString Name;
    QString Comment;
    QString Program;
    /// Follow the program in `Exec` as they are, so they must need no quoting.
    QString Arguments;
    /// Further lines, each ending in a line break.
    QString Extra;
};

/// The whole file. `TryExec` names the program, so that the entry goes from menus once the program is gone.
QString TextOf(const Launcher& launcher);

} // namespace Orvinel::SolvaneApp::Platform::DesktopEntry
