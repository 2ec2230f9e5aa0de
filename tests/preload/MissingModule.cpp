// Preloaded into a program, makes it find no module of libraries, as an installation that lost the file would: every
// dlopen of a file named libsolvane-libraries.so fails.

#include <dlfcn.h>

#include <cstring>

extern "C" void* dlopen(const char* file, int flags)
{
    static const auto real = reinterpret_cast<void* (*)(const char*, int)>(dlsym(RTLD_NEXT, "dlopen"));
    if (const char* name = file ? std::strrchr(file, '/') : nullptr;
        name && std::strcmp(name, "/libsolvane-libraries.so") == 0)
        return nullptr;
    return real(file, flags);
}
