/*
 * Keeps logs in an SQLite table and posts them in batches over HTTP. Store only writes; SendStored
 * starts a detached loop that reads all rows, posts them, deletes them once they are settled, and
 * looks again until none are left. m_idle tells whether this object's loop is running, and the
 * file lock keeps the loops of other processes out meanwhile.
 */
#include "platform/analytics/AnalyticsChannel.h"

#include "platform/analytics/AnalyticsLog.h"
#include "platform/base/Text.h"
#include "platform/settings/Transaction.h"
#include "platform/storage/FileLock.h"
#include "platform/storage/XdgFolders.h"

#include <QUuid>

namespace Orvinel::SolvaneApp::Platform {
namespace {

const char Schema[] = "CREATE TABLE IF NOT EXISTS log(id INTEGER PRIMARY KEY AUTOINCREMENT, json TEXT);"
                      "CREATE TABLE IF NOT EXISTS installation(one INTEGER PRIMARY KEY, id TEXT);";

// Tells whether a log is done with. After 200 or 404 it is, since a refused post would only be
// refused again; after 408, 429 or 503 it is worth another try.
bool IsSettled(HttpStatusCode status)
{
    const int kind = static_cast<int>(status) / 100;
    return kind == 2
        || (kind == 4 && status != HttpStatusCode::RequestTimeout && status != HttpStatusCode::TooManyRequests);
}

} // namespace

AnalyticsChannel::AnalyticsChannel(const QString& host, const QString& secret, std::chrono::milliseconds postTimeout)
    : m_address("https://" + host + "/logs?api-version=1.0.0")
    , m_secret(secret)
    , m_client({.Timeout = postTimeout})
    , m_database(XdgFolders::State().FileNamed("analytics.db"), Schema)
{
    // SendStored starts a loop only when idle, so without this the first one would never start.
    m_idle.Complete();
}

void AnalyticsChannel::SetEnabled(bool isEnabled)
{
    // A loop under way tests this flag before each batch, so switching off ends it after the
    // current post.
    m_isEnabled = isEnabled;
    if (isEnabled)
        SendStored();
    else
        m_database.Run("DELETE FROM log");
}

QCoro::Task<bool> AnalyticsChannel::PostAsync(QStringList logs)
{
    try {
        const HttpRequest request{
            "POST", m_address, {{"App-Secret", m_secret}, {"Install-ID", InstallId()}}, AnalyticsLog::Container(logs)};
        co_return IsSettled((co_await m_client.SendAsync(request)).Status);
    } catch (const std::exception&) {
        co_return false;
    }
}

void AnalyticsChannel::Store(const QString& log)
{
    if (!m_isEnabled)
        return;
    Transaction transaction(m_database);
    m_database.Run("INSERT INTO log(json) VALUES(?)", {log});
    // Inserting id 301 deletes up to id 1 and leaves 300. AUTOINCREMENT does not reuse ids, so
    // this also holds after the queue was emptied.
    m_database.Run("DELETE FROM log WHERE id <= last_insert_rowid() - ?", {ToText(Capacity)});
    transaction.Commit();
}

void AnalyticsChannel::SendStored()
{
    if (m_idle.IsComplete())
        RunDetached(SendStoredAsync());
}

QCoro::Task<> AnalyticsChannel::SendStoredAsync()
{
    // The detached task may outlive the last outside reference, so it holds its own. This needs an
    // object owned by a shared_ptr.
    const auto self = shared_from_this();
    m_idle = {};
    // Runs on every way out, also when the database throws; otherwise no later SendStored would
    // start.
    const auto finish = qScopeGuard([this] { m_idle.Complete(); });

    const auto lock = FileLock::TryAcquire("analytics");
    while (lock && m_isEnabled) {
        const auto rows = m_database.Run("SELECT id, json FROM log ORDER BY id");
        QStringList logs;
        for (const QStringList& row : rows)
            logs.append(row[1]);
        if (logs.isEmpty() || !co_await PostAsync(logs))
            break;
        // Goes by the last id that was read, so logs stored during the post stay for the next
        // round.
        m_database.Run("DELETE FROM log WHERE id <= ?", {rows.back()[0]});
    }
}

QString AnalyticsChannel::InstallId()
{
    // With the fixed key 1 only the first insert takes effect, and later calls read back the same
    // id.
    m_database.Run("INSERT OR IGNORE INTO installation VALUES(1, ?)",
                   {QUuid::createUuid().toString(QUuid::WithoutBraces)});
    return m_database.Value("SELECT id FROM installation").value_or(QString());
}

} // namespace Orvinel::SolvaneApp::Platform
