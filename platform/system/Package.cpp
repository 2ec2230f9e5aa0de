/*
 * Reports facts fixed by the build, and paths beside the running executable, which Qt knows only
 * once the application object exists.
 */
#include "platform/system/Package.h"

#include "platform/base/OrderedMap.h"

#include <QCoreApplication>
#include <QSysInfo>

namespace Orvinel::SolvaneApp::Platform {

QVersionNumber Package::Version()
{
    return QVersionNumber::fromString(QStringLiteral(SOLVANE_VERSION));
}

QString Package::Architecture()
{
    // An architecture outside this table, such as "riscv64", finds no entry and gives "Unknown".
    const Properties names{{"x86_64", "X64"}, {"arm64", "Arm64"}, {"i386", "X86"}, {"arm", "Arm"}};
    const QString* name = names.Find(QSysInfo::buildCpuArchitecture());
    return name ? *name : "Unknown";
}

QString Package::ProgramPath(const QString& name)
{
    return QCoreApplication::applicationDirPath() + '/' + name;
}

} // namespace Orvinel::SolvaneApp::Platform
