#include "platform/system/Clock.h"

#include "platform/base/Async.h"

#include <QTimer>

namespace Orvinel::SolvaneApp::Platform {
namespace {

std::shared_ptr<Clock>& Current()
{
    static auto clock = std::make_shared<Clock>();
    return clock;
}

} // namespace

QDateTime Clock::Now()
{
    return Current()->Read();
}

QCoro::Task<> Clock::DelayAsync(std::chrono::milliseconds duration)
{
    return Current()->WaitAsync(duration);
}

void Clock::Replace(std::shared_ptr<Clock> clock)
{
    Current() = std::move(clock);
}

QDateTime Clock::Read() const
{
    return QDateTime::currentDateTime();
}

QCoro::Task<> Clock::WaitAsync(std::chrono::milliseconds duration)
{
    const Completion elapsed;
    QTimer::singleShot(duration, Qt::PreciseTimer, [elapsed] { elapsed.Complete(); });
    co_await elapsed.WaitAsync();
}

} // namespace Orvinel::SolvaneApp::Platform
