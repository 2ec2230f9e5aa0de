#pragma once

#include <QCoroTask>

/// Whether registered tasks will run: they do while the user's agent is alive.
namespace Orvinel::SolvaneApp::Platform::AgentAccess {

/// The `FileLock` that the agent holds for as long as it lives.
inline constexpr char AgentLock[] = "agent";

/// From now on a request in this process starts the agent and sees to its autostart entry, or no longer does. For the
/// window's `main`.
void AllowStartingAgent(bool isAllowed = true);

/// Granted when an agent is running, unless the user has switched its autostart entry off.
bool IsGranted();
/// The same, after starting the agent where that is allowed.
QCoro::Task<bool> RequestAsync();

/// Drops every registration, ahead of making them all anew. Runs in progress go on. Without access they could not be
/// made again, so then they stay.
void Remove();

} // namespace Orvinel::SolvaneApp::Platform::AgentAccess
