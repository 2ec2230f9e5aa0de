#pragma once

#include "platform/settings/Database.h"

namespace Orvinel::SolvaneApp::Platform {

/// Makes the writes up to `Commit` one change, and keeps other processes from writing meanwhile. Without a commit they
/// are undone. Transactions nest; only the outermost one reaches the disk.
class Transaction {
public:
    explicit Transaction(Database& database = Database::Settings());
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& m_database;
    bool m_isNested;
    bool m_isCommitted = false;
};

} // namespace Orvinel::SolvaneApp::Platform
