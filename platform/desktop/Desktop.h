#pragma once

#include "platform/Enums.h"
#include "platform/storage/File.h"

#include <QCoroTask>

/// The desktop that the user is logged in to, as far as it shows pictures.
namespace Orvinel::SolvaneApp::Platform::Desktop {

/// The `FileLock` that a change of picture holds, from making its copy until it has removed the copies before it. Who
/// holds it sees the desktop name only copies that are there.
inline constexpr char Lock[] = "desktop";

/// Whether Solvane can set this desktop's pictures. The first "no" of a process is explained on standard error.
bool IsSupported();

/// Starts loading, on the pool, what setting a picture would load first, so that it loads while the picture is made.
void Prepare();

/// Hands the desktop a copy of the picture, so the file itself may change or go afterwards. Waits briefly for a desktop
/// that is still starting. False when the desktop is not supported, the file is no picture or the desktop refuses: the
/// old picture then stays, and the reason goes to standard error. Throws when the copy cannot be written.
QCoro::Task<bool> TrySetBackgroundAsync(File picture);
QCoro::Task<bool> TrySetLockScreenAsync(File picture);

/// The text id of the notice that says what this desktop's lock screen makes of the picture that Solvane sets, as its
/// row gives it; the link-only one where the desktop is not supported, and empty where the picture is shown as set.
QString LockScreenNotice();

/// The path of the link that always leads to the current lock-screen picture.
QString LockScreenLink();

/// In words for the user: that the desktop is not supported, or why this process's latest attempt answered false.
/// Empty when all is well.
QString Problem();

} // namespace Orvinel::SolvaneApp::Platform::Desktop
