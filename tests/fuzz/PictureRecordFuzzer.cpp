// A stored picture record, the composite value of a settings.db row, as it is rebuilt into a picture.
#include "tests/fuzz/StoredPicture.h"

using namespace Orvinel::SolvaneApp;
using Platform::SettingRecord;
using Platform::SettingValue;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzzing::StartInEmptyHome(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto record = SettingValue::Decode("composite", text).TryAs<SettingRecord>();
    if (!record)
        return 0;
    std::shared_ptr<Data::Picture> picture;
    try {
        picture = Imaging::PictureLoader::LoadPicture(*record);
    } catch (const std::exception&) {
        // An unreadable record is forgotten, and its source starts afresh.
        return 0;
    }
    Fuzzing::CheckStoredAlike(*picture);
    Fuzzing::CheckStoredAlike(*picture->Clone());
    return 0;
}
