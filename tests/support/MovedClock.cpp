/*
 * Keeps offsets to the real clocks in a file whose path child programs inherit through the
 * environment, along with a library to preload. This process started without that library, so Read
 * adds the offset itself.
 */
#include "tests/support/MovedClock.h"

#include "platform/background/RegistrationStore.h"
#include "platform/power/Power.h"
#include "tests/support/Testing.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

constexpr char ShiftFile[] = "clock-shift";

} // namespace

MovedClock& MovedClock::Install()
{
    const auto clock = std::make_shared<MovedClock>();
    clock->Publish();
    qputenv(ClockShift::FileVariable, QFile::encodeName(Home().FileNamed(ShiftFile).Path()));
    qputenv("LD_PRELOAD", SOLVANE_SHIFTED_CLOCK);
    Replace(clock);
    return *clock;
}

void MovedClock::Set(const QDateTime& now)
{
    // Replaces any earlier offset: with a real time of 12:00, setting 13:00 gives 3600.
    m_shift.Wall = now.toSecsSinceEpoch() - QDateTime::currentSecsSinceEpoch();
    Publish();
}

void MovedClock::Advance(std::chrono::seconds duration)
{
    m_shift.Wall += duration.count();
    m_shift.SinceBoot += duration.count();
    Publish();
}

void MovedClock::AdvanceAwake(std::chrono::seconds duration)
{
    // Changed before Advance, so that its single Publish carries all three offsets.
    m_shift.Monotonic += duration.count();
    Advance(duration);
}

void MovedClock::Reboot()
{
    // After 5000 seconds of real uptime this is -5000, so the count restarts at zero.
    m_shift.SinceBoot = -(Platform::Power::Uptime() / 1s);
    Publish();
}

QDateTime MovedClock::Read() const
{
    return QDateTime::currentDateTime().addSecs(m_shift.Wall);
}

void MovedClock::Publish() const
{
    // Written as raw bytes, so writer and reader must agree on the layout of ClockShift.
    MakeFile(ShiftFile, QByteArray(reinterpret_cast<const char*>(&m_shift), sizeof m_shift));
    // The kernel's clock has not moved, so it will not wake the agent.
    Platform::RegistrationStore::AnnounceChange();
}

} // namespace Orvinel::SolvaneApp::Testing
