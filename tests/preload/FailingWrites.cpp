// Preloaded into a program, makes its writes below one folder fail from the Nth on, as a full disk (ENOSPC) or a
// folder mounted read-only (EROFS) would. Running as root, a chmod stops nothing, so the errors are made here.
//
//     SOLVANE_FAIL_WRITES_UNDER   the folder
//     SOLVANE_FAIL_WRITES_ERROR   ENOSPC or EROFS
//     SOLVANE_FAIL_WRITES_FROM    N, counted from 1; 0 counts without failing
//     SOLVANE_FAIL_WRITES_COUNT   a file that receives the number of writes counted, when the program exits or
//                                 leaves through _Exit
//
// A full disk still opens, truncates and removes, and fails what needs room; a read-only folder refuses every change.
// Descriptors are named through /proc, so writes to pipes and sockets never count.

#include <dlfcn.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The prefix that paths are compared with as plain text. No symbolic link in it is followed, so it
// has to be spelled as /proc/self/fd spells the folder.
char folder[4096];
// At 0 every path and descriptor test answers false, so all calls go through uncounted.
size_t folderLength = 0;
// An errno value: Refuse stores it in errno, and the posix_fallocate pair returns it directly.
int error = 0;
long failFrom = 0;
char countFile[4096];
// Atomic because a program may write on several threads at once, and two changes must not get the
// same number.
std::atomic<long> counted;

// Runs as the library is loaded, before main. A call made earlier finds folderLength still 0 and
// passes.
[[gnu::constructor]] void ReadFault()
{
    const char* under = std::getenv("SOLVANE_FAIL_WRITES_UNDER");
    const char* name = std::getenv("SOLVANE_FAIL_WRITES_ERROR");
    const char* from = std::getenv("SOLVANE_FAIL_WRITES_FROM");
    const char* count = std::getenv("SOLVANE_FAIL_WRITES_COUNT");
    // An empty or overlong folder leaves the faults off. The strict comparison keeps a byte for
    // the terminator.
    if (under && *under && std::strlen(under) < sizeof folder) {
        std::strcpy(folder, under);
        folderLength = std::strlen(folder);
        // IsBelow expects the separator right after the prefix, so "/tmp/a//" has to become
        // "/tmp/a"; with the slashes kept, "/tmp/a/x" would not match.
        while (folderLength > 1 && folder[folderLength - 1] == '/')
            folder[--folderLength] = '\0';
    }
    // Anything but EROFS, a missing variable included, means a full disk.
    error = name && std::strcmp(name, "EROFS") == 0 ? EROFS : ENOSPC;
    // Text that is no number becomes 0, which counts without failing.
    failFrom = from ? std::atol(from) : 0;
    if (count && std::strlen(count) < sizeof countFile)
        std::strcpy(countFile, count);
    // The programs that it starts write as they please.
    for (const char* variable : {"SOLVANE_FAIL_WRITES_UNDER", "SOLVANE_FAIL_WRITES_ERROR", "SOLVANE_FAIL_WRITES_FROM",
                                 "SOLVANE_FAIL_WRITES_COUNT"})
        unsetenv(variable);
}

// Runs at a normal exit, and _Exit calls it by hand since that skips destructors. The file is
// opened with "w", so it holds one number, not a history.
[[gnu::destructor]] void WriteCount()
{
    if (!*countFile)
        return;
    if (FILE* file = std::fopen(countFile, "w")) {
        std::fprintf(file, "%ld\n", counted.load());
        std::fclose(file);
    }
}

// Finds the definition that comes after this library in the search order. Calling the function by
// its plain name would land in the replacement again and recurse without end. Function must match
// the real signature exactly, as the cast checks nothing.
template <typename Function>
Function Next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Tells whether a path is the folder itself or lies in it. The character after the prefix decides:
// for "/tmp/a", both "/tmp/a" and "/tmp/a/x" match, while "/tmp/ab" does not. The path is taken as
// given; the overload with a directory resolves it first.
bool IsBelow(const char* path)
{
    return folderLength > 0 && path && std::strncmp(path, folder, folderLength) == 0
        && (path[folderLength] == '/' || path[folderLength] == '\0');
}

