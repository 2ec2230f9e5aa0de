// Preloaded into the programs that a test starts, see MovedClock. It makes system calls only, because allocators and
// sanitizers ask for the time too.

#include "tests/preload/ClockShift.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

using Orvinel::SolvaneApp::Testing::ClockShift;

namespace {

// Reads the file anew at each call, so a running program follows when its content changes. If the
// variable is unset or the file cannot be opened, the zeros of ClockShift stay and the clock is
// right.
int64_t ShiftOf(clockid_t clock)
{
    ClockShift shift;
    if (const char* path = getenv(ClockShift::FileVariable)) {
        const long file = syscall(SYS_openat, AT_FDCWD, path, O_RDONLY | O_CLOEXEC);
        syscall(SYS_read, file, &shift, sizeof shift);
        syscall(SYS_close, file);
    }
    switch (clock) {
    case CLOCK_REALTIME:
        return shift.Wall;
    case CLOCK_BOOTTIME:
        return shift.SinceBoot;
    case CLOCK_MONOTONIC:
        return shift.Monotonic;
    default:
        return 0;
    }
}

} // namespace

extern "C" {

int clock_gettime(clockid_t clock, timespec* now) noexcept
{
    // A direct system call, as the function's own name would lead back here.
    const long result = syscall(SYS_clock_gettime, clock, now);
    now->tv_sec += ShiftOf(clock);
    return static_cast<int>(result);
}

int gettimeofday(timeval* now, void* zone) noexcept
{
    const long result = syscall(SYS_gettimeofday, now, zone);
    now->tv_sec += ShiftOf(CLOCK_REALTIME);
    return static_cast<int>(result);
}

int timerfd_settime(int timer, int flags, const itimerspec* value, itimerspec* previous) noexcept
{
    itimerspec real = *value;
    // An absolute time comes from the shifted clock, and the kernel compares it with the real one.
    // With a shift of 3600, a target of 10000 becomes 6400. The minimum is 1 because zero would
    // disarm the timer.
    if (flags & TFD_TIMER_ABSTIME)
        real.it_value.tv_sec = std::max<int64_t>(1, real.it_value.tv_sec - ShiftOf(CLOCK_REALTIME));
    return static_cast<int>(syscall(SYS_timerfd_settime, timer, flags, &real, previous));
}
}
