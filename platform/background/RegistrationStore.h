#pragma once

#include "platform/storage/File.h"

/// What the agent and background access need of the stored registrations, beyond `TaskRegistrations`.
namespace Orvinel::SolvaneApp::Platform::RegistrationStore {

/// A file that is touched with every change, for the agent to watch. Unlike a bus signal, that reaches the agent from
/// a process outside the session, and from one that exits right afterwards.
File ChangeStamp();
void AnnounceChange();

void RemoveAll();

/// The version of Solvane that last set up this user's tasks; empty when none has.
QString SetUpVersion();
void MarkAsSetUp();

} // namespace Orvinel::SolvaneApp::Platform::RegistrationStore
