#pragma once

#include "platform/storage/FileLock.h"

#include <QCoroTask>
#include <QString>

#include <chrono>
#include <optional>

namespace Orvinel::SolvaneApp::Core {

/// One slot, shared by name among all instances in all of Solvane's processes. An instance gives back only what it
/// holds, at the latest when it is destroyed or its process dies.
class NamedLock {
public:
    /// Throws `InvalidArgument` for a blank name.
    explicit NamedLock(const QString& name);
    NamedLock(const NamedLock&) = delete;
    NamedLock& operator=(const NamedLock&) = delete;
    ~NamedLock();

    /// Whether the slot was taken. False when the time is up, when the instance is destroyed meanwhile, and after a
    /// failure, which is reported.
    QCoro::Task<bool> AcquireAsync(std::optional<std::chrono::milliseconds> timeout = {});

    void Release();

private:
    QString m_name;
    std::optional<Platform::FileLock> m_slot;
    std::stop_source m_destruction;
};

} // namespace Orvinel::SolvaneApp::Core
