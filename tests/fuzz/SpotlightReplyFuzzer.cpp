// The Windows Spotlight delivery reply, with the JSON texts that its items carry, as the provider reads it.
#include "imaging/pictures/WinSpotlightPicture.h"
#include "imaging/providers/WinSpotlightPictureProvider.h"
#include "tests/fuzz/StoredPicture.h"

using namespace Orvinel::SolvaneApp;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzzing::StartInEmptyHome(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString reply = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // A portrait display takes the other version first.
    for (const QSize display : {QSize(1920, 1080), QSize(1080, 1920)}) {
        std::vector<std::shared_ptr<Imaging::WinSpotlightPicture>> pictures;
        try {
            pictures = Imaging::WinSpotlightPictureProvider::ParseReply(reply, display);
        } catch (const std::exception&) {
            // The provider reports a reply that it cannot read, and asks again.
            return 0;
        }
        for (const auto& picture : pictures) {
            Fuzzing::Require(!picture->PictureIds().isEmpty(), "A picture has identifiers.");
            Fuzzing::CheckStoredAlike(*picture);
        }
    }
    return 0;
}
