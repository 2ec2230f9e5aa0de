/*
 * Queues dialogs so that one is open at a time. With three requests, the second waits for the
 * first one's turn and the third for the second's; `CurrentDialogChanged` is raised when a dialog
 * opens and when it ends.
 */
#include "app/dialogs/DialogPresenter.h"

#include <QCoreApplication>
#include <QThread>

namespace Orvinel::SolvaneApp::App::DialogPresenter {

namespace {

std::shared_ptr<Dialog> currentDialog;
/// Completes when the request that came last is over.
std::optional<Completion<>> lastTurn;
bool isWindowClosed = false;

void SetCurrentDialog(std::shared_ptr<Dialog> dialog)
{
    // Stored before the event is raised, so that handlers calling `CurrentDialog()` get the new
    // value.
    currentDialog = std::move(dialog);
    CurrentDialogChanged.Raise();
}

} // namespace

QCoro::Task<DialogResult> EnqueueAndShowIfAsync(std::shared_ptr<Dialog> dialog, std::function<bool()> condition)
{
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        throw Unsupported("Can only show dialog from the UI thread.");

    const Completion<> turn;
    // Runs on every way out, including a refused condition or an exception; otherwise all later
    // requests would wait forever.
    const auto release = qScopeGuard([&] { turn.Complete(); });
    if (const auto previous = std::exchange(lastTurn, turn))
        co_await previous->WaitAsync();
    if (isWindowClosed || (condition && !condition()))
        co_return DialogResult::None;

    const auto clear = qScopeGuard([] { SetCurrentDialog(nullptr); });
    // The coroutine has its own `shared_ptr`, so the dialog outlives the clearing of
    // `currentDialog`.
    SetCurrentDialog(dialog);
    co_return co_await dialog->WaitForResultAsync();
}

std::shared_ptr<Dialog> CurrentDialog()
{
    return currentDialog;
}

void SetIsClosed(bool isClosed)
{
    isWindowClosed = isClosed;
    if (isClosed && currentDialog)
        currentDialog->Hide();
}

bool IsClosed()
{
    return isWindowClosed;
}

} // namespace Orvinel::SolvaneApp::App::DialogPresenter
