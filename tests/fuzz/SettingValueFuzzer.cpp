// A settings.db row's type and value, as the store decodes them. The input is the type, a line break and the value.
#include "platform/settings/SettingValue.h"
#include "tests/fuzz/FuzzerHome.h"

using namespace Orvinel::SolvaneApp;
using Platform::SettingValue;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzzing::StartInEmptyHome(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const SettingValue value = SettingValue::Decode(input.section('\n', 0, 0), input.section('\n', 1));
    value.ToString();

    // Whatever was read is written back unchanged when its row is stored again.
    const SettingValue again = SettingValue::Decode(value.TypeName(), value.Encode());
    Fuzzing::Require(again.TypeName() == value.TypeName(), "A stored value keeps its type.");
    Fuzzing::Require(again.Encode() == value.Encode(), "A stored value keeps its text.");
    return 0;
}
