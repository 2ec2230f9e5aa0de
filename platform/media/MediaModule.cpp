/*
 * Loads the media module with `dlopen`, keeps the pointer from its entry point in a local static,
 * and never closes the library, so the reference it returns stays valid.
 */
#include "platform/media/MediaModule.h"

#include "platform/base/Exceptions.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace Orvinel::SolvaneApp::Platform {

const MediaModule& MediaModule::Get()
{
    static const MediaModule* const module = [] {
        // An installed program finds it from its own folder, wherever the package put both.
        const QString installed =
            QFileInfo(QFile::symLinkTarget("/proc/self/exe")).dir().filePath(SOLVANE_INSTALLED_MEDIA_MODULE);
        QStringList failures;
        for (const QString& path : {QString(SOLVANE_BUILT_MEDIA_MODULE), installed}) {
            void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
            const auto entry =
                library ? reinterpret_cast<const MediaModule* (*)()>(dlsym(library, EntryPoint)) : nullptr;
            if (entry)
                return entry();
            // Read at once, because the next `dlopen` or `dlsym` replaces the message.
            failures.append(QString::fromLocal8Bit(dlerror()));
        }
        // An initialiser that throws leaves the static unset, so the next call tries again.
        throw Exception("Solvane's media module cannot be loaded: " + failures.join("; "));
    }();
    return *module;
}

} // namespace Orvinel::SolvaneApp::Platform
