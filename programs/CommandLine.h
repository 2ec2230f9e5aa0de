#pragma once

#include "platform/system/Package.h"

#include <cstdio>
#include <string_view>

namespace Orvinel::SolvaneApp {

/// What the three programs' command lines have in common. Works before there is an application object, and so without
/// a display.
struct CommandLine {
    const char* Program;
    /// What follows "Usage: ".
    const char* Usage;

    /// Answers --help and --version. True when it did, and the program is done.
    bool Answer(int argc, char** argv) const
    {
        const std::string_view option = argc > 1 ? argv[1] : "";
        if (option == "--help" || option == "-h")
            std::printf("Usage: %s\n", Usage);
        else if (option == "--version")
            std::printf("%s %s\n", Program, qPrintable(Platform::Package::Version().toString()));
        else
            return false;
        return true;
    }

    /// For arguments that make no sense: prints the usage as an error, and gives the exit code.
    int Refuse() const
    {
        std::fprintf(stderr, "Usage: %s\n", Usage);
        return 2;
    }
};

} // namespace Orvinel::SolvaneApp
