#pragma once

#include <QString>
#include <QVersionNumber>

namespace Orvinel::SolvaneApp::Platform::SystemInfo {

/// Names an older version, as in "10.0.17763.500", for a test and the processes that it starts.
inline constexpr char VersionVariable[] = "SOLVANE_SYSTEM_VERSION";

/// The level of platform features as major, minor, build and revision: the newest one that any caller asks for.
QVersionNumber Version();

/// The distribution, as in "Debian GNU/Linux 12 (bookworm)".
QString OperatingSystem();

/// What the firmware says of the machine; empty when it says nothing.
QString Manufacturer();
QString Model();

/// In bytes: what this process holds in memory, and what the machine has.
qint64 ResidentMemory();
qint64 PhysicalMemory();

} // namespace Orvinel::SolvaneApp::Platform::SystemInfo
