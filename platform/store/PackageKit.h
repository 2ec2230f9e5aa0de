#pragma once

#include "platform/base/Async.h"

#include <QVariant>

#include <functional>
#include <vector>

/// The package manager's service on the system bus. The numbers are those of its D-Bus interface.
namespace Orvinel::SolvaneApp::Platform::PackageKit {

inline constexpr quint64 NoFilter = 1 << 1;
inline constexpr quint64 InstalledFilter = 1 << 2;
inline constexpr quint64 OnlyTrustedFlag = 1 << 1;
/// Fetches the packages for a later installation. The service needs nobody's permission for that.
inline constexpr quint64 OnlyDownloadFlag = 1 << 3;

enum class Info : uint { Security = 8, Blocked = 9, Critical = 26 };

enum class Status : uint {
    Remove = 6,
    Download = 8,
    Install = 9,
    Update = 10,
    Cleanup = 11,
    SignatureCheck = 14,
    TestCommit = 15,
    Commit = 16,
};

enum class Exit : uint { Success = 1, Failed = 2, Cancelled = 3, CancelledForAnother = 9 };

enum class Error : uint {
    Unknown = 0,
    NoNetwork = 2,
    SignatureFailure = 5,
    PackageNotFound = 8,
    DownloadFailed = 10,
    NoCache = 18,
    CannotGetLock = 26,
    RepositoryNotAvailable = 37,
    NoMoreMirrors = 43,
    NotAuthorized = 48,
    CannotFetchSources = 64,
};

struct Package {
    Info Kind;
    /// As in "solvane;1.0.0;amd64;stable".
    QString Id;

    QString Name() const { return Id.section(';', 0, 0); }
};

struct Progress {
    Status Activity{};
    /// Zero while it is unknown.
    uint Percentage = 0;
    quint64 DownloadSizeRemaining = 0;
};

struct Request {
    /// A method of a transaction, such as "GetUpdates".
    QString Method;
    QVariantList Arguments;
    /// The user may be asked for a password. Otherwise the system's policy answers alone, and may refuse.
    bool IsInteractive = false;
    std::function<void(const Progress&)> OnProgress;
};

struct Outcome {
    Exit Ending = Exit::Failed;
    Error Reason = Error::Unknown;
    QString Details;
    std::vector<Package> Packages;
};

/// Whether the service runs or can be started. Asking does not start it.
bool IsAvailable();

/// Runs one transaction to its end. Throws `StoreStartException` when the service does not take it on.
QCoro::Task<Outcome> RunAsync(Request request);

} // namespace Orvinel::SolvaneApp::Platform::PackageKit
