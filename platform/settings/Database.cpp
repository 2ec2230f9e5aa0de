#include "platform/settings/Database.h"

#include "platform/base/Text.h"
#include "platform/settings/RoamingCopy.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/XdgFolders.h"
#include "platform/system/ProgramExit.h"

#include <QFile>
#include <QScopeGuard>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>

namespace Orvinel::SolvaneApp::Platform {
namespace {

constexpr int BusyTimeoutMilliseconds = 30'000;

bool areCommitsSyncedAtExit = false;

const char SettingsSchema[] = R"(
    CREATE TABLE IF NOT EXISTS setting(store TEXT, container TEXT, key TEXT, type TEXT, value TEXT,
                                       PRIMARY KEY(store, container, key));
    CREATE TABLE IF NOT EXISTS token(token TEXT PRIMARY KEY, path TEXT NOT NULL UNIQUE);
    CREATE TABLE IF NOT EXISTS registration(name TEXT PRIMARY KEY, entry_point TEXT, kind TEXT, minutes TEXT,
                                            needs_internet TEXT, needs_user TEXT, counts_from TEXT, not_before TEXT);
    CREATE TABLE IF NOT EXISTS set_up(version TEXT);
    CREATE TABLE IF NOT EXISTS roaming_exchange(digest TEXT);
)";

Database OpenSettings()
{
    Database database(XdgFolders::Configuration().FileNamed("settings.db"), SettingsSchema);
    database.OnCommitted = RoamingCopy::AfterCommit;
    return database;
}

/// SQLite gives each connection's cache a first block of 20 pages, some 85 KiB, and the temporary tables of a draft
/// have a cache of their own. settings.db holds a few pages, which are then all that the caches take. Before SQLite's
/// first use in the process, which the first opening is.
void TakeCachePagesOneByOne()
{
    static const int result = sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
    Q_UNUSED(result)
}

void SetAside(const File& file)
{
    const File aside = MoveFile(file, File(file.Path() + ".damaged"), IfExists::UseFreeName);
    for (const char* companion : {"-wal", "-shm"})
        QFile::rename(file.Path() + companion, aside.Path() + companion);
    PrintError(Format("{0} is damaged or not a database. It is kept as {1}, and Solvane goes on with its defaults.",
                      file.Path(), aside.Name()));
}

/// Makes this connection's commits last before closing it. When they were not synced one by one nothing else may sync
/// them soon: the agent keeps the file open all day, so SQLite's own checkpoint at the last close comes late.
int Close(sqlite3* connection)
{
    if (connection && sqlite3_total_changes64(connection) > 0)
        sqlite3_exec(connection, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr);
    return sqlite3_close_v2(connection);
}

} // namespace

DatabaseException::DatabaseException(const QString& message, int code)
    : Exception(message)
    , m_code(code)
{
}

bool DatabaseException::IsDamaged() const
{
    return m_code == SQLITE_NOTADB || m_code == SQLITE_CORRUPT;
}

Database::Database(const File& file, const char* schema)
    : m_file(file)
    , m_connection(nullptr, &Close)
{
    // One process at a time: two would fail each other's switch to WAL, or set the other's new file aside.
    const FileDescriptor folder(open(QFile::encodeName(file.Parent().Path()), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    flock(folder.Get(), LOCK_EX);

    try {
        Open(schema);
    } catch (const DatabaseException& error) {
        if (!error.IsDamaged())
            throw;
        SetAside(file);
        m_connection.reset();
        Open(schema);
    }
}

Database& Database::Settings()
{
    static std::optional<Database> database;
    if (!database) {
        database.emplace(OpenSettings());
        // Closed while the program still runs: a run that was cancelled within a transaction leaves nothing of it.
        ProgramExit::OnLeave([] { database.reset(); });
    }
    // Every program compares the roaming file at its start; the agent also watches it. Set first, as the comparison
    // comes back here.
    static bool hasCompared = false;
    if (!std::exchange(hasCompared, true))
        RoamingCopy::Synchronize();
    return *database;
}

void Database::SyncCommitsAtExit()
{
    areCommitsSyncedAtExit = true;
}

void Database::ReopenSettingsIfReplaced()
{
    int hasMoved = 0;
    sqlite3_file_control(Settings().m_connection.get(), "main", SQLITE_FCNTL_HAS_MOVED, &hasMoved);
    if (hasMoved)
        Settings() = OpenSettings();
}

void Database::Open(const char* schema)
{
    TakeCachePagesOneByOne();
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(QFile::encodeName(m_file.Path()), &connection);
    m_connection.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
    // In WAL mode, NORMAL syncs the log at each checkpoint rather than at each commit, and a program that wrote
    // checkpoints as it closes the file (`Close`): a power cut may lose what a running program committed, never half of
    // a commit, nor what a program that has ended committed. Only a short run takes that; the window and the agent,
    // which live long and hold what the user chose, sync each commit.
    Check(sqlite3_exec(connection,
                       areCommitsSyncedAtExit ? "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL"
                                              : "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL",
                       nullptr, nullptr, nullptr));
    // While any program keeps the file open, the agent all day, the log is never removed, and by SQLite's defaults it
    // grows to 4 MiB for some dozens of KiB of settings. Checkpointed at 64 pages, it is cut back to 256 KiB.
    Check(sqlite3_exec(connection, "PRAGMA wal_autocheckpoint = 64; PRAGMA journal_size_limit = 262144", nullptr,
                       nullptr, nullptr));
    Check(sqlite3_exec(connection, schema, nullptr, nullptr, nullptr));
}

void Database::Check(int result) const
{
    if (result != SQLITE_OK && result != SQLITE_DONE) {
        throw DatabaseException(Format("Cannot use {0}: {1}", m_file.Path(), sqlite3_errmsg(m_connection.get())),
                                result);
    }
}

std::vector<QStringList> Database::Run(const QByteArray& statement, const QStringList& parameters)
{
    if (!m_statements.contains(statement)) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(m_connection.get(), statement, -1, &prepared, nullptr));
        m_statements.try_emplace(statement, prepared, &sqlite3_finalize);
    }
    sqlite3_stmt* prepared = m_statements.at(statement).get();
    const auto reset = qScopeGuard([prepared] { sqlite3_reset(prepared); });

    for (int index = 0; index < parameters.size(); ++index) {
        const QByteArray text = parameters[index].toUtf8();
        Check(sqlite3_bind_text(prepared, index + 1, text, static_cast<int>(text.size()), SQLITE_TRANSIENT));
    }

    std::vector<QStringList> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        QStringList& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, column));
            row << QString::fromUtf8(text, sqlite3_column_bytes(prepared, column));
        }
    }
    Check(result);
    return rows;
}

std::optional<QString> Database::Value(const QByteArray& statement, const QStringList& parameters)
{
    const auto rows = Run(statement, parameters);
    return rows.empty() ? std::nullopt : std::optional(rows.front().front());
}

bool Database::IsInTransaction() const
{
    return sqlite3_get_autocommit(m_connection.get()) == 0;
}

} // namespace Orvinel::SolvaneApp::Platform
