#pragma once

#include <QCoroTask>
#include <QDBusMessage>
#include <QDBusPendingCall>

namespace Orvinel::SolvaneApp::Platform {

/// The reply to a call on the bus, an error reply included. Waits as every other wait of the programs does, so the
/// program's end can give it up and unwind the caller.
QCoro::Task<QDBusMessage> ReplyAsync(QDBusPendingCall call);

} // namespace Orvinel::SolvaneApp::Platform
