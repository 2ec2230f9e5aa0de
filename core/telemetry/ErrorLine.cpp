#include "core/telemetry/ErrorLine.h"

#include "core/http/HttpExceptions.h"
#include "core/telemetry/ReportedTexts.h"
#include "platform/base/Text.h"
#include "platform/http/HttpTransportException.h"
#include "platform/system/Configuration.h"

#include <QRegularExpression>

namespace Orvinel::SolvaneApp::Core {
namespace {

/// Reports carry the first text byte for byte; people read the second.
const std::pair<QLatin1StringView, QLatin1StringView> Respellings[] = {
    {QLatin1StringView(ReportedTexts::RequestFailed), QLatin1StringView("The request did not succeed")},
    {QLatin1StringView(ReportedTexts::MigrationFailed),
     QLatin1StringView("The stored data could not be brought up to date, so Solvane cannot start and its background "
                       "tasks cannot run. The errors above say why.")},
    {QLatin1StringView(ReportedTexts::FileOutOfReach), QLatin1StringView("The file is out of reach where it is kept")},
};

/// Formats that reports carry byte for byte wherever they stand in a message; the words before the first field are
/// respelled.
const std::pair<QLatin1StringView, QLatin1StringView> FormatRespellings[] = {
    {QLatin1StringView(ReportedTexts::UnknownPictureType), QLatin1StringView("Unknown picture type {0}!")},
};

/// The failure to reach a server that the attempt loop reports under one message, whatever the platform saw.
const Platform::HttpTransportException* TransportFailureOf(const DownloadException& download)
{
    const Platform::HttpTransportException* transport = nullptr;
    Inspect(download.InnerException(), [&](const std::exception& inner) {
        transport = dynamic_cast<const Platform::HttpTransportException*>(&inner);
    });
    return transport;
}

QString Describe(const std::exception& error)
{
    QString text = ReadableMessageOf(error);
    const auto* download = dynamic_cast<const DownloadException*>(&error);
    // Reports keep that message, but the line says what really happened: the name may well have resolved.
    if (const auto* transport = download ? TransportFailureOf(*download) : nullptr;
        transport && text == "The server address or name could not be resolved")
        text = ReadableMessageOf(*transport);
    if (download && !download->DownloadUrl().isEmpty()) {
        const auto status = download->StatusCode();
        text += Format(" ({0} from {1})", status ? ToText(*status) : "no answer", download->DownloadUrl().host());
    }
    if (const auto* own = dynamic_cast<const Exception*>(&error)) {
        Inspect(own->InnerException(), [&](const std::exception& inner) {
            if (const QString cause = Describe(inner); !text.contains(cause))
                text += ": " + cause;
        });
    }
    return text;
}

/// The JSON library's own words, for a reply that slipped past the readers that name what is wrong in plain words.
/// Each wording is known by the library's number for it, and read whole: a parse error quotes the reply, which may say
/// anything.
std::optional<QString> RespellJsonFailure(const QString& message)
{
    static const QRegularExpression Failure(R"(^\[json\.exception\.(\w+)\.(\d+)\] (.*)$)",
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression MissingKey(R"(^key '([^']*)' not found$)");
    static const QRegularExpression WrongType(R"(^type must be (\w+), but is (\w+)$)");
    static const QRegularExpression Place(R"(^parse error at line (\d+), column (\d+):)");
    const QRegularExpressionMatch failure = Failure.match(message);
    if (!failure.hasMatch())
        return std::nullopt;
    const QString kind = failure.captured(1) + '.' + failure.captured(2);
    const QString detail = failure.captured(3);
    const auto spell = [](QString type) { return type == "string" ? "text" : type == "array" ? "list" : type; };
    if (const auto key = MissingKey.match(detail); kind == "out_of_range.403" && key.hasMatch())
        return Format("The reply has no \"{0}\".", key.captured(1));
    if (const auto type = WrongType.match(detail); kind == "type_error.302" && type.hasMatch())
        return Format("The reply has a {0} where a {1} belongs.", spell(type.captured(2)), spell(type.captured(1)));
    if (failure.captured(1) != "parse_error")
        return "The reply does not have the expected form.";
    if (const auto place = Place.match(detail); place.hasMatch())
        return Format("The reply is not JSON: it goes wrong at line {0}, column {1}.", place.captured(1),
                      place.captured(2));
    return "The reply is not JSON.";
}

} // namespace

QString ReadableMessageOf(const std::exception& error)
{
    QString message = MessageOf(error);
    for (const auto& [reported, readable] : Respellings) {
        if (message == reported)
            return readable;
    }
    for (const auto& [reported, readable] : FormatRespellings)
        message.replace(QString(reported).section("{0}", 0, 0), QString(readable).section("{0}", 0, 0));
    return RespellJsonFailure(message).value_or(message);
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
