#include "core/support/Feedback.h"

#include "core/Application.h"
#include "core/Device.h"
#include "core/Extensions.h"
#include "core/http/HttpHelper.h"
#include "core/support/DiagnosticSnapshot.h"
#include "core/telemetry/Telemetry.h"
#include "platform/base/Text.h"
#include "platform/system/Configuration.h"

#include <nlohmann/json.hpp>

namespace Orvinel::SolvaneApp::Core {
namespace {

using namespace Platform;
using Json = nlohmann::ordered_json;
/// Replies are read without their order. An ordered object copies its earlier members as it grows, and a copy
/// recurses as deep as the member nests, which a reply can make deeper than the stack.
using Reply = nlohmann::json;

constexpr char SupportPath[] = "/api/v1.0/support";
// The user has asked for this very request, so the rules on metered connections do not hold it back.
constexpr RequestOptions Options{.attempts = 3, .constraint = NetworkConstraint::NetworkAvailability};

QString TextOf(const QUuid& guid)
{
    return guid.toString(QUuid::WithoutBraces);
}

QUrl SupportAddress()
{
    const Services services = Configuration::Services();
    return {Format("https://{0}{1}/{2}", services.WebServiceHost, SupportPath, services.ApplicationId)};
}

QUrl TicketAddress(const QUuid& id)
{
    return {SupportAddress().toString() + '/' + TextOf(id)};
}

Json Typed(const QString& text)
{
    return text.isNull() ? Json() : Json(text.trimmed().toStdString());
}

Json AttachmentModel(const DiagnosticSnapshot& snapshot)
{
    Json sections = Json::object();
    for (const auto& [name, section] : snapshot) {
        Json& values = sections[name.toStdString()] = Json::object();
        for (const auto& [key, value] : section)
            values[key.toStdString()] = value ? Json(value->toStdString()) : Json();
    }
    return {{"Name", "Diagnostic Data"}, {"Data", sections}};
}

/// Only a ticket's first message says who writes and on what, but every message has all the members.
Json MessageModel(QString content, const DiagnosticSnapshot& snapshot)
{
    Json message{{"Text", Typed(content.replace('\r', '\n'))}};
    for (const char* name : {"OEM", "Model", "OS", "OSVersion", "Language", "ApplicationVersion",
                             "ApplicationFullVersion", "Email", "Author"})
        message[name] = nullptr;
    message["Attachment"] = AttachmentModel(snapshot);
    return message;
}

Json TicketModel(const TicketDraft& draft, const DiagnosticSnapshot& snapshot)
{
    Json message = MessageModel(draft.Content, snapshot);
    message["OEM"] = Device::Manufacturer().toStdString();
    message["Model"] = Device::Model().toStdString();
    message["OS"] = Device::OperatingSystem().toStdString();
    message["OSVersion"] = Device::OSVersion().toStdString();
    message["Language"] = Device::CurrentLocaleName().toStdString();
    message["ApplicationVersion"] = Application::ShortVersion().toStdString();
    message["ApplicationFullVersion"] = Application::Version().toStdString();
    message["Email"] = Typed(draft.AuthorEmail);
    message["Author"] = Typed(draft.AuthorName);
    return {{"Title", Typed(draft.Subject)}, {"Message", message}};
}

/// An object, or null for a reply that says nothing.
Reply ParseReply(const QString& text)
{
    // The parser's own errors quote the reply, whose link may hold the ticket's key.
    Reply reply = IsBlank(text) ? Reply() : Reply::parse(text.toStdString(), nullptr, false);
    if (!reply.is_object() && !reply.is_null())
        throw FormatError("The support service's reply is not a JSON object.");
    return reply;
}

/// Read in place, since a copy would recurse as deep as the member nests.
QString MemberOf(const Reply& reply, const char* name)
{
    const auto member = reply.find(name);
    if (member == reply.end() || member->is_null())
        return {};
    if (!member->is_string())
        throw FormatError(
            Format("The support service's reply has {0} as \"{1}\", not a text.", member->type_name(), name));
    return QString::fromStdString(member->get_ref<const std::string&>());
}

/// The service has taken what was sent when it answered with a success, even if its reply does not say where to.
QCoro::Task<std::optional<TicketReceipt>> ReadReceiptAsync(QCoro::Task<HttpResult> exchange, ExceptionCode code)
{
    bool isTaken = false;
    try {
        const HttpResult result = co_await exchange;
        isTaken = result.IsSuccess;
        if (isTaken)
            co_return Feedback::ReadReceipt(result.Body);
    } catch (const DownloadException& error) {
        // A body cut short after a success.
        isTaken = error.StatusCode() && Extensions::IsSuccess(*error.StatusCode());
        Telemetry::TrackException(error, code);
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, code);
    }
    co_return isTaken ? std::optional(TicketReceipt{}) : std::nullopt;
}

} // namespace

TicketReceipt Feedback::ReadReceipt(const QString& reply)
{
    const Reply object = ParseReply(reply);
    if (object.is_null())
        return TicketReceipt{};
    return TicketReceipt{QUrl(MemberOf(object, "Link"))};
}

std::optional<TicketDetails> Feedback::ReadTicket(const QString& reply)
{
    const Reply object = ParseReply(reply);
    if (object.is_null())
        return std::nullopt;
    return TicketDetails{QUuid(MemberOf(object, "Id")), MemberOf(object, "Title"), MemberOf(object, "Author"),
                         QUrl(MemberOf(object, "Link"))};
}

bool Feedback::IsAvailable()
{
    return !Configuration::Services().WebServiceHost.isEmpty();
}

QCoro::Task<std::optional<TicketReceipt>> Feedback::CreateTicketAsync(TicketDraft draft)
{
    if (!IsAvailable())
        co_return std::nullopt;
    const QString body = QString::fromStdString(TicketModel(draft, co_await TakeDiagnosticSnapshotAsync()).dump());
    co_return co_await ReadReceiptAsync(HttpHelper::PostAsync(SupportAddress(), body, Options), ExceptionCode::DBG005);
}

QCoro::Task<std::optional<TicketReceipt>> Feedback::AddMessageIntoTicketAsync(TicketDetails ticket, QString content)
{
    if (!IsAvailable())
        co_return std::nullopt;
    const QString body = QString::fromStdString(MessageModel(content, co_await TakeDiagnosticSnapshotAsync()).dump());
    co_return co_await ReadReceiptAsync(HttpHelper::PutAsync(TicketAddress(ticket.Id), body, Options),
                                        ExceptionCode::DBG007);
}

QCoro::Task<std::optional<TicketDetails>> Feedback::GetTicketAsync(QUuid id, QUuid key)
{
    if (!IsAvailable() || !Device::IsNetworkAvailable(NetworkConstraint::Default))
        co_return std::nullopt;

    try {
        HttpHelper::SetCookieValue("ticket-" + TextOf(id), Configuration::Services().WebServiceHost, SupportPath,
                                   TextOf(key));
        co_return ReadTicket(co_await HttpHelper::GetJsonStringAsync(TicketAddress(id), Options));
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::DBG006);
    }
    co_return std::nullopt;
}

} // namespace Orvinel::SolvaneApp::Core
