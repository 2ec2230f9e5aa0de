#pragma once

#include <QUuid>

namespace Orvinel::SolvaneApp::App {

/// The support ticket that a `solvane://support` address names. What is no GUID there is null here.
struct TicketItem {
    QUuid Id;
    /// A secret: it never appears in a report.
    QUuid Key;
};

} // namespace Orvinel::SolvaneApp::App
