#include "platform/system/SystemInfo.h"

#include <QFile>
#include <QSysInfo>

namespace Orvinel::SolvaneApp::Platform {
namespace {

QString ReadFirmwareFact(const QString& name)
{
    QFile file("/sys/class/dmi/id/" + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

} // namespace

QVersionNumber SystemInfo::Version()
{
    const auto reported = QVersionNumber::fromString(qEnvironmentVariable(VersionVariable));
    return reported.isNull() ? QVersionNumber{10, 0, 22621, 0} : reported;
}

QString SystemInfo::OperatingSystem()
{
    return QSysInfo::prettyProductName();
}

QString SystemInfo::Manufacturer()
{
    return ReadFirmwareFact("sys_vendor");
}

QString SystemInfo::Model()
{
    return ReadFirmwareFact("product_name");
}

} // namespace Orvinel::SolvaneApp::Platform
