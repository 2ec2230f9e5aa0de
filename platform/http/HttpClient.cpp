#include "platform/http/HttpClient.h"

#include "platform/base/Async.h"
#include "platform/base/Text.h"
#include "platform/system/Configuration.h"
#include "platform/system/Package.h"
#include "platform/system/ProgramExit.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>
#include <QTimer>

// Qt Network's private part gives a manager's thread. Its headers use the keywords that this project switches off.
#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <QtNetwork/private/qnetworkaccessmanager_p.h>
#undef signals
#undef slots

namespace Orvinel::SolvaneApp::Platform {
namespace {

/// Qt names the thread of each manager after it, cut to the 15 characters that Linux keeps.
constexpr char ManagerThread[] = "QNetworkAccessM";

/// The managers that live, each on a thread of its own while it has connections.
std::vector<QPointer<QNetworkAccessManager>>& Managers()
{
    static std::vector<QPointer<QNetworkAccessManager>> managers;
    return managers;
}

/// The thread on which a manager's connections run, once it has had a request. Qt exports no type information for its
/// private part, which the undefined-behaviour sanitizer would look up to check the cast.
[[clang::no_sanitize("vptr")]] QThread* ThreadOf(QNetworkAccessManager* manager)
{
    return static_cast<QNetworkAccessManagerPrivate*>(QObjectPrivate::get(manager))->thread;
}

/// Ends the managers while the application and its TLS back end still exist. A manager's thread closes its open
/// connections as it ends. Qt quits it and waits for it, but only until a deadline; a thread that outlasts that, as a
/// loaded machine or a jumping clock may make it, is left to delete itself from an event loop that runs no more, or
/// kept for ever if it ended between Qt's look and its hook. So this waits for such a thread without a deadline and
/// deletes it. A request still on its way fails as one without an answer.
void EndManagers()
{
    for (const QPointer<QNetworkAccessManager>& manager : std::exchange(Managers(), {})) {
        if (!manager)
            continue;
        const QPointer<QThread> thread = ThreadOf(manager.data());
        delete manager.data();
        if (thread) {
            thread->wait();
            delete thread.data();
        }
    }
    ProgramExit::WaitUntilThreadsEnd(ManagerThread);
}

std::shared_ptr<QNetworkAccessManager> CreateManager()
{
    auto& managers = Managers();
    if (managers.empty())
        ProgramExit::OnLeave(EndManagers);
    std::erase_if(managers, [](const auto& manager) { return manager.isNull(); });
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    const QPointer manager = new QNetworkAccessManager;
    managers.push_back(manager);
    return {manager.data(), [manager](QNetworkAccessManager*) {
                if (manager)
                    manager->deleteLater();
            }};
}

QNetworkRequest Prepare(const HttpRequest& request, const HttpClientOptions& options)
{
    // Addresses come from replies too, and Qt would as gladly read a file: address.
    const QString scheme = request.Address.scheme();
    if (scheme != "https" && scheme != "http")
        throw InvalidArgument("address", "The address is no web address.");

    QNetworkRequest prepared(request.Address);
    prepared.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          options.FollowRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                  : QNetworkRequest::ManualRedirectPolicy);
    prepared.setHeader(QNetworkRequest::UserAgentHeader,
                       Format("{0}/{1}", Package::DisplayName, Package::Version().toString()));
    for (const auto& [name, value] : request.Headers)
        prepared.setRawHeader(name.toUtf8(), value.toUtf8());
    if (!request.JsonBody.isEmpty())
        prepared.setHeader(QNetworkRequest::ContentTypeHeader, "application/json; charset=utf-8");

    if (const QString authority = Configuration::Services().CaFile; !authority.isEmpty()) {
        QSslConfiguration tls = prepared.sslConfiguration();
        if (QFile file(authority); file.open(QIODevice::ReadOnly))
            tls.addCaCertificates(QSslCertificate::fromDevice(&file));
        else
            PrintError(Format("Cannot read the CaFile {0}: {1}", authority, file.errorString()));
        prepared.setSslConfiguration(tls);
    }
    return prepared;
}

/// What went wrong on the way, as a user can act on it. Qt's own text goes along where these words say too little.
QString DescribeFailure(QNetworkReply::NetworkError error, const QString& detail)
{
    switch (error) {
    case QNetworkReply::HostNotFoundError:
        return "The server's name could not be resolved";
    case QNetworkReply::ConnectionRefusedError:
        return "The server refused the connection";
    case QNetworkReply::RemoteHostClosedError:
        return "The server closed the connection before its answer was complete";
    case QNetworkReply::TimeoutError:
        return "The server did not answer in time";
    case QNetworkReply::SslHandshakeFailedError:
        return "No secure connection to the server could be made: " + detail;
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return "The proxy did not pass the request on: " + detail;
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return "The network went away while the request was on its way";
    default:
        return "The exchange with the server failed: " + detail;
    }
}

/// Gathers one reply within the limits.
class Transfer : public QObject {
public:
    Transfer(QNetworkReply* reply, const HttpClientOptions& options)
        : m_reply(reply)
        , m_options(options)
    {
        Limit(m_deadline, options.Timeout);
        Limit(m_silence, options.StallTimeout);
        connect(reply, &QNetworkReply::uploadProgress, &m_silence, qOverload<>(&QTimer::start));
        connect(reply, &QNetworkReply::readyRead, this, &Transfer::Receive);
        connect(reply, &QNetworkReply::finished, this, [this] { m_end.Complete(); });
    }

