#pragma once

#include "platform/Enums.h"
#include "platform/base/Exceptions.h"
#include "platform/storage/File.h"

#include <QCoroTask>

#include <memory>

namespace Orvinel::SolvaneApp::Platform {

/// The desktop did not take the picture. The message says why, in words for the user.
class DesktopException : public Exception {
    using Exception::Exception;
};

/// The desktop is not there yet, as happens at login.
class DesktopNotReadyException : public DesktopException {
    using DesktopException::DesktopException;
};

/// The desktop may have taken the picture in part, or may still take it, so the file has to stay.
class DesktopUnconfirmedException : public DesktopException {
    using DesktopException::DesktopException;
};

// The text ids of the lock-screen page's notices, which each desktop's row chooses from.

/// For a locker that shows the desktop's background, dimmed, whatever it is given (GNOME Shell).
inline constexpr const char* DimmedBackgroundNotice = "LockScreenNotice/DimmedBackground";
/// For a desktop without a lock-screen picture of its own: only the link `applied/lockscreen` follows, for a locker
/// that takes a file.
inline constexpr const char* LinkOnlyNotice = "LockScreenNotice/LinkOnly";

/// One kind of desktop, made by its row in `KnownDesktops`. It is handed a whole JPEG or PNG file that will stay, under
/// a name that it has never seen. The setters throw `DesktopException`.
class DesktopEnvironment {
public:
    virtual ~DesktopEnvironment() = default;

    virtual QCoro::Task<> SetBackgroundAsync(File picture) const = 0;

    /// Starts loading, on the pool, what the setters would load first. For a caller that is about to make a picture.
    virtual void Prepare() const {}

    /// Most desktops have no such setting. Their lockers are pointed at the link `applied/lockscreen`.
    virtual QCoro::Task<> SetLockScreenAsync(File /*picture*/) const { co_return; }

    /// The text id of the notice that the lock-screen page shows here, or null where the locker shows the picture.
    virtual const char* LockScreenNotice() const { return LinkOnlyNotice; }
};

} // namespace Orvinel::SolvaneApp::Platform
