/*
 * Keeps a two-way mapping between paths and random tokens in the settings database, one row per
 * pair.
 */
#include "platform/storage/TokenTable.h"

#include "platform/settings/Database.h"
#include "platform/settings/Transaction.h"

#include <QUuid>

namespace Orvinel::SolvaneApp::Platform {

QString TokenTable::Add(const QString& path)
{
    Transaction transaction;
    Database& database = Database::Settings();
    database.Run("INSERT OR IGNORE INTO token(token, path) VALUES(?, ?)", {QUuid::createUuid().toString(), path});
    // Read back instead of reusing the new UUID: where the insert was ignored, that UUID was never
    // stored and the row already there holds the token.
    const QString token = *database.Value("SELECT token FROM token WHERE path = ?", {path});
    transaction.Commit();
    return token;
}

std::optional<QString> TokenTable::Find(const QString& token)
{
    return Database::Settings().Value("SELECT path FROM token WHERE token = ?", {token});
}

void TokenTable::Remove(const QString& token)
{
    Database::Settings().Run("DELETE FROM token WHERE token = ?", {token});
}

} // namespace Orvinel::SolvaneApp::Platform
