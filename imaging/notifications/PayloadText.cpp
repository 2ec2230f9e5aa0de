#include "imaging/notifications/PayloadText.h"

#include <QRegularExpression>

namespace Orvinel::SolvaneApp::Imaging {

QString PayloadText(const QString& text)
{
    static const QRegularExpression Forbidden(R"([\x00-\x08\x0B\x0C\x0E-\x1F\x{FFFE}\x{FFFF}])");
    // The inner look-ahead rules out the numbers of the control characters that XML forbids.
    static const QRegularExpression BareAmpersand(
        "&(?!(amp|lt|gt|quot|apos|#(?!0*([0-8]|1[124-9]|2[0-9]|3[01]);)[0-9]{2,4});)");

    // The way through UTF-8 mends half a surrogate pair, on which no expression would match at all.
    return QString::fromUtf8(text.toUtf8())
        .remove(Forbidden)
        .replace(BareAmpersand, "&amp;")
        .replace('<', "&lt;")
        .replace('>', "&gt;")
        .replace('\'', "&apos;")
        .replace('"', "&quot;");
}

QString PayloadText(const QUrl& address)
{
    return address.toString(QUrl::FullyEncoded).replace('&', "&amp;").replace('\'', "&apos;");
}

} // namespace Orvinel::SolvaneApp::Imaging
