#include "app/dialogs/MessageDialogModel.h"

#include "core/Texts.h"

namespace Orvinel::SolvaneApp::App {

namespace {

DialogButtons WithSecondary(DialogButtons buttons)
{
    if (IsBlank(buttons.Secondary))
        buttons.Secondary = Core::Texts::Get("DialogCloseButtonLabel");
    return buttons;
}

} // namespace

MessageDialogModel::MessageDialogModel(QString title, QString message, DialogButtons buttons, ExtraContent content)
    : Dialog("MessageDialog", std::move(title), WithSecondary(std::move(buttons)))
    , m_message(std::move(message))
    , m_extraLayout(std::move(content.Layout))
    , m_extraValues(std::move(content.Values))
{
}

} // namespace Orvinel::SolvaneApp::App
