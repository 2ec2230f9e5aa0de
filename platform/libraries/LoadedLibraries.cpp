#include "platform/libraries/LoadedLibraries.h"

#include "platform/base/Exceptions.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace Orvinel::SolvaneApp::Platform {

namespace {

/// A program of the build takes the build's module, and an installed one the module installed beside it. An
/// installed program never looks into the folder where it was built: that folder may be gone, and whoever makes it
/// anew would choose the code that the program runs.
QString ModulePath()
{
    const QString program = QFile::symLinkTarget("/proc/self/exe");
    const QString build = QFileInfo(SOLVANE_BUILD_FOLDER).canonicalFilePath();
    if (!build.isEmpty() && program.startsWith(build + '/'))
        return SOLVANE_BUILT_MODULE;
    return QFileInfo(program).dir().filePath(SOLVANE_INSTALLED_MODULE);
}

} // namespace

const LoadedLibraries& LoadedLibraries::Get()
{
    static const LoadedLibraries* const module = [] {
        const QString path = ModulePath();
        void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        const auto entry =
            library ? reinterpret_cast<const LoadedLibraries* (*)()>(dlsym(library, EntryPoint)) : nullptr;
        if (!entry)
            throw Exception("Solvane's module of libraries cannot be loaded: " + QString::fromLocal8Bit(dlerror()));
        return entry();
    }();
    return *module;
}

} // namespace Orvinel::SolvaneApp::Platform
