#include "app/dialogs/Dialog.h"

#include "app/helpers/Guarded.h"
#include "core/telemetry/Telemetry.h"
#include "platform/base/Text.h"

#include <utility>

namespace Orvinel::SolvaneApp::App {

Dialog::Dialog(QString name, QString title, DialogButtons buttons)
    : m_layout(std::move(name))
    , m_title(std::move(title))
    , m_buttons(std::move(buttons))
{
    Core::Telemetry::TrackPageView(m_layout);
}

void Dialog::SetButtons(const DialogButtons& buttons)
{
    const DialogButton oldDefault = DefaultButton();
    const DialogButtons old = std::exchange(m_buttons, buttons);
    if (buttons.Primary != old.Primary)
        Q_EMIT primaryButtonTextChanged();
    if (buttons.Secondary != old.Secondary)
        Q_EMIT secondaryButtonTextChanged();
    if (buttons.Close != old.Close)
        Q_EMIT closeButtonTextChanged();
    if (DefaultButton() != oldDefault)
        Q_EMIT defaultButtonChanged();
}

void Dialog::AnnounceButtonStates()
{
    SetProperty(m_isPrimaryButtonEnabled, IsPrimaryButtonEnabled(), &Dialog::isPrimaryButtonEnabledChanged);
    SetProperty(m_isSecondaryButtonEnabled, IsSecondaryButtonEnabled(), &Dialog::isSecondaryButtonEnabledChanged);
}

DialogButton Dialog::DefaultButton() const
{
    return m_buttons.Default.value_or(IsBlank(m_buttons.Primary) ? DialogButton::Secondary : DialogButton::Primary);
}

void Dialog::press(DialogButton button)
{
    Guarded([&] {
        if (m_result.IsComplete() || !OnButtonClick(button))
            return;
        if (button == DialogButton::Primary)
            Hide(DialogResult::Primary);
        else
            Hide(button == DialogButton::Secondary ? DialogResult::Secondary : DialogResult::None);
    });
}

QCoro::Task<DialogResult> Dialog::WaitForResultAsync() const
{
    const std::optional<DialogResult> result = co_await m_result.WaitAsync();
    if (!result)
        throw Exception("Failed to load " + m_layout);
    co_return *result;
}

} // namespace Orvinel::SolvaneApp::App
