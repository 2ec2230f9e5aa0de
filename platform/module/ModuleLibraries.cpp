/*
 * Exports the one shared ModuleLibraries instance under an unmangled C name.
 */
#include "platform/module/ModuleLibraries.h"

extern "C" const Orvinel::SolvaneApp::Platform::LoadedLibraries* SolvaneLoadedLibraries()
{
    static const Orvinel::SolvaneApp::Platform::ModuleLibraries libraries;
    return &libraries;
}
