/*
 * Checks the texts of a message, wraps them in a dialog model and queues it with DialogPresenter.
 * The public overloads differ in which buttons they demand, and meet in ShowAsync.
 */
#include "app/helpers/Messages.h"

#include "app/ForegroundApp.h"
#include "app/dialogs/DialogPresenter.h"
#include "platform/base/Text.h"

#include <QQuickWindow>
#include <QScreen>

#include <cmath>

namespace Orvinel::SolvaneApp::App::Messages {

namespace {

void Require(const QString& text, const char* parameter)
{
    if (IsBlank(text))
        throw InvalidArgument(parameter);
}

// Takes its texts by value, because the coroutine may outlive the caller's strings.
QCoro::Task<DialogResult> ShowAsync(QString title, QString message, DialogButtons buttons, ExtraContent content)
{
    // Texts may spell their line breaks out.
    message.replace("\\r\\n", "\n");
    co_return co_await DialogPresenter::EnqueueAndShowIfAsync(
        MakeModel<MessageDialogModel>(title, message, buttons, content));
}

} // namespace

QSize GetDisplaySize()
{
    const QScreen* screen = ForegroundApp::Instance().Window().screen();
    const qreal scale = screen->devicePixelRatio();
    // A whole scale multiplies exactly. At 1.5, a width of 2560 pixels is reported as 1707: 1707 ×
    // 1.5 = 2560.5 rounds to 2561, while 1707 × 0.75 = 1280.25 rounds to 1280, and doubled gives
    // 2560.
    if (scale == std::floor(scale))
        return screen->size() * scale;
    // Qt has rounded the scaled size, which makes 2561 of 2560 pixels at 150%. A display's sides are even.
    return screen->size() * (scale / 2) * 2;
}

QCoro::Task<DialogResult> ShowMessageAsync(QString message)
{
    return ShowMessageAsync({}, std::move(message));
}

QCoro::Task<DialogResult> ShowMessageAsync(QString title, QString message, ExtraContent content)
{
    // Thrown inside the coroutine, so the error reaches whoever awaits the task.
    Require(message, "message");
    co_return co_await ShowAsync(title, message, {}, content);
}

QCoro::Task<DialogResult> ShowMessageAsync(QString title, QString message, QString rejectButtonText,
                                           ExtraContent content)
{
    Require(message, "message");
    Require(rejectButtonText, "rejectButtonText");
    co_return co_await ShowAsync(title, message, {.Reject = rejectButtonText}, content);
}

QCoro::Task<DialogResult> ShowMessageAsync(QString title, QString message, DialogButtons buttons, ExtraContent content)
{
    Require(message, "message");
    // This overload needs all three buttons; for fewer, use the others.
    Require(buttons.Accept, "acceptButtonText");
    Require(buttons.Reject, "rejectButtonText");
    Require(buttons.Dismiss, "dismissButtonText");
    co_return co_await ShowAsync(title, message, buttons, content);
}

} // namespace Orvinel::SolvaneApp::App::Messages
