#pragma once

#include <QString>
#include <QUrl>
#include <QUuid>

namespace Orvinel::SolvaneApp::Core {

/// What the user wrote. A null text is sent as null.
struct TicketDraft {
    QString Subject;
    QString AuthorName;
    QString AuthorEmail;
    QString Content;
};

/// The service's reply to a new ticket or message.
struct TicketReceipt {
    /// The ticket's page, as the service gave it: it may be empty, or no web address at all.
    QUrl Link;
};

/// A ticket that the service has opened to its key.
struct TicketDetails {
    QUuid Id;
    QString Title;
    QString Author;
    QUrl Link;
};

} // namespace Orvinel::SolvaneApp::Core
