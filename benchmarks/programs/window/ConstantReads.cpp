// Preloaded into OpenWindow, notes which 64-byte lines of its constant data the window reads up to its first frame,
// and writes their addresses in the program to the file that CONSTANT_READS names when the frame ends the program.
// scripts/startup-order lists the constants that lie there, for the linker to put beside the start's code.
//
// The data is kept unreadable. Each read stops, its page is opened for the one instruction that reads it, and then shut
// again; one read at a time across the threads, so that no thread reads through a page that another has opened. The
// kernel's own reads, of a constant passed to a system call, fail rather than stop, and go unnoted.

#include <dlfcn.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr unsigned long PageSize = 4096;
constexpr unsigned long LineSize = 64;
/// The flag of the processor that stops a thread after its next instruction.
constexpr greg_t TrapFlag = 0x100;

/// The program's constant data, as loaded.
unsigned long from = 0;
unsigned long to = 0;
unsigned long loadedAt = 0;
std::vector<unsigned char> readLines;

/// The thread whose read is let through, or none. An instruction may read across two pages, and stop at each.
std::atomic<pid_t> reader{0};
thread_local std::array<unsigned long, 4> openPages __attribute__((tls_model("initial-exec")));
thread_local unsigned openCount __attribute__((tls_model("initial-exec"))) = 0;

void OnRead(int, siginfo_t* info, void* context)
{
    const auto address = reinterpret_cast<unsigned long>(info->si_addr);
    if (address < from || address >= to)
        abort();
    const pid_t self = static_cast<pid_t>(syscall(SYS_gettid));
    // A read of another thread's waits until its instruction is done.
    pid_t none = 0;
    while (reader.load() != self && !reader.compare_exchange_weak(none, self))
        none = 0;
    readLines[(address - from) / LineSize] = 1;
    const unsigned long page = address & ~(PageSize - 1);
    if (openCount == openPages.size())
        abort();
    openPages[openCount++] = page;
    mprotect(reinterpret_cast<void*>(page), PageSize, PROT_READ);
    static_cast<ucontext_t*>(context)->uc_mcontext.gregs[REG_EFL] |= TrapFlag;
}

void OnStep(int, siginfo_t*, void* context)
{
    for (unsigned i = 0; i < openCount; ++i)
        mprotect(reinterpret_cast<void*>(openPages[i]), PageSize, PROT_NONE);
    openCount = 0;
    static_cast<ucontext_t*>(context)->uc_mcontext.gregs[REG_EFL] &= ~TrapFlag;
    reader.store(0);
}

/// Where the program's file begins in memory.
unsigned long LoadAddress(const char* program)
{
    FILE* maps = fopen("/proc/self/maps", "r");
    char line[4096];
    char path[4096];
    unsigned long start = 0;
    unsigned long offset = 0;
    bool isFound = false;
    while (!isFound && fgets(line, sizeof line, maps))
        isFound = sscanf(line, "%lx-%*x %*s %lx %*s %*s %4095s", &start, &offset, path) == 3 && offset == 0
            && strcmp(path, program) == 0;
    fclose(maps);
    if (!isFound) {
        fprintf(stderr, "%s is not loaded here.\n", program);
        abort();
    }
    return start;
}

[[gnu::constructor]] void Start()
{
    // The window's own children, such as gsettings, are not watched.
    const char* program = getenv("CONSTANT_READS_PROGRAM");
    const char* data = getenv("CONSTANT_READS_DATA");
    unsetenv("LD_PRELOAD");
    if (!program || !data)
        return;
    unsigned long start = 0;
    unsigned long size = 0;
    if (sscanf(data, "%lx+%lx", &start, &size) != 2)
        abort();
    loadedAt = LoadAddress(program);
    from = (loadedAt + start) & ~(PageSize - 1);
    to = (loadedAt + start + size + PageSize - 1) & ~(PageSize - 1);
    readLines.assign((to - from) / LineSize, 0);

    struct sigaction action{};
    action.sa_flags = SA_SIGINFO;
    action.sa_sigaction = OnRead;
    sigaction(SIGSEGV, &action, nullptr);
    action.sa_sigaction = OnStep;
    sigaction(SIGTRAP, &action, nullptr);
    mprotect(reinterpret_cast<void*>(from), to - from, PROT_NONE);
}

} // namespace

extern "C" void _Exit(int status)
{
    if (const char* out = getenv("CONSTANT_READS"); out && from) {
        mprotect(reinterpret_cast<void*>(from), to - from, PROT_READ);
        FILE* file = fopen(out, "w");
        for (unsigned long line = 0; line < readLines.size(); ++line) {
            if (readLines[line])
                fprintf(file, "%lx\n", from - loadedAt + line * LineSize);
        }
        fclose(file);
    }
    reinterpret_cast<void (*)(int)>(dlsym(RTLD_NEXT, "_Exit"))(status);
    __builtin_unreachable();
}
