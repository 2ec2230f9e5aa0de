/*
 * Builds the JSON text of single logs and joins stored ones into the body of a post. ForEvent and
 * ForError make their own particulars and leave the common part to Write; Container later parses
 * those texts again. The device data are thus those of the moment the log was made, not of the
 * post.
 */
#include "platform/analytics/AnalyticsLog.h"

#include "platform/base/Exceptions.h"
#include "platform/system/Clock.h"
#include "platform/system/Locales.h"
#include "platform/system/Package.h"
#include "platform/system/SystemInfo.h"

#include <QSysInfo>
#include <QUuid>

#include <nlohmann/json.hpp>

namespace Orvinel::SolvaneApp::Platform {
namespace {

using Json = nlohmann::ordered_json;

Json ObjectOf(const Properties& properties)
{
    // Made an object at once, so that empty properties give {} and not null.
    Json object = Json::object();
    for (const auto& [key, value] : properties)
        object[key.toStdString()] = value.toStdString();
    return object;
}

Json DeviceRecord()
{
    const QString version = Package::Version().toString();
    Json device = ObjectOf({
        {"sdkName", "solvane"},
        {"sdkVersion", version},
        {"model", SystemInfo::Model()},
        {"oemName", SystemInfo::Manufacturer()},
        {"osName", SystemInfo::OperatingSystem()},
        {"osVersion", QSysInfo::kernelVersion()},
        {"locale", Locales::TagOf(Locales::FormattingLocale())},
        {"carrierCountry", Locales::HomeRegion()},
        {"appVersion", version},
        {"appBuild", version},
        {"appNamespace", Package::ApplicationId},
    });
    // In minutes: UTC+2 gives 7200 / 60 = 120. It is set apart because ObjectOf writes its values
    // as text.
    device["timeZoneOffset"] = Clock::Now().offsetFromUtc() / 60;
    return device;
}

Json ExceptionRecord(const std::exception& error)
{
    Json record = ObjectOf({{"type", TypeNameOf(error)}, {"message", MessageOf(error)}});
    // Recursion nests each inner exception in the record of its outer one. The first push_back
    // creates the array, so the key is absent where nothing is pushed.
    if (const auto* own = dynamic_cast<const Exception*>(&error))
        Inspect(own->InnerException(),
                [&](const std::exception& inner) { record["innerExceptions"].push_back(ExceptionRecord(inner)); });
    return record;
}

QString Write(const QString& type, const Json& particulars, const Properties& properties)
{
    // Keys keep their order of insertion: type and id, the particulars, device, properties. Later
    // writes replace equal keys, so particulars must not contain a type or id of their own.
    Json log = ObjectOf({{"type", type}, {"id", QUuid::createUuid().toString(QUuid::WithoutBraces)}});
    log.update(particulars);
    log["device"] = DeviceRecord();
    log["properties"] = ObjectOf(properties);
    return QString::fromStdString(log.dump());
}

} // namespace

QString AnalyticsLog::ForEvent(const QString& name, const Properties& properties)
{
    return Write("event", ObjectOf({{"name", name}, {"timestamp", Clock::Now().toUTC().toString(Qt::ISODateWithMs)}}),
                 properties);
}

QString AnalyticsLog::ForError(const std::exception& error, const Properties& properties)
{
    return Write("handledError", {{"exception", ExceptionRecord(error)}}, properties);
}

QByteArray AnalyticsLog::Container(const QStringList& logs)
{
    // An array from the start, so that a batch of nothing but damaged logs still gives an empty
    // list instead of null.
    Json list = Json::array();
    // With exceptions off, broken text parses to a discarded value, which is no object and is left
    // out. The channel deletes its row with the rest of the batch once the post is settled.
    for (const QString& log : logs) {
        // A damaged log must not hold up the queue for ever.
        if (Json parsed = Json::parse(log.toStdString(), nullptr, false); parsed.is_object())
            list.push_back(std::move(parsed));
    }
    return QByteArray::fromStdString(Json{{"logs", list}}.dump(2));
}

} // namespace Orvinel::SolvaneApp::Platform
