/*
 * Turns exceptions from an action into a printed line and a message to the user.
 */
#include "app/helpers/Guarded.h"

#include "app/helpers/Messages.h"
#include "core/Texts.h"

namespace Orvinel::SolvaneApp::App {

void ShowFailure(const std::exception& error)
{
    PrintFailure(error);
    // Detached, so the caller goes on without waiting for the user's answer.
    RunDetached(Messages::ShowMessageAsync(Core::Texts::GetError("ErrorOccurred"), MessageOf(error)));
}

void Guarded(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        ShowFailure(error);
    }
}

} // namespace Orvinel::SolvaneApp::App
