/*
 * Installs the same handler for libtiff's errors and its warnings, replacing the process-wide
 * ones.
 */
#include "platform/module/ModuleLibraries.h"

#include <tiffio.h>

namespace Orvinel::SolvaneApp::Platform {

void ModuleLibraries::SetTiffMessageHandler(TiffMessageHandler handler) const
{
    TIFFSetErrorHandler(handler);
    TIFFSetWarningHandler(handler);
}

} // namespace Orvinel::SolvaneApp::Platform
