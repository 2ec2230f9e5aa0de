#include "platform/http/HttpResponse.h"

#include <QStringDecoder>

namespace Orvinel::SolvaneApp::Platform {

QString HttpResponse::MediaType() const
{
    return Headers.Get("content-type").section(';', 0, 0).trimmed().toLower();
}

QUrl HttpResponse::Location() const
{
    return QUrl(Headers.Get("location"));
}

const QByteArray& HttpResponse::Content() const
{
    if (BodyFailure)
        std::rethrow_exception(BodyFailure);
    return Received;
}

QString HttpResponse::Text() const
{
    // The decoder drops a byte-order mark, which JSON readers refuse.
    return QStringDecoder(QStringDecoder::Utf8).decode(Content());
}

} // namespace Orvinel::SolvaneApp::Platform
