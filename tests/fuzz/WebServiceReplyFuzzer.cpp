// A reply of the application's web service, read as each of its kinds: a new ticket or message, a ticket, the update
// check and the dynamic settings.
#include "core/DynamicSettings.h"
#include "core/support/Feedback.h"
#include "core/updates/UpdatesHelper.h"
#include "tests/fuzz/FuzzerHome.h"

using namespace Orvinel::SolvaneApp;

namespace {

/// The callers report what throws, and go on.
template <typename Read>
void Survive(Read read)
{
    try {
        read();
    } catch (const std::exception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzzing::StartInEmptyHome(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = QString::fromUtf8(body);
    Survive([&] { Core::Feedback::ReadReceipt(text); });
    Survive([&] { Core::Feedback::ReadTicket(text); });
    Survive([&] { Core::UpdatesHelper::ReadCheckResult(body); });
    Survive([&] { Core::DynamicSettings::ReadIsDonationFromStoreEnabled(body); });
    return 0;
}
