#pragma once

#include "app/dialogs/MessageDialogModel.h"

#include <QCoroTask>
#include <QSize>

namespace Orvinel::SolvaneApp::App::Messages {

/// The size in pixels of the screen that the window is on.
QSize GetDisplaySize();

// The one way to show a message. A blank message or button text fails the task with `InvalidArgument`.

QCoro::Task<DialogResult> ShowMessageAsync(QString message);
QCoro::Task<DialogResult> ShowMessageAsync(QString title, QString message, ExtraContent content = {});
QCoro::Task<DialogResult> ShowMessageAsync(QString title, QString message, QString rejectButtonText,
                                           ExtraContent content = {});
QCoro::Task<DialogResult> ShowMessageAsync(QString title, QString message, DialogButtons buttons,
                                           ExtraContent content = {});

} // namespace Orvinel::SolvaneApp::App::Messages
