/*
 * Prepares a message dialog, with optional extra content, whose reject button has a text even if
 * the caller gave none.
 */
#include "app/dialogs/MessageDialogModel.h"

#include "core/Texts.h"

namespace Orvinel::SolvaneApp::App {

namespace {

DialogButtons WithRejectButton(DialogButtons buttons)
{
    // Filled in before the base constructor takes the buttons, so no change has to be announced; a
    // text that is not blank is kept.
    if (IsBlank(buttons.Reject))
        buttons.Reject = Core::Texts::Get("DialogCloseButtonLabel");
    return buttons;
}

} // namespace

MessageDialogModel::MessageDialogModel(QString title, QString message, DialogButtons buttons, ExtraContent content)
    : Dialog("MessageDialog", std::move(title), WithRejectButton(std::move(buttons)))
    , m_message(std::move(message))
    , m_extraLayout(std::move(content.Layout))
    , m_extraValues(std::move(content.Values))
{
}

} // namespace Orvinel::SolvaneApp::App
