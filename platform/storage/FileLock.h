#pragma once

#include "platform/storage/FileDescriptor.h"

#include <QCoroTask>
#include <QString>

#include <chrono>
#include <optional>
#include <stop_token>

namespace Orvinel::SolvaneApp::Platform {

/// A named lock among all of the user's Solvane processes, held for as long as the object lives. Each has a descriptor
/// of its own, so it also excludes others in the same process, and a killed holder frees it.
class FileLock {
public:
    /// The lock, or none while somebody else holds it.
    static std::optional<FileLock> TryAcquire(const QString& name);

    /// The lock, or none once the time is up or a stop is requested. Without a time-out it waits for as long as it
    /// takes.
    static QCoro::Task<std::optional<FileLock>>
    AcquireAsync(QString name, std::optional<std::chrono::milliseconds> timeout = {}, std::stop_token stop = {});

    /// Whether somebody holds the lock. Asking may make a `TryAcquire` at the same instant fail.
    static bool IsHeld(const QString& name);

private:
    explicit FileLock(FileDescriptor descriptor);

    FileDescriptor m_descriptor;
};

} // namespace Orvinel::SolvaneApp::Platform
