/*
 * Takes a picture to the detected desktop under one lock: copy it, hand the copy over, move the
 * link, then clear the older copies. The two public setters differ only in the `Surface` that they
 * pass to `TrySetAsync`, which turns a desktop's refusal into false and lets other failures
 * through. The latest refusal is kept for `Problem`, and background and lock screen share it. The
 * desktop is detected anew for each operation.
 */
#include "platform/desktop/Desktop.h"

#include "platform/base/Async.h"
#include "platform/base/Text.h"
#include "platform/desktop/AppliedPictures.h"
#include "platform/desktop/KnownDesktops.h"
#include "platform/storage/FileLock.h"
#include "platform/storage/XdgFolders.h"
#include "platform/system/Clock.h"
#include "platform/system/TextCatalogue.h"

using namespace std::chrono_literals;

namespace Orvinel::SolvaneApp::Platform::Desktop {
namespace {

constexpr auto StartUpLimit = 20s;
constexpr auto StartUpPause = 500ms;

struct Surface {
    const char* LinkName;
    QCoro::Task<> (DesktopEnvironment::*SetAsync)(File) const;
};

QString latestRefusal;

QCoro::Task<> SetOnceReadyAsync(Surface surface, File copy)
{
    const auto environment = KnownDesktops::Detect();
    // Counts the pauses, not the time that the tries themselves take. Pauses of 500 ms reach 20 s
    // after 40 of them, so there are at most 41 tries.
    for (auto waited = 0ms;; waited += StartUpPause) {
        try {
            co_return co_await std::invoke(surface.SetAsync, environment, copy);
        } catch (const DesktopNotReadyException&) {
            if (waited >= StartUpLimit)
                throw;
        }
        // Stands outside the handler because C++ does not allow co_await inside a catch block.
        co_await Clock::DelayAsync(StartUpPause);
    }
}

QCoro::Task<> ApplyAsync(Surface surface, File picture)
{
    // Otherwise one process could remove the copy that another has just handed over.
    const auto lock = co_await FileLock::AcquireAsync(Lock);

    const AppliedPictures applied(surface.LinkName);
    const File copy = co_await RunOnPool([&] { return applied.Add(picture); });
    try {
        co_await SetOnceReadyAsync(surface, copy);
    } catch (const DesktopUnconfirmedException&) {
        // The link has not moved, so both the new copy, which the desktop may yet read, and the
        // current one stay.
        applied.RemoveOthers(copy);
        throw;
    } catch (const std::exception&) {
        // The desktop did not take this copy and the link does not name it, so it can go.
        copy.Delete();
        throw;
    }
    // The link has to move first: `RemoveOthers` spares the link's target, and would otherwise
    // keep the previous copy.
    applied.MakeCurrent(copy);
    applied.RemoveOthers(copy);
}

QCoro::Task<bool> TrySetAsync(Surface surface, File picture)
{
    if (!IsSupported())
        co_return false;
    try {
        co_await ApplyAsync(surface, picture);
        latestRefusal.clear();
        co_return true;
    } catch (const DesktopException& refusal) {
        latestRefusal = refusal.Message();
        PrintError(latestRefusal);
        co_return false;
    }
}

} // namespace

bool IsSupported()
{
    if (KnownDesktops::Detect())
        return true;
    if (static bool isExplained = false; !std::exchange(isExplained, true))
        PrintError(Problem());
    return false;
}

void Prepare()
{
    // Once a process: what it loads stays loaded.
    [[maybe_unused]] static const bool isPrepared = [] {
        if (const auto environment = KnownDesktops::Detect())
            environment->Prepare();
        return true;
    }();
}

QCoro::Task<bool> TrySetBackgroundAsync(File picture)
{
    return TrySetAsync({"background", &DesktopEnvironment::SetBackgroundAsync}, std::move(picture));
}

QCoro::Task<bool> TrySetLockScreenAsync(File picture)
{
    return TrySetAsync({"lockscreen", &DesktopEnvironment::SetLockScreenAsync}, std::move(picture));
}

QString LockScreenNotice()
{
    const auto environment = KnownDesktops::Detect();
    // A null notice becomes an empty QString here.
    return environment ? environment->LockScreenNotice() : LinkOnlyNotice;
}

QString LockScreenLink()
{
    return XdgFolders::Applied().FileNamed("lockscreen").Path();
}

QString Problem()
{
    if (KnownDesktops::Detect())
        return latestRefusal;
    const QString name = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    return name.isEmpty() ? TextCatalogue::Find("Desktop/NoneFound")
                          : Format(TextCatalogue::Find("Desktop/NotSupported"), name);
}

} // namespace Orvinel::SolvaneApp::Platform::Desktop
