/*
 * Runs the contact form from typing to the outcome of sending. Input and stage changes go through
 * `AnnounceDerived` or `AnnounceButtonStates`, which keep QML and the buttons in step with the
 * fields. Looking up a ticket and sending are coroutines that report back through the same calls.
 * Whether `m_ticket` is set decides if a message is added or a ticket is created.
 */
#include "app/dialogs/FeedbackDialogModel.h"

#include "app/dialogs/DialogPresenter.h"
#include "app/helpers/Links.h"
#include "core/Texts.h"
#include "core/support/Feedback.h"
#include "core/telemetry/Telemetry.h"
#include "platform/shell/Browser.h"

namespace Orvinel::SolvaneApp::App {

using namespace Core;

void FeedbackDialogModel::ShowOrRetarget(const std::optional<TicketItem>& ticket)
{
    // The cast gives null both when nothing is open and when another kind of dialog is; a new form
    // then queues behind that one.
    auto dialog = std::dynamic_pointer_cast<FeedbackDialogModel>(DialogPresenter::CurrentDialog());
    const bool isNew = !dialog;
    if (isNew) {
        dialog = MakeModel<FeedbackDialogModel>();
        dialog->m_isInitialized = !ticket;
    }
    // Started before the dialog is queued, so the lookup does not wait for the dialog's turn.
    if (ticket)
        dialog->Run(dialog->LoadExistingTicketAsync(*ticket));
    if (isNew)
        RunDetached(DialogPresenter::EnqueueAndShowIfAsync(dialog));
}

FeedbackDialogModel::FeedbackDialogModel()
    : Dialog("FeedbackDialog", {}, {})
{
    // The stage is `Composing` already; the call is there to set the title and buttons, which the
    // base got empty, and to announce Send as disabled while the form is blank.
    Enter(Stage::Composing);
}

void FeedbackDialogModel::SetFeedbackSubject(const QString& value)
{
    if (SetProperty(m_subject, value, &FeedbackDialogModel::feedbackSubjectChanged))
        AnnounceButtonStates();
}

void FeedbackDialogModel::SetAuthorEmail(const QString& value)
{
    if (SetProperty(m_authorEmail, value, &FeedbackDialogModel::authorEmailChanged))
        AnnounceDerived();
}

void FeedbackDialogModel::SetFeedbackContent(const QString& value)
{
    if (SetProperty(m_content, value, &FeedbackDialogModel::feedbackContentChanged))
        AnnounceDerived();
}

void FeedbackDialogModel::AnnounceDerived()
{
    SetProperty(m_derived.CharacterCount, CharacterCount(), &FeedbackDialogModel::characterCountChanged);
    SetProperty(m_derived.IsAuthorEmailValid, IsAuthorEmailValid(), &FeedbackDialogModel::isAuthorEmailValidChanged);
    SetProperty(m_derived.IsAddIntoExistingTicketMode, IsAddIntoExistingTicketMode(),
                &FeedbackDialogModel::isAddIntoExistingTicketModeChanged);
    SetProperty(m_derived.IsCompose, IsCompose(), &FeedbackDialogModel::isComposeChanged);
    SetProperty(m_derived.IsSendingData, IsSendingData(), &FeedbackDialogModel::isSendingDataChanged);
    SetProperty(m_derived.IsSent, IsSent(), &FeedbackDialogModel::isSentChanged);
    SetProperty(m_derived.HasSendError, HasSendError(), &FeedbackDialogModel::hasSendErrorChanged);
    AnnounceButtonStates();
}

QString FeedbackDialogModel::CharacterCount() const
{
    // A "\r\n" pair counts as one character: "a\r\nb" has size 4 and one pair, which gives
    // "3/5000".
    return Format("{0}/{1}", m_content.size() - m_content.count("\r\n"), MaxFeedbackContentChars());
}

bool FeedbackDialogModel::IsAuthorEmailValid() const
{
    // With a ticket the address is not needed. Otherwise "a@b" passes, while "@b", "a@", "a@b@c"
    // and an empty text do not.
    return m_ticket
        || (m_authorEmail.count('@') == 1 && !m_authorEmail.startsWith('@') && !m_authorEmail.endsWith('@'));
}

bool FeedbackDialogModel::IsFormValid() const
{
    return IsCompose() && !m_isLookingUp && IsAuthorEmailValid() && !m_subject.isEmpty() && !m_content.isEmpty();
}

void FeedbackDialogModel::openTicketLink() const
{
    Telemetry::TrackAction("Feedback", "OpenTicketLink");
    Links::Open(m_ticketUrl);
}

bool FeedbackDialogModel::HandlePress(DialogButton button)
{
    if (button != DialogButton::Accept)
        return !IsSendingData();
    if (IsFormValid())
        Run(SendFeedbackAsync());
    // Accept never closes the dialog, because progress and outcome are shown in it.
    return false;
}

void FeedbackDialogModel::Enter(Stage stage)
{
    // The stage comes first, as everything announced below is computed from it.
    m_stage = stage;
    AnnounceDerived();
    SetTitle(IsCompose() ? Texts::Get("FeedbackDialog/Title") : QString());
    if (IsCompose())
        SetButtons({Texts::Get("FeedbackDialog/Send"), Texts::Get("FeedbackDialog/Cancel")});
    else
        SetButtons({.Reject = IsSent() ? Texts::Get("DialogCloseButtonLabel") : QString()});
}

QCoro::Task<> FeedbackDialogModel::LoadExistingTicketAsync(TicketItem ticket)
{
    // If a second lookup starts during the first, the first holds 1 while `m_lookups` is 2, so its
    // reply is dropped. It also leaves `m_isLookingUp` set, for the second to clear.
    const int lookup = ++m_lookups;
    m_isLookingUp = true;
    AnnounceButtonStates();
    const auto found = co_await Feedback::GetTicketAsync(ticket.Id, ticket.Key);
    // The address that was opened last counts, whichever reply comes last.
    if (lookup != m_lookups)
        co_return;

    // If nothing was found this clears any earlier ticket, and sending creates a new one.
    m_ticket = found;
    if (found) {
        SetProperty(m_subject, found->Title, &FeedbackDialogModel::feedbackSubjectChanged);
        SetAuthorName(found->Author);
    }
    SetProperty(m_isInitialized, true, &FeedbackDialogModel::isInitializedChanged);
    m_isLookingUp = false;
    AnnounceDerived();
}

QCoro::Task<> FeedbackDialogModel::SendFeedbackAsync()
{
    Telemetry::TrackAction("FeedbackDialog", "SendFeedback");
    // Entered before the first wait, so that a second press finds the form invalid and cannot send
    // twice.
    Enter(Stage::Sending);
    std::optional<TicketReceipt> receipt;
    // Also runs when a call throws; the receipt is then still empty and the stage becomes
    // `Failed`. The receipt must be declared before this guard, which reads it on the way out.
    const auto done = qScopeGuard([&] { Enter(receipt ? Stage::Sent : Stage::Failed); });

    if (m_ticket) {
        receipt = co_await Feedback::AddMessageIntoTicketAsync(*m_ticket, m_content);
    } else {
        receipt = co_await Feedback::CreateTicketAsync(
            {.Subject = m_subject, .AuthorName = m_authorName, .AuthorEmail = m_authorEmail, .Content = m_content});
    }
    // The link is stored before the guard announces `Sent`. A receipt with another kind of link
    // still counts as sent, but `m_ticketUrl` stays as it was.
    if (receipt && Platform::Browser::IsWebAddress(receipt->Link))
        SetProperty(m_ticketUrl, receipt->Link, &FeedbackDialogModel::ticketUrlChanged);
}

} // namespace Orvinel::SolvaneApp::App
