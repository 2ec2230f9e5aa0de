#include "platform/settings/RoamingCopy.h"

#include "platform/base/Async.h"
#include "platform/base/Text.h"
#include "platform/settings/Database.h"
#include "platform/settings/RoamingFile.h"
#include "platform/settings/SettingValue.h"
#include "platform/settings/SettingsChanged.h"
#include "platform/settings/SettingsDraft.h"
#include "platform/settings/StoredData.h"
#include "platform/settings/Transaction.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/XdgFolders.h"

#include <QCryptographicHash>

#include <algorithm>

namespace Orvinel::SolvaneApp::Platform {
namespace {

/// A roaming write that waits for its transaction or draft to reach the disk.
bool hasPendingChange = false;

QString Digest(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// The queries name the file's own table, which a draft's temporary one would hide.

/// The digest of the file as this computer last wrote or took it in.
QString ExchangedDigest()
{
    return Database::Settings().Value("SELECT digest FROM main.roaming_exchange").value_or(QString());
}

void SetExchangedDigest(const QString& digest)
{
    if (digest != ExchangedDigest())
        Database::Settings().Run("INSERT OR REPLACE INTO main.roaming_exchange(rowid, digest) VALUES(1, ?)", {digest});
}

std::vector<RoamingRow> ReadStore()
{
    std::vector<RoamingRow> rows;
    for (const QStringList& row :
         Database::Settings().Run("SELECT container, key, type, value FROM main.setting WHERE store = 'roaming'")) {
        // A row edited by hand into something that is not its type travels as the text that it reads as here.
        const SettingValue value = SettingValue::Decode(row[2], row[3]);
        rows.push_back({row[0], row[1], value.TypeName(), value.Encode()});
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void ReplaceStore(const std::vector<RoamingRow>& rows)
{
    Database& database = Database::Settings();
    database.Run("DELETE FROM main.setting WHERE store = 'roaming'");
    for (const RoamingRow& row : rows) {
        database.Run("INSERT INTO main.setting(store, container, key, type, value) VALUES('roaming', ?, ?, ?, ?)",
                     {row.Container, row.Key, row.Type, row.Value});
    }
}

void SetAside(const File& file, const QString& problem)
{
    const File aside = MoveFile(file, File(file.Path() + ".damaged"), IfExists::UseFreeName);
    PrintError(Format("{0} cannot be taken in: {1}. It is kept as {2}, and the settings here stay as they are.",
                      file.Path(), problem, aside.Name()));
}

/// Whether the store took in new values.
bool TakeIn(const File& file, const QByteArray& bytes)
{
    using Kind = RoamingFileContent::Kind;
    const RoamingFileContent content = RoamingFile::Read(bytes);
    // A sync service that writes in place shows the file half-copied. Set aside, the rest of the copy would go into
    // the copy set aside; left here, it is read again once the service has replaced or finished it.
    if (content.Outcome == Kind::Incomplete)
        return false;
    if (content.Outcome == Kind::Bad) {
        SetAside(file, content.Problem);
        return false;
    }

    // A new installation has no data version yet: it takes what roams, and its set-up gives it this build's version.
    const uint32_t version = StoredData::Version();
    if (version != 0 && content.Settings.Version > version) {
        SetAside(file,
                 Format("it comes from the newer data version {0}, and this computer has {1}", content.Settings.Version,
                        version));
        return false;
    }
    // Its writer brings it up to date after its own upgrade, and writes it again.
    if (version != 0 && content.Settings.Version < version)
        return false;

    const bool changes = ReadStore() != content.Settings.Rows;
    if (changes)
        ReplaceStore(content.Settings.Rows);
    SetExchangedDigest(Digest(bytes));
    return changes;
}

void WriteOut(const File& file, const std::optional<QByteArray>& bytes)
{
    // Without a data version the store is not set up yet, and would overwrite what roams with its defaults.
    const uint32_t version = StoredData::Version();
    if (version == 0)
        return;
    const RoamingSettings settings{.Version = version, .Rows = ReadStore()};
    if (!bytes && settings.Rows.empty())
        return;

    const QByteArray written = RoamingFile::Write(settings);
    if (written != bytes)
        WriteAtomically(file, written);
    SetExchangedDigest(Digest(written));
}

/// One transaction, so that the file and the store are compared and brought together while no other process of this
/// computer writes, and a kill leaves either the old values or the new ones.
void Exchange(bool followsChangeHere)
{
    bool hasTakenIn = false;
    {
        Transaction transaction;
        const File file = RoamingCopy::Location();
        const std::optional<QByteArray> bytes = file.Exists() ? std::optional(file.ReadAll()) : std::nullopt;
        if (bytes && Digest(*bytes) != ExchangedDigest() && !followsChangeHere)
            hasTakenIn = TakeIn(file, *bytes);
        else
            WriteOut(file, bytes);
        transaction.Commit();
    }
    if (hasTakenIn)
        StoredData::SignalSettingsChanged();
}

} // namespace

File RoamingCopy::Location()
{
    return XdgFolders::Roaming().FileNamed(RoamingFile::Name);
}

void RoamingCopy::Synchronize()
{
    try {
        if (!SettingsDraft::IsOpen())
            Exchange(false);
    } catch (const std::exception& error) {
        PrintFailure(error);
    }
}

void RoamingCopy::NoteChange()
{
    try {
        if (Database::Settings().IsInTransaction() || SettingsDraft::IsOpen()) {
            hasPendingChange = true;
            return;
        }
        hasPendingChange = false;
        Exchange(true);
    } catch (const std::exception& error) {
        PrintFailure(error);
    }
}

void RoamingCopy::AfterCommit()
{
    if (hasPendingChange && !SettingsDraft::IsOpen())
        AfterDraftCommit();
}

void RoamingCopy::AfterDraftCommit()
{
    if (!hasPendingChange || Database::Settings().IsInTransaction())
        return;
    hasPendingChange = false;
    try {
        Exchange(true);
    } catch (const std::exception& error) {
        PrintFailure(error);
    }
}

} // namespace Orvinel::SolvaneApp::Platform
