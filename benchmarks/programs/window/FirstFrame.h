#pragma once

#include <cstdio>
#include <cstdlib>
#include <ctime>

/// Prints the moment of the window's first frame, in nanoseconds on the monotonic clock, and ends the program there.
/// The benchmark times the window up to that moment rather than to the program's end: how long the kernel then takes to
/// tear the process down depends on how many of its threads are left.
[[noreturn]] inline void EndAtFirstFrame()
{
    timespec moment{};
    clock_gettime(CLOCK_MONOTONIC, &moment);
    std::printf("%lld\n", moment.tv_sec * 1'000'000'000LL + moment.tv_nsec);
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}
