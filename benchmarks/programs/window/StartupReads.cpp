// Preloaded into OpenWindow, notes what the window reads of its program up to its first frame: the 64-byte lines of
// its constant data that it reads, and the instructions that it runs of a part of its code. When the frame ends the
// program, it writes their addresses in the program to the files that STARTUP_DATA_READS and STARTUP_CODE_RUNS name.
// scripts/startup-order lists the constants and functions that lie there, for the linker to put beside the start's
// code. The code is watched natively for what the start does only at full speed: where a program that it started
// answers before one of its waits runs out, for instance.
//
// The watched pages are kept shut. Each access stops, its page is opened for the one instruction that makes it, and
// then shut again; one stopped access at a time across the threads, so that none shuts a page under another's
// instruction. Another thread that reaches a page while it is open goes through unnoted, which the three starts that
// scripts/startup-order merges make up for. The kernel's own reads, of a constant passed to a system call, fail rather
// than stop, and go unnoted.

#include <dlfcn.h>
#include <pthread.h>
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

/// Pages of the program as loaded, shut until an access stops there.
struct Watched {
    unsigned long From = 0;
    unsigned long To = 0;
    int Protection = PROT_NONE;

    bool Contains(unsigned long address) const { return address >= From && address < To; }
};

unsigned long loadedAt = 0;
/// The constant data, and which of its lines have been read.
Watched data;
std::vector<unsigned char> readLines;
/// The code, and at which of its bytes an instruction has run.
Watched code;
std::vector<unsigned char> ranBytes;

/// The thread whose access is let through, or none. An instruction may reach across two pages of code and two of data,
/// and stop at each.
std::atomic<pid_t> reader{0};
thread_local std::array<unsigned long, 4> openPages __attribute__((tls_model("initial-exec")));
thread_local unsigned openCount __attribute__((tls_model("initial-exec"))) = 0;

void OnAccess(int, siginfo_t* info, void* context)
{
    const auto address = reinterpret_cast<unsigned long>(info->si_addr);
    const Watched& where = data.Contains(address) ? data : code;
    if (!where.Contains(address))
        abort();
    const pid_t self = static_cast<pid_t>(syscall(SYS_gettid));
    // An access of another thread's waits until its instruction is done.
    pid_t none = 0;
    while (reader.load() != self && !reader.compare_exchange_weak(none, self))
        none = 0;
    greg_t* registers = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
    if (&where == &data) {
        readLines[(address - data.From) / LineSize] = 1;
    } else if (const auto instruction = static_cast<unsigned long>(registers[REG_RIP]); code.Contains(instruction)) {
        ranBytes[instruction - code.From] = 1;
    }
    const unsigned long page = address & ~(PageSize - 1);
    if (openCount == openPages.size())
        abort();
    openPages[openCount++] = page;
    mprotect(reinterpret_cast<void*>(page), PageSize, where.Protection);
    registers[REG_EFL] |= TrapFlag;
}

void OnStep(int, siginfo_t*, void* context)
{
    // A trap of the program's own.
    if (openCount == 0)
        return;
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

/// The pages that hold the range "START+SIZE" of the program, which the variable names; none where it is not set.
Watched Range(const char* variable, int protection)
{
    unsigned long start = 0;
    unsigned long size = 0;
    const char* range = getenv(variable);
    if (!range)
        return {};
    if (sscanf(range, "%lx+%lx", &start, &size) != 2)
        abort();
    return {.From = (loadedAt + start) & ~(PageSize - 1),
            .To = (loadedAt + start + size + PageSize - 1) & ~(PageSize - 1),
            .Protection = protection};
}

void Write(const char* variable, const Watched& where, const std::vector<unsigned char>& accesses, unsigned long unit)
{
    const char* path = getenv(variable);
    if (!path)
        return;
    FILE* file = fopen(path, "w");
    if (!file)
        abort();
    for (unsigned long index = 0; index < accesses.size(); ++index) {
        if (accesses[index])
            fprintf(file, "%lx\n", where.From - loadedAt + index * unit);
    }
    fclose(file);
}

[[gnu::constructor]] void Start()
{
    // The window's own children, such as gsettings, are not watched once they run a program of their own.
    const char* program = getenv("STARTUP_PROGRAM");
    unsetenv("LD_PRELOAD");
    if (!program)
        return;
    loadedAt = LoadAddress(program);
    data = Range("STARTUP_DATA", PROT_READ);
    code = Range("STARTUP_CODE", PROT_READ | PROT_EXEC);
    readLines.assign((data.To - data.From) / LineSize, 0);
    ranBytes.assign(code.To - code.From, 0);

    struct sigaction action{};
    action.sa_flags = SA_SIGINFO;
    action.sa_sigaction = OnAccess;
    sigaction(SIGSEGV, &action, nullptr);
    action.sa_sigaction = OnStep;
    sigaction(SIGTRAP, &action, nullptr);
    // A child that a plain fork made has only the forking thread, whichever thread held the turn.
    pthread_atfork(nullptr, nullptr, [] {
        reader.store(0);
        openCount = 0;
    });
    for (const Watched* where : {&data, &code})
        mprotect(reinterpret_cast<void*>(where->From), where->To - where->From, PROT_NONE);
}

} // namespace

extern "C" void _Exit(int status)
{
    if (loadedAt) {
        for (const Watched* where : {&data, &code})
            mprotect(reinterpret_cast<void*>(where->From), where->To - where->From, where->Protection);
        Write("STARTUP_DATA_READS", data, readLines, LineSize);
        Write("STARTUP_CODE_RUNS", code, ranBytes, 1);
    }
    reinterpret_cast<void (*)(int)>(dlsym(RTLD_NEXT, "_Exit"))(status);
    __builtin_unreachable();
}
