#include "platform/system/BusReply.h"

#include "platform/base/Async.h"

#include <QDBusPendingCallWatcher>

namespace Orvinel::SolvaneApp::Platform {

QCoro::Task<QDBusMessage> ReplyAsync(QDBusPendingCall call)
{
    // A call that could not be sent, for want of a bus, is finished from the start, and no watcher hears of it.
    if (call.isFinished())
        co_return call.reply();

    const Completion<QDBusMessage> replied;
    const QDBusPendingCallWatcher watcher(call);
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished,
                     [replied](const QDBusPendingCallWatcher* finished) { replied.Complete(finished->reply()); });
    co_return co_await replied.WaitAsync();
}

} // namespace Orvinel::SolvaneApp::Platform
