#pragma once

#include <QString>

/// The desktop entry that starts the agent at login.
namespace Orvinel::SolvaneApp::Platform::Autostart {

inline constexpr char EntryName[] = "org.orvinel.Solvane.Agent.desktop";

/// Whether the entry that counts, the user's or else the system's, is switched off.
bool IsDisabled();

/// Writes the user's entry, unless there is one, the user's or a package's, whose program still exists.
void Ensure(const QString& agentPath);

} // namespace Orvinel::SolvaneApp::Platform::Autostart
