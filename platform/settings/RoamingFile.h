#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <tuple>
#include <vector>

namespace Orvinel::SolvaneApp::Platform {

/// One stored value of the roaming store, in the columns of settings.db.
struct RoamingRow {
    QString Container;
    QString Key;
    QString Type;
    QString Value;

    bool operator==(const RoamingRow&) const = default;
    bool operator<(const RoamingRow& other) const
    {
        return std::tie(Container, Key, Type, Value) < std::tie(other.Container, other.Key, other.Type, other.Value);
    }
};

/// The roaming store as it travels between computers: the data version of its writer and its values, sorted by
/// container and key.
struct RoamingSettings {
    uint32_t Version = 0;
    std::vector<RoamingRow> Rows;

    bool operator==(const RoamingSettings&) const = default;
};

/// What the roaming file holds, read strictly: anything unexpected makes it bad.
struct RoamingFileContent {
    enum class Kind {
        Good,
        /// Ends before its object does: a copy in progress, or one that was cut short.
        Incomplete,
        /// Not a roaming file of ours, or a damaged one.
        Bad,
    };

    Kind Outcome = Kind::Bad;
    RoamingSettings Settings;
    /// Why a file is bad, as half a sentence.
    QString Problem;
};

namespace RoamingFile {

/// The file's name in the roaming folder.
inline constexpr char Name[] = "settings.json";

/// Small text that reads well in a diff: one value a line, in a stable order, so that the same values always give
/// the same bytes.
QByteArray Write(const RoamingSettings& settings);
RoamingFileContent Read(const QByteArray& bytes);

} // namespace RoamingFile
} // namespace Orvinel::SolvaneApp::Platform
