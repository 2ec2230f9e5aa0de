/*
 * Tells plain paths from tokens of the table by the token's prefix.
 */
#include "data/settings/FolderReference.h"

#include "core/storage/StorageHelper.h"

namespace Orvinel::SolvaneApp::Data {

QString FolderReference::PlainPathToken(int position)
{
    return Core::PlainPathTokenPrefix + QString::number(position);
}

bool FolderReference::IsHeldByToken() const
{
    return !Path && !Token.startsWith(Core::PlainPathTokenPrefix);
}

QString FolderReference::Identity() const
{
    // The default token is excepted and names itself; treated as a plain path, it would yield an
    // empty identity.
    const bool isPlainPath =
        Token.isEmpty() || (Token.startsWith(Core::PlainPathTokenPrefix) && Token != Core::DefaultFolderToken);
    return isPlainPath ? Path.value_or(QString()) : Token;
}

} // namespace Orvinel::SolvaneApp::Data
