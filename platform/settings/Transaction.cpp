/*
 * Starts a real transaction when none is open on the connection and a savepoint within it
 * otherwise.
 */
#include "platform/settings/Transaction.h"

#include "platform/base/Async.h"

namespace Orvinel::SolvaneApp::Platform {

Transaction::Transaction(Database& database)
    : m_database(database)
    , m_isNested(database.IsInTransaction())
{
    m_database.Run(m_isNested ? "SAVEPOINT nested" : "BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    // After some failures, a full disk among them, SQLite has rolled back by itself.
    if (m_isCommitted || !m_database.IsInTransaction())
        return;
    try {
        // ROLLBACK TO undoes the writes but leaves the savepoint open, hence the RELEASE. The
        // shared name is no problem, as SQLite picks the innermost.
        m_database.Run(m_isNested ? "ROLLBACK TO nested" : "ROLLBACK");
        if (m_isNested)
            m_database.Run("RELEASE nested");
    } catch (const std::exception& error) {
        PrintFailure(error);
    }
}

void Transaction::Commit()
{
    m_database.Run(m_isNested ? "RELEASE nested" : "COMMIT");
    // Not reached when the statement throws, so the destructor still rolls back.
    m_isCommitted = true;
    if (!m_isNested && m_database.OnCommitted)
        m_database.OnCommitted();
}

} // namespace Orvinel::SolvaneApp::Platform
