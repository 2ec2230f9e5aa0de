#include "platform/system/Launcher.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"

#include <QProcess>

namespace Orvinel::SolvaneApp::Platform {

bool LaunchDetached(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory("/");
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (process.startDetached())
        return true;
    PrintError(Format("Cannot start {0}: {1}", program, process.errorString()));
    return false;
}

} // namespace Orvinel::SolvaneApp::Platform
