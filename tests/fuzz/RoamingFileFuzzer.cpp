// The roaming settings file, which another computer's sync service puts in place, whole or not.
#include "platform/settings/RoamingFile.h"
#include "tests/fuzz/FuzzerHome.h"

using namespace Orvinel::SolvaneApp;
using Platform::RoamingFileContent;
namespace RoamingFile = Platform::RoamingFile;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzzing::StartInEmptyHome(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const RoamingFileContent content = RoamingFile::Read(bytes);
    Fuzzing::Require(content.Outcome == RoamingFileContent::Kind::Good || !content.Problem.isEmpty(),
                     "A file that is not taken in says why.");
    if (content.Outcome != RoamingFileContent::Kind::Good)
        return 0;

    // What was taken in is written out as the same values, and the same values always give the same bytes.
    const QByteArray written = RoamingFile::Write(content.Settings);
    const RoamingFileContent again = RoamingFile::Read(written);
    Fuzzing::Require(again.Outcome == RoamingFileContent::Kind::Good, "What is written out reads back.");
    Fuzzing::Require(again.Settings == content.Settings, "What is written out keeps its values.");
    Fuzzing::Require(RoamingFile::Write(again.Settings) == written, "The same values give the same bytes.");
    return 0;
}