/// The absolute form of a path given beside a folder's descriptor. Empty when it cannot be told.
bool Resolve(int directory, const char* path, char* resolved, size_t size)
{
    if (!path)
        return false;
    // As in the kernel, an absolute path makes the directory irrelevant, and AT_FDCWD stands for
    // the working directory, which has no descriptor to look up.
    if (path[0] == '/' || directory == AT_FDCWD) {
        // snprintf returns the length it would have needed, so a result of size or more means that
        // the path was cut, and a cut path must not be compared.
        if (path[0] == '/')
            return std::snprintf(resolved, size, "%s", path) < static_cast<int>(size);
        char current[4096];
        if (!getcwd(current, sizeof current))
            return false;
        return std::snprintf(resolved, size, "%s/%s", current, path) < static_cast<int>(size);
    }
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", directory);
    char base[4096];
    // readlink writes no terminator, hence the spare byte here and the explicit '\0' below.
    const ssize_t length = readlink(link, base, sizeof base - 1);
    if (length <= 0)
        return false;
    base[length] = '\0';
    // With descriptor 5 open on "/tmp/a" and the path "b.txt", this gives "/tmp/a/b.txt". Parts
    // such as ".." stay in the text.
    return std::snprintf(resolved, size, "%s/%s", base, path) < static_cast<int>(size);
}

// A path that cannot be resolved counts as outside the folder, so its call goes through unharmed.
// The length is tested first to spare the lookup when no folder is set.
bool IsBelow(int directory, const char* path)
{
    char resolved[8192];
    return folderLength > 0 && Resolve(directory, path, resolved, sizeof resolved) && IsBelow(resolved);
}

// Asks /proc for the name at the moment of the call, so a file renamed since it was opened is
// judged by its present place. A deleted file still matches, because the kernel only appends a
// note to its old path.
bool IsDescriptorBelow(int descriptor)
{
    if (folderLength == 0 || descriptor < 0)
        return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    char path[4096];
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length <= 0)
        return false;
    path[length] = '\0';
    return IsBelow(path);
}

/// Counts one change below the folder, and tells whether it is to fail.
bool Fails(bool isBelow, bool needsRoom)
{
    // Changes elsewhere take no number, so N depends only on what happens below the folder.
    if (!isBelow)
        return false;
    // Each caller gets its own number from the increment itself; reading the counter again later
    // could give another thread's.
    const long number = ++counted;
    // With N = 3, changes 1 and 2 pass, and the third and all later ones are candidates for
    // failing.
    if (failFrom <= 0 || number < failFrom)
        return false;
    // A change that needs no room passes on a full disk even after N, though it has used up a
    // number. On a read-only folder it is refused like the others.
    return error == EROFS || needsRoom;
}

// Fails the way a system call does, with errno set and -1 returned. The real function is not
// called, so nothing changes on the disk.
template <typename Result>
Result Refuse()
{
    errno = error;
    return static_cast<Result>(-1);
}

// O_RDONLY has no bit of its own, so a plain reading open matches none of these. O_CREAT counts
// even beside O_RDONLY, as it may add a file.
bool IsWriting(int flags)
{
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND)) != 0;
}