    QCoro::Task<HttpResponse> ReadAsync()
    {
        co_await m_end.WaitAsync();
        // Its manager ends with the program, and takes the reply along.
        if (!m_reply)
            throw HttpTransportException("The program is ending.", QNetworkReply::OperationCanceledError);
        m_reply->deleteLater();

        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QNetworkReply::NetworkError error = m_reply->error();
        // Qt counts an unwelcome status as an error too.
        const bool isOnlyStatus = status >= 400 && error > QNetworkReply::UnknownNetworkError;
        if (!m_failure && (status == 0 || (error != QNetworkReply::NoError && !isOnlyStatus)))
            m_failure =
                std::make_exception_ptr(HttpTransportException(DescribeFailure(error, m_reply->errorString()), error));
        const bool isOnItsWay = m_options.FollowRedirects && status / 100 == 3;
        if (m_failure && (status == 0 || isOnItsWay))
            std::rethrow_exception(m_failure);

        HttpResponse response{m_reply->request().url(), static_cast<HttpStatusCode>(status), {}, m_body, m_failure};
        for (const auto& [name, value] : m_reply->rawHeaderPairs())
            response.Headers.Set(QString::fromLatin1(name).toLower(), QString::fromUtf8(value));
        co_return response;
    }

private:
    void Limit(QTimer& timer, std::chrono::milliseconds duration)
    {
        timer.setSingleShot(true);
        timer.callOnTimeout(this, [this] {
            Abort(HttpTimeoutException("The server did not answer in time.", QNetworkReply::TimeoutError));
        });
        timer.start(duration);
    }

    void Receive()
    {
        if (m_failure)
            return;
        m_silence.start();
        m_body += m_reply->read(m_options.MaximumBodySize + 1 - m_body.size());
        if (m_body.size() > m_options.MaximumBodySize)
            Abort(HttpTransportException("The answer is too large.", QNetworkReply::UnknownContentError));
    }

    template <typename Failure>
    void Abort(const Failure& failure)
    {
        if (m_end.IsComplete())
            return;
        m_failure = std::make_exception_ptr(failure);
        m_end.Complete();
        // Qt does not expect an abort from inside `readyRead`.
        QMetaObject::invokeMethod(m_reply.data(), &QNetworkReply::abort, Qt::QueuedConnection);
    }

    QPointer<QNetworkReply> m_reply;
    HttpClientOptions m_options;
    QTimer m_deadline;
    QTimer m_silence;
    QByteArray m_body;
    std::exception_ptr m_failure;
    Completion<> m_end;
};

} // namespace

HttpClient::HttpClient(HttpClientOptions options)
    : m_options(options)
    , m_manager(CreateManager())
{
}

QCoro::Task<HttpResponse> HttpClient::SendAsync(HttpRequest request)
{
    const auto manager = m_manager;
    const QNetworkRequest prepared = Prepare(request, m_options);
    // Qt follows no redirection of a custom request.
    QNetworkReply* reply = request.Method == "GET" ? manager->get(prepared)
        : request.Method == "POST"                 ? manager->post(prepared, request.JsonBody)
                                   : manager->sendCustomRequest(prepared, request.Method, request.JsonBody);
    Transfer transfer(reply, m_options);
    co_return co_await transfer.ReadAsync();
}

void HttpClient::SetCookie(const QString& name, const QString& domain, const QString& path, const QString& value)
{
    QNetworkCookie cookie(name.toUtf8(), value.toUtf8());
    cookie.setDomain(QUrl("https://" + domain).host());
    cookie.setPath(path);
    cookie.setSecure(true);
    m_manager->cookieJar()->insertCookie(cookie);
}

} // namespace Orvinel::SolvaneApp::Platform
