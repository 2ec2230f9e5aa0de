#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>

namespace Orvinel::SolvaneApp::Core::UserMessages {

/// The window fills this; a background task has nobody to tell.
inline std::function<QCoro::Task<>(QString title, QString message)> ShowMessageAction;

/// Ends when the user has closed the message, and at once without the hook.
QCoro::Task<> ShowMessageAsync(QString title, QString message);

} // namespace Orvinel::SolvaneApp::Core::UserMessages
