// Preloaded into a program, writes to the file that SOLVANE_EXIT_PROBE names, with a dot and the program's name
// added, how the program left: "exit handlers"
// when those ran, which is where a thread still ending races the statics' destructors and OpenSSL's cleanup, and at
// the very end the names of the threads that were left beside the leaving one.

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

/// Plain bytes, which no static initializer of this library can reset after the constructor below has run.
char probe[4096];

std::string OtherThreads()
{
    std::string names;
    const std::string self = std::to_string(gettid());
    DIR* tasks = opendir("/proc/self/task");
    while (const dirent* task = tasks ? readdir(tasks) : nullptr) {
        if (task->d_name[0] == '.' || self == task->d_name)
            continue;
        const int file = open(("/proc/self/task/" + std::string(task->d_name) + "/comm").c_str(), O_RDONLY);
        char name[32]{};
        if (file >= 0 && read(file, name, sizeof name - 1) > 0)
            names += std::string(name, strcspn(name, "\n")) + ',';
        if (file >= 0)
            close(file);
    }
    if (tasks)
        closedir(tasks);
    return names;
}

void Write(const std::string& line)
{
    const int file = open(probe, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0)
        return;
    (void)!write(file, line.data(), line.size());
    close(file);
}

[[gnu::constructor]] void Start()
{
    if (const char* path = std::getenv("SOLVANE_EXIT_PROBE"))
        snprintf(probe, sizeof probe, "%s.%s", path, program_invocation_short_name);
    // The programs that it starts are not probed.
    unsetenv("SOLVANE_EXIT_PROBE");
    if (probe[0])
        std::atexit([] { Write("exit handlers\n"); });
}

[[noreturn]] void Leave(const char* name, int status)
{
    if (probe[0])
        Write("left beside " + OtherThreads() + "\n");
    reinterpret_cast<void (*)(int)>(dlsym(RTLD_NEXT, name))(status);
    __builtin_unreachable();
}

} // namespace

extern "C" {

void _Exit(int status)
{
    Leave("_Exit", status);
}

void _exit(int status)
{
    Leave("_exit", status);
}
}
