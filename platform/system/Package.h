#pragma once

#include <QString>
#include <QVersionNumber>

/// What is installed.
namespace Orvinel::SolvaneApp::Platform::Package {

/// The name on D-Bus, of the desktop entry and of the icon.
inline constexpr char ApplicationId[] = "org.orvinel.Solvane";
inline constexpr char DisplayName[] = "Solvane";

QVersionNumber Version();

/// The processor that the programs were built for: "X64", "Arm64", "X86", "Arm" or "Unknown".
QString Architecture();

/// Where one of Solvane's programs lies: beside the running one.
QString ProgramPath(const QString& name);

} // namespace Orvinel::SolvaneApp::Platform::Package
