#pragma once

#include "platform/background/AgentAccess.h"
#include "platform/storage/FileLock.h"

namespace Orvinel::SolvaneApp::Testing {

/// While this lives, the test and its children have background access. It takes the agent's place and starts nothing.
class GrantedAgentAccess {
    Platform::FileLock m_lock = Platform::FileLock::TryAcquire(Platform::AgentAccess::AgentLock).value();
};

} // namespace Orvinel::SolvaneApp::Testing
