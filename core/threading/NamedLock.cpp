/*
 * Takes a file lock under a prefixed name and holds it in `m_slot` until `Release` or destruction.
 */
#include "core/threading/NamedLock.h"

#include "core/telemetry/Telemetry.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"

namespace Orvinel::SolvaneApp::Core {

NamedLock::NamedLock(const QString& name)
    : m_name("ORVINEL-" + name)
{
    if (IsBlank(name))
        throw InvalidArgument("name");
}

NamedLock::~NamedLock()
{
    // Ends a wait still under way in `AcquireAsync`; a held slot goes with the members.
    m_destruction.request_stop();
}

QCoro::Task<bool> NamedLock::AcquireAsync(std::optional<std::chrono::milliseconds> timeout)
{
    const std::stop_token destruction = m_destruction.get_token();
    try {
        auto slot = co_await Platform::FileLock::AcquireAsync(m_name, timeout, destruction);
        // The instance may have been destroyed during the wait, so nothing of it is touched unless
        // a slot came.
        if (!slot)
            co_return false;
        m_slot = std::move(slot);
        co_return true;
    } catch (const FileSystemException& error) {
        Telemetry::TrackException(error, timeout ? ExceptionCode::MTU003 : ExceptionCode::MTU001);
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, timeout ? ExceptionCode::MTU004 : ExceptionCode::MTU002);
    }
    co_return false;
}

void NamedLock::Release()
{
    m_slot.reset();
}

} // namespace Orvinel::SolvaneApp::Core
