#pragma once

#include <QString>

#include <optional>

/// The folders and files that the user chose, each under a token that settings can hold in its place.
namespace Orvinel::SolvaneApp::Platform::TokenTable {

/// The path's token; the same one for as long as the path stays in the table. It holds neither ";" nor "$".
QString Add(const QString& path);
std::optional<QString> Find(const QString& token);
void Remove(const QString& token);

} // namespace Orvinel::SolvaneApp::Platform::TokenTable
