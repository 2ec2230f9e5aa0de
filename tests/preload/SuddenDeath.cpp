// Preloaded into a program, kills it just before its Nth lasting change, N being SOLVANE_DIE_AT_STEP. Files are
// published by renaming, and each commit of the database ends in a sync, so counting up N meets every state that
// the program can leave behind.

#include <dlfcn.h>

#include <atomic>
#include <csignal>
#include <cstdlib>

namespace {

std::atomic<int> stepsLeft;

[[gnu::constructor]] void ReadStep()
{
    if (const char* step = std::getenv("SOLVANE_DIE_AT_STEP"))
        stepsLeft = std::atoi(step);
    // The programs that it starts are to live.
    unsetenv("SOLVANE_DIE_AT_STEP");
}

template <typename... Arguments>
int Step(const char* name, Arguments... arguments)
{
    if (--stepsLeft == 0)
        std::raise(SIGKILL);
    return reinterpret_cast<int (*)(Arguments...)>(dlsym(RTLD_NEXT, name))(arguments...);
}

} // namespace

extern "C" {

int rename(const char* from, const char* to) noexcept
{
    return Step("rename", from, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept
{
    return Step("renameat2", fromFolder, from, toFolder, to, flags);
}

int fsync(int descriptor)
{
    return Step("fsync", descriptor);
}

int fdatasync(int descriptor)
{
    return Step("fdatasync", descriptor);
}
}
