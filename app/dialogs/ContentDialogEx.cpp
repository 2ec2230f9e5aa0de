/*
 * Shows content dialogs one after another by chaining completions: each request leaves its own in
 * `lastTurn` and waits for the one it found there. The open dialog, the chain and the closed flag
 * are plain globals without a lock, which is why requests are held to the UI thread.
 */
#include "app/dialogs/ContentDialogEx.h"

#include <QCoreApplication>
#include <QThread>

namespace Orvinel::SolvaneApp::App::ContentDialogEx {

namespace {

std::shared_ptr<ContentDialog> currentDialog;
/// Completes when the request that came last is over.
std::optional<Completion<>> lastTurn;
bool isWindowClosed = false;

void SetCurrentDialog(std::shared_ptr<ContentDialog> dialog)
{
    currentDialog = std::move(dialog);
    CurrentDialogChanged.Raise();
}

} // namespace

QCoro::Task<ContentDialogResult> EnqueueAndShowIfAsync(std::shared_ptr<ContentDialog> dialog,
                                                       std::function<bool()> condition)
{
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        throw NotSupportedException("Can only show dialog from the UI thread.");

    const Completion<> turn;
    const auto release = qScopeGuard([&] { turn.Complete(); });
    if (const auto previous = std::exchange(lastTurn, turn))
        co_await previous->WaitAsync();
    // Asked after the wait, since the window or the condition may have changed meanwhile; an empty
    // condition counts as true.
    if (isWindowClosed || (condition && !condition()))
        co_return ContentDialogResult::None;

    // Guards run in reverse order, so the current dialog is cleared before `release` lets the next
    // request in.
    const auto clear = qScopeGuard([] { SetCurrentDialog(nullptr); });
    SetCurrentDialog(dialog);
    co_return co_await dialog->WaitForResultAsync();
}

std::shared_ptr<ContentDialog> CurrentDialog()
{
    return currentDialog;
}

void SetIsClosed(bool isClosed)
{
    // Set before `Hide`, so that a request whose turn comes through it already finds the window
    // closed.
    isWindowClosed = isClosed;
    if (isClosed && currentDialog)
        currentDialog->Hide();
}

bool IsClosed()
{
    return isWindowClosed;
}

} // namespace Orvinel::SolvaneApp::App::ContentDialogEx
