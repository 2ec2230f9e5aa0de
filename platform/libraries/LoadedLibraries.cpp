#include "platform/libraries/LoadedLibraries.h"

#include "platform/base/Exceptions.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace Orvinel::SolvaneApp::Platform {

const LoadedLibraries& LoadedLibraries::Get()
{
    static const LoadedLibraries* const module = [] {
        // An installed program finds it from its own folder, wherever the package put both.
        const QString installed =
            QFileInfo(QFile::symLinkTarget("/proc/self/exe")).dir().filePath(SOLVANE_INSTALLED_MODULE);
        QStringList failures;
        for (const QString& path : {QString(SOLVANE_BUILT_MODULE), installed}) {
            void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
            const auto entry =
                library ? reinterpret_cast<const LoadedLibraries* (*)()>(dlsym(library, EntryPoint)) : nullptr;
            if (entry)
                return entry();
            failures.append(QString::fromLocal8Bit(dlerror()));
        }
        throw Exception("Solvane's module of libraries cannot be loaded: " + failures.join("; "));
    }();
    return *module;
}

} // namespace Orvinel::SolvaneApp::Platform