// Callers pass a mode only when a file may be created, and fetching an argument that was not
// passed is undefined. The 0 given otherwise is ignored by the real call.
mode_t ModeOf(int flags, va_list arguments)
{
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

// Serves openat and openat64, which differ only in the name looked up.
int OpenAt(const char* name, int directory, const char* path, int flags, mode_t mode)
{
    // A file that does not exist yet needs an inode, which a full disk may still have.
    if (IsWriting(flags) && Fails(IsBelow(directory, path), false))
        return Refuse<int>();
    return Next<int (*)(int, const char*, int, mode_t)>(name)(directory, path, flags, mode);
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    // The order matters: Fails counts as it answers, so IsWriting has to rule out reading opens
    // first.
    if (IsWriting(flags) && Fails(IsBelow(path), false))
        return Refuse<int>();
    return Next<int (*)(const char*, int, mode_t)>("open")(path, flags, mode);
}

// Programs built for large files call the names ending in 64. These are symbols of their own, so
// each needs a replacement that forwards to its own namesake.
int open64(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    if (IsWriting(flags) && Fails(IsBelow(path), false))
        return Refuse<int>();
    return Next<int (*)(const char*, int, mode_t)>("open64")(path, flags, mode);
}

// NOLINTNEXTLINE(readability-identifier-naming): the C library's own name, which this replaces.
int __open_2(const char* path, int flags) noexcept
{
    // Fortified builds call this form for an open without a mode, so there is no variable argument
    // to fetch.
    if (IsWriting(flags) && Fails(IsBelow(path), false))
        return Refuse<int>();
    return Next<int (*)(const char*, int)>("__open_2")(path, flags);
}

// NOLINTNEXTLINE(readability-identifier-naming): the C library's own name, which this replaces.
int __open64_2(const char* path, int flags) noexcept
{
    if (IsWriting(flags) && Fails(IsBelow(path), false))
        return Refuse<int>();
    return Next<int (*)(const char*, int)>("__open64_2")(path, flags);
}

int openat(int directory, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return OpenAt("openat", directory, path, flags, mode);
}

int openat64(int directory, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return OpenAt("openat64", directory, path, flags, mode);
}

// Creates or truncates by definition, so there are no flags to test.
int creat(const char* path, mode_t mode)
{
    if (Fails(IsBelow(path), false))
        return Refuse<int>();
    return Next<int (*)(const char*, mode_t)>("creat")(path, mode);
}

int creat64(const char* path, mode_t mode)
{
    if (Fails(IsBelow(path), false))
        return Refuse<int>();
    return Next<int (*)(const char*, mode_t)>("creat64")(path, mode);
}

// An empty write takes no room and is not counted. Since the test is made on the descriptor, a
// file opened before the Nth change fails here too.
ssize_t write(int descriptor, const void* bytes, size_t size)
{
    if (size > 0 && Fails(IsDescriptorBelow(descriptor), true))
        return Refuse<ssize_t>();
    return Next<ssize_t (*)(int, const void*, size_t)>("write")(descriptor, bytes, size);
}

ssize_t pwrite(int descriptor, const void* bytes, size_t size, off_t offset)
{
    if (size > 0 && Fails(IsDescriptorBelow(descriptor), true))
        return Refuse<ssize_t>();
    return Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite")(descriptor, bytes, size, offset);
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t size, off64_t offset)
{
    if (size > 0 && Fails(IsDescriptorBelow(descriptor), true))
        return Refuse<ssize_t>();
    return Next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64")(descriptor, bytes, size, offset);
}

// One call is one change, however many vectors it gathers.
ssize_t writev(int descriptor, const iovec* vectors, int count)
{
    if (Fails(IsDescriptorBelow(descriptor), true))
        return Refuse<ssize_t>();
    return Next<ssize_t (*)(int, const iovec*, int)>("writev")(descriptor, vectors, count);
}

// Only the destination is tested, because reading out of the folder changes nothing in it.
ssize_t sendfile(int to, int from, off_t* offset, size_t count) noexcept
{
    if (Fails(IsDescriptorBelow(to), true))
        return Refuse<ssize_t>();
    return Next<ssize_t (*)(int, int, off_t*, size_t)>("sendfile")(to, from, offset, count);
}

ssize_t sendfile64(int to, int from, off64_t* offset, size_t count) noexcept
{
    if (Fails(IsDescriptorBelow(to), true))
        return Refuse<ssize_t>();
    return Next<ssize_t (*)(int, int, off64_t*, size_t)>("sendfile64")(to, from, offset, count);
}

// The destination is the third argument here, unlike in sendfile.
ssize_t copy_file_range(int from, loff_t* fromOffset, int to, loff_t* toOffset, size_t count, unsigned flags)
{
    if (Fails(IsDescriptorBelow(to), true))
        return Refuse<ssize_t>();
    return Next<ssize_t (*)(int, loff_t*, int, loff_t*, size_t, unsigned)>("copy_file_range")(from, fromOffset, to,
                                                                                              toOffset, count, flags);
}

/// A clone shares the source's blocks, and is refused as a copy would be.
int ioctl(int descriptor, unsigned long request, ...) noexcept
{
    va_list arguments;
    va_start(arguments, request);
    // The type of the argument depends on the request. It is fetched as a pointer and handed on
    // unread.
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    // The request is compared first, so that other requests take no number. For FICLONE the
    // descriptor is the destination, and the argument holds the source.
    if (request == FICLONE && Fails(IsDescriptorBelow(descriptor), true))
        return Refuse<int>();
    return Next<int (*)(int, unsigned long, void*)>("ioctl")(descriptor, request, argument);
}

// Passes on a full disk, but is still counted, so it moves the point from which later writes fail.
int ftruncate(int descriptor, off_t length) noexcept
{
    if (Fails(IsDescriptorBelow(descriptor), false))
        return Refuse<int>();
    return Next<int (*)(int, off_t)>("ftruncate")(descriptor, length);
}

int ftruncate64(int descriptor, off64_t length) noexcept
{
    if (Fails(IsDescriptorBelow(descriptor), false))
        return Refuse<int>();
    return Next<int (*)(int, off64_t)>("ftruncate64")(descriptor, length);
}

// Reserves blocks ahead of the writing, so a full disk refuses it.
int fallocate(int descriptor, int mode, off_t offset, off_t length)
{
    if (Fails(IsDescriptorBelow(descriptor), true))
        return Refuse<int>();
    return Next<int (*)(int, int, off_t, off_t)>("fallocate")(descriptor, mode, offset, length);
}

int fallocate64(int descriptor, int mode, off64_t offset, off64_t length)
{
    if (Fails(IsDescriptorBelow(descriptor), true))
        return Refuse<int>();
    return Next<int (*)(int, int, off64_t, off64_t)>("fallocate64")(descriptor, mode, offset, length);
}

int posix_fallocate(int descriptor, off_t offset, off_t length)
{
    // It reports its error rather than setting errno.
    if (Fails(IsDescriptorBelow(descriptor), true))
        return error;
    return Next<int (*)(int, off_t, off_t)>("posix_fallocate")(descriptor, offset, length);
}

int posix_fallocate64(int descriptor, off64_t offset, off64_t length)
{
    // Returns the error number itself, as its callers do not look for -1.
    if (Fails(IsDescriptorBelow(descriptor), true))
        return error;
    return Next<int (*)(int, off64_t, off64_t)>("posix_fallocate64")(descriptor, offset, length);
}

// Moving a file out changes the folder as much as moving one in, so either end is enough. A rename
// within the folder is still one change, as both tests feed a single call of Fails.
int rename(const char* from, const char* to) noexcept
{
    if (Fails(IsBelow(from) || IsBelow(to), true))
        return Refuse<int>();
    return Next<int (*)(const char*, const char*)>("rename")(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept
{
    // Each path is resolved against its own descriptor, as the two may name different folders.
    if (Fails(IsBelow(fromFolder, from) || IsBelow(toFolder, to), true))
        return Refuse<int>();
    return Next<int (*)(int, const char*, int, const char*)>("renameat")(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept
{
    if (Fails(IsBelow(fromFolder, from) || IsBelow(toFolder, to), true))
        return Refuse<int>();
    return Next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2")(fromFolder, from, toFolder, to,
                                                                                    flags);
}

// Only the new name counts; the existing file may lie anywhere.
int link(const char* from, const char* to) noexcept
{
    if (Fails(IsBelow(to), true))
        return Refuse<int>();
    return Next<int (*)(const char*, const char*)>("link")(from, to);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept
{
    if (Fails(IsBelow(toFolder, to), true))
        return Refuse<int>();
    return Next<int (*)(int, const char*, int, const char*, int)>("linkat")(fromFolder, from, toFolder, to, flags);
}

// The target is just text kept in the link, so it is not tested.
int symlink(const char* target, const char* path) noexcept
{
    if (Fails(IsBelow(path), true))
        return Refuse<int>();
    return Next<int (*)(const char*, const char*)>("symlink")(target, path);
}

int symlinkat(const char* target, int folderOfPath, const char* path) noexcept
{
    if (Fails(IsBelow(folderOfPath, path), true))
        return Refuse<int>();
    return Next<int (*)(const char*, int, const char*)>("symlinkat")(target, folderOfPath, path);
}

// A new folder needs room for its entries, so a full disk refuses it, unlike the opening of a new
// file.
int mkdir(const char* path, mode_t mode) noexcept
{
    if (Fails(IsBelow(path), true))
        return Refuse<int>();
    return Next<int (*)(const char*, mode_t)>("mkdir")(path, mode);
}

int mkdirat(int directory, const char* path, mode_t mode) noexcept
{
    if (Fails(IsBelow(directory, path), true))
        return Refuse<int>();
    return Next<int (*)(int, const char*, mode_t)>("mkdirat")(directory, path, mode);
}

// Removing gives room back, so only EROFS refuses it; with ENOSPC it is counted and passes.
int unlink(const char* path) noexcept
{
    if (Fails(IsBelow(path), false))
        return Refuse<int>();
    return Next<int (*)(const char*)>("unlink")(path);
}

// Covers the removal of folders as well, which is asked for through the flags.
int unlinkat(int directory, const char* path, int flags) noexcept
{
    if (Fails(IsBelow(directory, path), false))
        return Refuse<int>();
    return Next<int (*)(int, const char*, int)>("unlinkat")(directory, path, flags);
}

int rmdir(const char* path) noexcept
{
    if (Fails(IsBelow(path), false))
        return Refuse<int>();
    return Next<int (*)(const char*)>("rmdir")(path);
}

// The programs leave through it once their work has ended, and then no destructor runs.
void _Exit(int status)
{
    // Has to come first, as the real _Exit does not return.
    WriteCount();
    Next<void (*)(int)>("_Exit")(status);
    __builtin_unreachable();
}
}
