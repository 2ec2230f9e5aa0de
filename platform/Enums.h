/*
 * Declares the platform layer's enumerations and registers each with Qt's meta-object system, so
 * that QMetaEnum can turn a value into its name and back. An enumerator's name is therefore
 * run-time data as well as code. Numbers follow the order of declaration, except in the HTTP
 * codes, which state theirs.
 */
#pragma once

#include <QObject>

namespace Orvinel::SolvaneApp::Platform {

// Gives the namespace the meta-object that each Q_ENUM_NS below adds to.
Q_NAMESPACE

enum class Connectivity { None, LocalAccess, ConstrainedInternetAccess, InternetAccess };
Q_ENUM_NS(Connectivity)

enum class Metering { Unknown, Unrestricted, Fixed, Variable };
Q_ENUM_NS(Metering)

enum class BatteryStatus { NotPresent, Discharging, Idle, Charging };
Q_ENUM_NS(BatteryStatus)

/// A server may also answer with a number that has no name here.
enum class HttpStatusCode {
    // The underlying type is int, so a cast keeps a number without an enumerator: 418 stays 418,
    // matches no case of a switch, and gets a null name from QMetaEnum::valueToKey.
    Ok = 200,
    Created = 201,
    Accepted = 202,
    NonAuthoritativeInformation = 203,
    NoContent = 204,
    ResetContent = 205,
    PartialContent = 206,
    MultipleChoices = 300,
    MovedPermanently = 301,
    Found = 302,
    SeeOther = 303,
    NotModified = 304,
    UseProxy = 305,
    TemporaryRedirect = 307,
    PermanentRedirect = 308,
    BadRequest = 400,
    Unauthorized = 401,
    PaymentRequired = 402,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    NotAcceptable = 406,
    ProxyAuthenticationRequired = 407,
    RequestTimeout = 408,
    Conflict = 409,
    Gone = 410,
    LengthRequired = 411,
    PreconditionFailed = 412,
    RequestEntityTooLarge = 413,
    RequestUrlTooLong = 414,
    UnsupportedMediaType = 415,
    UnprocessableEntity = 422,
    TooManyRequests = 429,
    InternalServerError = 500,
    NotImplemented = 501,
    BadGateway = 502,
    ServiceUnavailable = 503,
    GatewayTimeout = 504,
    HttpVersionNotSupported = 505,
};
Q_ENUM_NS(HttpStatusCode)

enum class PackageUpdateState {
    Pending,
    Downloading,
    Deploying,
    Completed,
    Canceled,
    OtherError,
};
Q_ENUM_NS(PackageUpdateState)

enum class PurchaseStatus { Succeeded, AlreadyPurchased, NotFulfilled, NotPurchased };
Q_ENUM_NS(PurchaseStatus)

/// Reported by name, as a purchase's `FulfillmentStatus`.
enum class FulfillmentResult { Succeeded, NothingToFulfill, ServerError };
Q_ENUM_NS(FulfillmentResult)

} // namespace Orvinel::SolvaneApp::Platform
