// The image archive's reply, as the Bing provider reads it into its newest picture.
#include "imaging/pictures/BingPicture.h"
#include "imaging/providers/BingPictureProvider.h"
#include "tests/fuzz/StoredPicture.h"

using namespace Orvinel::SolvaneApp;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzzing::StartInEmptyHome(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::shared_ptr<Imaging::BingPicture> picture;
    try {
        picture = Imaging::BingPictureProvider::ParseReply(
            QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), {1920, 1080},
            "en-US");
    } catch (const std::exception&) {
        // The provider reports a reply that it cannot read, and keeps its picture.
        return 0;
    }
    Fuzzing::CheckStoredAlike(*picture);
    return 0;
}
