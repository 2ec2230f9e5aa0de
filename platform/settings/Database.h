#pragma once

#include "platform/base/Exceptions.h"
#include "platform/storage/File.h"

#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Orvinel::SolvaneApp::Platform {

class DatabaseException : public Exception {
public:
    DatabaseException(const QString& message, int code);

    /// Whether the file is no database, or a broken one.
    bool IsDamaged() const;

private:
    int m_code;
};

/// An SQLite file that several processes share. Nothing read from it is cached. For the event-loop thread only.
class Database {
public:
    /// Opens or creates the file and runs the schema's statements, which must bear repeating. A file that is no
    /// database is set aside under another name, and a new one takes its place.
    Database(const File& file, const char* schema);

    /// settings.db, opened on first use.
    static Database& Settings();
    /// For a program that ends soon after it starts: its commits reach the disk together as it ends, not one by one,
    /// so a power cut may lose what it committed while it ran, never half of a commit. Before the first use.
    static void SyncCommitsAtExit();
    /// For a process that lives long: lets go of a settings.db that has been deleted or replaced meanwhile.
    static void ReopenSettingsIfReplaced();

    /// Runs one statement, with a parameter for each "?", and gives its rows. Everything travels as text.
    std::vector<QStringList> Run(const QByteArray& statement, const QStringList& parameters = {});

    /// The first column of the statement's first row.
    std::optional<QString> Value(const QByteArray& statement, const QStringList& parameters = {});

    bool IsInTransaction() const;

    /// Called once each outermost transaction has been committed.
    std::function<void()> OnCommitted;

private:
    void Open(const char* schema);
    void Check(int result) const;

    File m_file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
    std::map<QByteArray, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> m_statements;
};

} // namespace Orvinel::SolvaneApp::Platform
