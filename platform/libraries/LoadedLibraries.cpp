#include "platform/libraries/LoadedLibraries.h"

#include "platform/base/Exceptions.h"
#include "platform/libraries/GSettingsLibrary.h"
#include "platform/libraries/WaylandLibrary.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace Orvinel::SolvaneApp::Platform {

namespace {

/// A program of the build takes the build's module, and an installed one the module installed beside it. An
/// installed program never looks into the folder where it was built: that folder may be gone, and whoever makes it
/// anew would choose the code that the program runs.
QString ModulePath(const char* built, const char* installed)
{
    const QString program = QFile::symLinkTarget("/proc/self/exe");
    const QString build = QFileInfo(SOLVANE_BUILD_FOLDER).canonicalFilePath();
    if (!build.isEmpty() && program.startsWith(build + '/'))
        return built;
    return QFileInfo(program).dir().filePath(installed);
}

/// What the module's entry point gives.
template <typename Interface>
const Interface& Load(const char* built, const char* installed)
{
    void* library = dlopen(QFile::encodeName(ModulePath(built, installed)).constData(), RTLD_NOW | RTLD_LOCAL);
    const auto entry =
        library ? reinterpret_cast<const Interface* (*)()>(dlsym(library, Interface::EntryPoint)) : nullptr;
    if (!entry)
        throw Exception("Solvane's module of libraries cannot be loaded: " + QString::fromLocal8Bit(dlerror()));
    return *entry();
}

} // namespace

const LoadedLibraries& LoadedLibraries::Get()
{
    static const LoadedLibraries& module = Load<LoadedLibraries>(SOLVANE_BUILT_MODULE, SOLVANE_INSTALLED_MODULE);
    return module;
}

const GSettingsLibrary& GSettingsLibrary::Get()
{
    static const GSettingsLibrary& module =
        Load<GSettingsLibrary>(SOLVANE_BUILT_GSETTINGS_MODULE, SOLVANE_INSTALLED_GSETTINGS_MODULE);
    return module;
}

const WaylandLibrary& WaylandLibrary::Get()
{
    static const WaylandLibrary& module =
        Load<WaylandLibrary>(SOLVANE_BUILT_WAYLAND_MODULE, SOLVANE_INSTALLED_WAYLAND_MODULE);
    return module;
}

} // namespace Orvinel::SolvaneApp::Platform
