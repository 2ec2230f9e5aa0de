/*
 * Asks Qt, sysfs, procfs and sysconf anew on each call and keeps no state; a file that cannot be
 * opened gives an empty text or zero.
 */
#include "platform/system/SystemInfo.h"

#include <QFile>
#include <QSysInfo>

#include <unistd.h>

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
    // An unset variable, or one that does not start with a number, parses to a null version, and
    // 10.0.22621.0 is used.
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

qint64 SystemInfo::ResidentMemory()
{
    QFile file("/proc/self/statm");
    // The second field counts resident pages: "5000 1200 300" gives 1200, which is 4,915,200 bytes
    // with pages of 4096.
    const qint64 pages = file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(1).toLongLong() : 0;
    return pages * sysconf(_SC_PAGESIZE);
}

qint64 SystemInfo::PhysicalMemory()
{
    return qint64{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE);
}

} // namespace Orvinel::SolvaneApp::Platform
