/*
 * Builds the final error of a request and turns it into report data. The constructors for a failed
 * request delegate down to the first one, which records the network, and then add attempts, status
 * and addresses. Data merges both parts, and Extensions::AddOrUpdate leaves out whatever is empty.
 */
#include "core/http/HttpExceptions.h"

#include "core/Device.h"
#include "core/Extensions.h"
#include "platform/base/Text.h"

namespace Orvinel::SolvaneApp::Core {

constexpr char DownloadUrlKey[] = "DownloadUri"; // report keys, spelt as reports always had them
constexpr char RedirectUrlKey[] = "RedirectUri";

DownloadException::DownloadException(const QString& message, std::exception_ptr inner)
    : Exception(message, std::move(inner))
    , m_hasInternetAccess(Device::IsNetworkAvailable(NetworkConstraint::Default))
{
    // Unknown bars become an empty text below, so that Data drops their key.
    const auto bars = Device::NetworkSignalBars();
    // Read now and not in Data, because the network may have changed by the time a report is made.
    m_snapshot = {
        {"DeviceContentCulture", Device::ContentLocale()},
        {"DeviceCurrentCulture", Device::CurrentLocaleName()},
        {"HasInternetAccess", ToText(m_hasInternetAccess)},
        {"NetworkConnectivityLevel", ToText(Device::Connectivity())},
        {"NetworkConnectionCost", Device::NetworkConnectionCost()},
        {"NetworkNames", Device::NetworkNames().join(',')},
        {"NetworkSignalBars", bars ? ToText(*bars) : QString()},
        {"HasWlanConnectivity", ToText(Device::HasWlanConnection())},
        {"HasWwanConnectivity", ToText(Device::HasWwanConnection())},
    };
}

// Takes over the failure's message and cause, not the failure itself, so the inner exception is
// what lay behind it.
DownloadException::DownloadException(const HttpException& failure, const QUrl& address, int attempts,
                                     std::optional<Platform::HttpStatusCode> status)
    : DownloadException(failure.Message(), failure.InnerException())
{
    m_attempts = attempts;
    m_status = status;
    m_downloadUrl = address;
}

DownloadException::DownloadException(const HttpException& failure, const Platform::HttpResponse& response, int attempts)
    : DownloadException(failure, response.Address, attempts, response.Status)
{
    m_redirectUrl = response.Location();
}

Properties DownloadException::Data() const
{
    Properties data;
    for (const auto& [key, value] : m_snapshot)
        Extensions::AddOrUpdate(data, key, value);
    Extensions::AddOrUpdate(data, "Attempts", ToText(m_attempts));
    // Without an answer there is no status, and the key is missing rather than blank.
    Extensions::AddOrUpdate(data, "StatusCode", m_status ? ToText(*m_status) : QString());
    Extensions::AddOrUpdate(data, DownloadUrlKey, m_downloadUrl.toString());
    Extensions::AddOrUpdate(data, RedirectUrlKey, m_redirectUrl.toString());
    return data;
}

} // namespace Orvinel::SolvaneApp::Core
