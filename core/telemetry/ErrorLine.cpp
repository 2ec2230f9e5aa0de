#include "core/telemetry/ErrorLine.h"

#include "core/http/HttpExceptions.h"
#include "platform/base/Text.h"
#include "platform/system/Configuration.h"

#include <QRegularExpression>

namespace Orvinel::SolvaneApp::Core {
namespace {

/// Reports carry the first text byte for byte, since their receiver counts errors by it; people read the second.
const std::pair<QLatin1StringView, QLatin1StringView> Respellings[] = {
    {QLatin1StringView("The request is not successfully"), QLatin1StringView("The request did not succeed")},
    {QLatin1StringView("A fatal error during application data migration has occured! Application can't start (or "
                       "Background Task can't run) in this state. See previously reported errors."),
     QLatin1StringView("The stored data could not be brought up to date, so Solvane cannot start and its background "
                       "tasks cannot run. The errors above say why.")},
    {QLatin1StringView("An error occured with the Cloud file provider, see inner exception."),
     QLatin1StringView("The file is out of reach where it is kept")},
};

QString Describe(const std::exception& error)
{
    QString text = ReadableMessageOf(error);
    if (const auto* download = dynamic_cast<const HttpDownloadException*>(&error);
        download && !download->DownloadUri().isEmpty()) {
        const auto status = download->StatusCode();
        text += Format(" ({0} from {1})", status ? ToText(*status) : "no answer", download->DownloadUri().host());
    }
    if (const auto* own = dynamic_cast<const Exception*>(&error)) {
        Inspect(own->InnerException(), [&](const std::exception& inner) {
            if (const QString cause = Describe(inner); !text.contains(cause))
                text += ": " + cause;
        });
    }
    return text;
}

} // namespace

QString ReadableMessageOf(const std::exception& error)
{
    const QString message = MessageOf(error);
    for (const auto& [reported, readable] : Respellings) {
        if (message == reported)
            return readable;
    }
    return message;
}

QString ErrorLine(const std::exception& error, ExceptionCode code)
{
    static const QRegularExpression key("[[:xdigit:]]{8}(-[[:xdigit:]]{4}){3}-[[:xdigit:]]{12}");
    static const QRegularExpression login(R"(://[^\s/]+@)");
    static const QRegularExpression query(R"((://[^\s?]+\?)\S+)");

    QString text = Describe(error);
    if (const QString secret = Platform::Configuration::Services().AnalyticsSecret; !secret.isEmpty())
        text.replace(secret, "***");
    return Format("{0}: {1}", code, text.replace(key, "***").replace(login, "://***@").replace(query, "\\1***"));
}

} // namespace Orvinel::SolvaneApp::Core
