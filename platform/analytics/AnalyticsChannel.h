#pragma once

#include "platform/base/Async.h"
#include "platform/http/HttpClient.h"
#include "platform/settings/Database.h"

namespace Orvinel::SolvaneApp::Platform {

/// The way to the analytics service, and the stored queue, shared by all processes, of what has not got there yet.
class AnalyticsChannel : public std::enable_shared_from_this<AnalyticsChannel> {
public:
    /// The queue drops its oldest logs beyond this many.
    static constexpr int Capacity = 300;

    AnalyticsChannel(const QString& host, const QString& secret,
                     std::chrono::milliseconds postTimeout = std::chrono::seconds(15));

    /// Switching on sends what is stored. Switching off forgets it, and nothing is stored until the next switch.
    void SetEnabled(bool isEnabled);

    /// Posts past the queue. False when that is worth another try later; a log that the service refuses is not.
    QCoro::Task<bool> PostAsync(QStringList logs);

    void Store(const QString& log);

    /// Starts to post the queue, unless this or another process is at it. What fails waits for the next call.
    void SendStored();
    auto WaitUntilIdleAsync() const { return m_idle.WaitAsync(); }

private:
    QCoro::Task<> SendStoredAsync();
    QString InstallId();

    QUrl m_address;
    QString m_secret;
    HttpClient m_client;
    Database m_database;
    bool m_isEnabled = false;
    Completion<> m_idle;
};

} // namespace Orvinel::SolvaneApp::Platform
