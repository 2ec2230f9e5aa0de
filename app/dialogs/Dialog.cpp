/*
 * Keeps a dialog's title, buttons and result, and tells QML what has changed. A press passes
 * `HandlePress` and ends in `Hide`, which completes `m_result`; `WaitForResultAsync` then hands
 * the value to whoever asked for the dialog.
 */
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
    // Read before the exchange, because the default can move without being named: if `Default` is
    // unset and the accept text becomes blank, it goes from `Accept` to `Reject`. The signals
    // follow the exchange, so handlers read the new texts.
    const DialogButton oldDefault = DefaultButton();
    const DialogButtons old = std::exchange(m_buttons, buttons);
    if (buttons.Accept != old.Accept)
        Q_EMIT acceptButtonTextChanged();
    if (buttons.Reject != old.Reject)
        Q_EMIT rejectButtonTextChanged();
    if (buttons.Dismiss != old.Dismiss)
        Q_EMIT dismissButtonTextChanged();
    if (DefaultButton() != oldDefault)
        Q_EMIT defaultButtonChanged();
}

void Dialog::AnnounceButtonStates()
{
    // The getters are virtual, and a call from the base constructor would not reach a derived
    // override.
    SetProperty(m_isAcceptButtonEnabled, IsAcceptButtonEnabled(), &Dialog::isAcceptButtonEnabledChanged);
    SetProperty(m_isRejectButtonEnabled, IsRejectButtonEnabled(), &Dialog::isRejectButtonEnabledChanged);
}

DialogButton Dialog::DefaultButton() const
{
    return m_buttons.Default.value_or(IsBlank(m_buttons.Accept) ? DialogButton::Reject : DialogButton::Accept);
}

void Dialog::press(DialogButton button)
{
    Guarded([&] {
        // The enabled states are not looked at here, so an override of `HandlePress` has to check
        // for itself whether the press is allowed.
        if (m_result.IsComplete() || !HandlePress(button))
            return;
        if (button == DialogButton::Accept)
            Hide(DialogResult::Accepted);
        else
            Hide(button == DialogButton::Reject ? DialogResult::Rejected : DialogResult::None);
    });
}

QCoro::Task<DialogResult> Dialog::WaitForResultAsync() const
{
    const std::optional<DialogResult> result = co_await m_result.WaitAsync();
    // `fail()` leaves the result empty and so ends here, while a plain `Hide()` returns `None`.
    if (!result)
        throw Exception("Failed to load " + m_layout);
    co_return *result;
}

} // namespace Orvinel::SolvaneApp::App
