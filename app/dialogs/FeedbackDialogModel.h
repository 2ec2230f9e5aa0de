/*
 * Holds the form's input, the ticket it answers and the stage of sending, and offers QML what
 * follows from them. Most computed getters work out their value at each read, while `m_derived`
 * remembers what was last announced, so signals go out for real changes. A new getter of that kind
 * needs a field in `Derived` and a line in `AnnounceDerived`, or its bindings go stale.
 */
#pragma once

#include "app/dialogs/Dialog.h"
#include "app/models/TicketItem.h"
#include "core/support/Tickets.h"

namespace Orvinel::SolvaneApp::App {

/// The contact form: opens a support ticket, or adds a message to one.
class FeedbackDialogModel : public Orvinel::SolvaneApp::App::Dialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialogs are made by those who ask.")
    Q_PROPERTY(int maxFeedbackSubjectChars READ MaxFeedbackSubjectChars CONSTANT FINAL)
    Q_PROPERTY(int maxFeedbackContentChars READ MaxFeedbackContentChars CONSTANT FINAL)
    Q_PROPERTY(
        QString feedbackSubject READ FeedbackSubject WRITE SetFeedbackSubject NOTIFY feedbackSubjectChanged FINAL)
    Q_PROPERTY(QString authorName READ AuthorName WRITE SetAuthorName NOTIFY authorNameChanged FINAL)
    Q_PROPERTY(QString authorEmail READ AuthorEmail WRITE SetAuthorEmail NOTIFY authorEmailChanged FINAL)
    Q_PROPERTY(
        QString feedbackContent READ FeedbackContent WRITE SetFeedbackContent NOTIFY feedbackContentChanged FINAL)
    Q_PROPERTY(QString characterCount READ CharacterCount NOTIFY characterCountChanged FINAL)
    Q_PROPERTY(bool isAuthorEmailValid READ IsAuthorEmailValid NOTIFY isAuthorEmailValidChanged FINAL)
    Q_PROPERTY(bool isInitialized READ IsInitialized NOTIFY isInitializedChanged FINAL)
    Q_PROPERTY(bool isAddIntoExistingTicketMode READ IsAddIntoExistingTicketMode NOTIFY
                   isAddIntoExistingTicketModeChanged FINAL)
    Q_PROPERTY(bool isCompose READ IsCompose NOTIFY isComposeChanged FINAL)
    Q_PROPERTY(bool isSendingData READ IsSendingData NOTIFY isSendingDataChanged FINAL)
    Q_PROPERTY(bool isSent READ IsSent NOTIFY isSentChanged FINAL)
    Q_PROPERTY(bool hasSendError READ HasSendError NOTIFY hasSendErrorChanged FINAL)
    Q_PROPERTY(QUrl ticketUrl READ TicketUrl NOTIFY ticketUrlChanged FINAL)

public:
    /// Shows a new dialog, unless one is open: that one turns to the ticket, if there is one.
    static void ShowOrRetarget(const std::optional<TicketItem>& ticket);

    FeedbackDialogModel();

    static int MaxFeedbackSubjectChars() { return 150; }
    static int MaxFeedbackContentChars() { return 5000; }
    QString FeedbackSubject() const { return m_subject; }
    void SetFeedbackSubject(const QString& value);
    QString AuthorName() const { return m_authorName; }
    void SetAuthorName(const QString& value)
    {
        // No announcement follows, since neither the computed properties nor the button states
        // read the name.
        SetProperty(m_authorName, value, &FeedbackDialogModel::authorNameChanged);
    }
    QString AuthorEmail() const { return m_authorEmail; }
    void SetAuthorEmail(const QString& value);
    QString FeedbackContent() const { return m_content; }
    void SetFeedbackContent(const QString& value);
    QString CharacterCount() const;
    bool IsAuthorEmailValid() const;
    // Not a property itself; QML sees it through `isAcceptButtonEnabled`.
    bool IsFormValid() const;

    /// False while the ticket that the dialog was opened for is looked up.
    bool IsInitialized() const { return m_isInitialized; }
    // Stays false during a first lookup and turns true only if the ticket is found.
    bool IsAddIntoExistingTicketMode() const { return m_ticket.has_value(); }
    // A failed send counts as composing, so the form returns with its text intact and can be sent
    // again. `isCompose` and `hasSendError` are both true then.
    bool IsCompose() const { return m_stage == Stage::Composing || HasSendError(); }
    bool IsSendingData() const { return m_stage == Stage::Sending; }
    bool IsSent() const { return m_stage == Stage::Sent; }
    bool HasSendError() const { return m_stage == Stage::Failed; }
    /// Empty unless the service has named a web address.
    QUrl TicketUrl() const { return m_ticketUrl; }

    bool IsAcceptButtonEnabled() const override { return IsFormValid(); }
    // `HandlePress` refuses during sending as well, which also covers `Dismiss`, for which there
    // is no enabled state.
    bool IsRejectButtonEnabled() const override { return !IsSendingData(); }

    Q_INVOKABLE void openTicketLink() const;

Q_SIGNALS:
    void feedbackSubjectChanged();
    void authorNameChanged();
    void authorEmailChanged();
    void feedbackContentChanged();
    void characterCountChanged();
    void isAuthorEmailValidChanged();
    void isInitializedChanged();
    void isAddIntoExistingTicketModeChanged();
    void isComposeChanged();
    void isSendingDataChanged();
    void isSentChanged();
    void hasSendErrorChanged();
    void ticketUrlChanged();

private:
    // `Composing` leads to `Sending`, and that to `Sent` or `Failed`. From `Failed` a new press
    // leads back to `Sending`; `Sent` is final, as the form is no longer valid there.
    enum class Stage { Composing, Sending, Sent, Failed };

    /// What is computed from the fields below, as last announced.
    struct Derived {
        // These start out empty or false and are brought up to date by the constructor through
        // `Enter`; the count, for example, becomes "0/5000".
        QString CharacterCount;
        bool IsAuthorEmailValid = false;
        bool IsAddIntoExistingTicketMode = false;
        bool IsCompose = false;
        bool IsSendingData = false;
        bool IsSent = false;
        bool HasSendError = false;
    };

    bool HandlePress(DialogButton button) override;
    void Enter(Stage stage);
    /// Emits the signal of each computed property whose value has changed, after a change to what it is computed from.
    void AnnounceDerived();
    // The ticket is taken by value because the coroutine can outlast the caller's reference.
    QCoro::Task<> LoadExistingTicketAsync(TicketItem ticket);
    QCoro::Task<> SendFeedbackAsync();

    QString m_subject;
    QString m_authorName;
    QString m_authorEmail;
    QString m_content;
    Stage m_stage = Stage::Composing;
    // Replaced by each lookup reply that is not outdated, even by an empty one.
    std::optional<Core::TicketDetails> m_ticket;
    QUrl m_ticketUrl;
    // Made false only for a new dialog opened with a ticket. The reply makes it true again,
    // whether or not the ticket was found.
    bool m_isInitialized = true;
    // Kept apart from `m_isInitialized`: when an open dialog turns to another ticket, that one
    // stays true, yet sending has to be blocked until the reply.
    bool m_isLookingUp = false;
    // The number of the latest lookup; a reply that carries a lower one must not touch the fields.
    int m_lookups = 0;
    Derived m_derived;
};

} // namespace Orvinel::SolvaneApp::App
