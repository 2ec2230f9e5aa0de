#pragma once

#include "platform/base/Text.h"

#include <QUrl>
#include <QUrlQuery>
#include <QUuid>

#include <optional>

namespace Orvinel::SolvaneApp::App {

/// The support ticket that a `solvane://support` address names. What is no GUID there is null here.
struct TicketItem {
    QUuid Id;
    /// A secret: it never appears in a report.
    QUuid Key;

    /// None for an address of another kind.
    static std::optional<TicketItem> FromAddress(const QUrl& address)
    {
        if (!EqualsIgnoringCase(address.host(), "SUPPORT"))
            return std::nullopt;
        const QUrlQuery query(address);
        return TicketItem{QUuid(query.queryItemValue("id", QUrl::FullyDecoded)),
                          QUuid(query.queryItemValue("key", QUrl::FullyDecoded))};
    }
};

} // namespace Orvinel::SolvaneApp::App
