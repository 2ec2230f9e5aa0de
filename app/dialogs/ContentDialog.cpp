/*
 * Turns button presses into one result that a coroutine waits for. A press has to pass
 * `OnButtonClick`, which can refuse it, before `Hide` is called with the matching result;
 * `WaitForResultAsync` goes on once `m_result` is complete.
 */
#include "app/dialogs/ContentDialog.h"

#include "app/helpers/Guarded.h"
#include "core/telemetry/Telemetry.h"
#include "platform/base/Text.h"

namespace Orvinel::SolvaneApp::App {

ContentDialog::ContentDialog(QString name, QString title, DialogButtons buttons)
    : m_layout(std::move(name))
    , m_title(std::move(title))
    , m_buttons(std::move(buttons))
{
    Core::Telemetry::TrackPageView(m_layout);
}

ContentDialogButton ContentDialog::DefaultButton() const
{
    // A blank primary text moves the default to the secondary button, even if that text is blank
    // too.
    return m_buttons.Default.value_or(IsBlank(m_buttons.Primary) ? ContentDialogButton::Secondary
                                                                 : ContentDialogButton::Primary);
}

void ContentDialog::Press(ContentDialogButton button)
{
    Guarded([&] {
        // Completion is tested first, so `OnButtonClick` does not run for a press that comes after
        // the result.
        if (m_result.IsComplete() || !OnButtonClick(button))
            return;
        if (button == ContentDialogButton::Primary)
            Hide(ContentDialogResult::Primary);
        else
            Hide(button == ContentDialogButton::Secondary ? ContentDialogResult::Secondary : ContentDialogResult::None);
    });
}

QCoro::Task<ContentDialogResult> ContentDialog::WaitForResultAsync() const
{
    const std::optional<ContentDialogResult> result = co_await m_result.WaitAsync();
    // An empty result stands for failure, unlike `None`, which is returned as a normal answer.
    if (!result)
        throw Exception("Failed to load " + m_layout);
    co_return *result;
}

} // namespace Orvinel::SolvaneApp::App
