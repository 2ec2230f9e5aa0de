#pragma once

#include "app/dialogs/Dialog.h"
#include "platform/base/Event.h"

/// The queue through which every dialog is shown, one at a time and in the order of asking.
namespace Orvinel::SolvaneApp::App::DialogPresenter {

/// Shows the dialog when its turn comes, unless the condition is false by then.
QCoro::Task<DialogResult> EnqueueAndShowIfAsync(std::shared_ptr<Dialog> dialog, std::function<bool()> condition = {});

/// The dialog that is open, or null.
std::shared_ptr<Dialog> CurrentDialog();
inline Event<> CurrentDialogChanged;

/// While the window is closed nobody can answer, so the open dialog and every later one end with `None`.
void SetIsClosed(bool isClosed);
bool IsClosed();

} // namespace Orvinel::SolvaneApp::App::DialogPresenter
