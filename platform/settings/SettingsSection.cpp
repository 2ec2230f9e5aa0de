/*
 * Maps a section onto the rows of the setting table that share its store and container, where the
 * container is the slash-joined path from the root. An object holds only those two strings, so
 * reads query the database each time and creating a section writes nothing. Writes end in
 * NoteChange, which passes those of the roaming store on to `RoamingCopy`.
 */
#include "platform/settings/SettingsSection.h"

#include "platform/base/Text.h"
#include "platform/settings/Database.h"
#include "platform/settings/RoamingCopy.h"

namespace Orvinel::SolvaneApp::Platform {
namespace {

// The rows of a container (?2) and of those below it (?3 is their prefix).
const QByteArray InSubtree = " WHERE store = ?1 AND (container = ?2 OR substr(container, 1, length(?3)) = ?3)";

} // namespace

SettingsSection::SettingsSection(QString store, QString path)
    : m_store(std::move(store))
    , m_path(std::move(path))
{
}

SettingsSection SettingsSection::Local()
{
    return {"local", ""};
}

SettingsSection SettingsSection::Roaming()
{
    return {"roaming", ""};
}

// The slash keeps siblings apart: "a" gives "a/", which matches "a/b" but not "ab". For the root
// it is empty, so the substr test compares two empty strings and takes in the whole store.
QString SettingsSection::Prefix() const
{
    return m_path.isEmpty() ? m_path : m_path + '/';
}

SettingsSection SettingsSection::Section(const QString& name) const
{
    // A slash would add a level that SectionNames reports as a separate section, and an empty name
    // under the root would give the root itself.
    if (name.isEmpty() || name.contains('/'))
        throw InvalidArgument("name", Format("'{0}' cannot name a container.", name));
    return {m_store, Prefix() + name};
}

QStringList SettingsSection::SectionNames() const
{
    QStringList names;
    const QByteArray query = "SELECT DISTINCT container FROM setting" + InSubtree + " ORDER BY container";
    for (const QStringList& row : Database::Settings().Run(query, {m_store, m_path, Prefix()})) {
        // Leaves out the section's own rows and cuts the others to the next level: under "a", the
        // container "a/b/c" becomes "b/c" and then "b".
        if (row[0] != m_path)
            names << row[0].mid(Prefix().size()).section('/', 0, 0);
    }
    // Containers "a/b" and "a/b/c" both yield "b".
    names.removeDuplicates();
    return names;
}

bool SettingsSection::Exists() const
{
    const QByteArray query = "SELECT 1 FROM setting" + InSubtree + " LIMIT 1";
    return Database::Settings().Value(query, {m_store, m_path, Prefix()}).has_value();
}

void SettingsSection::Delete() const
{
    Database::Settings().Run("DELETE FROM setting" + InSubtree, {m_store, m_path, Prefix()});
    NoteChange();
}

SettingValue SettingsSection::Get(const QString& key) const
{
    const auto rows = Database::Settings().Run(
        "SELECT type, value FROM setting WHERE store = ? AND container = ? AND key = ?", {m_store, m_path, key});
    return rows.empty() ? SettingValue() : SettingValue::Decode(rows[0][0], rows[0][1]);
}

void SettingsSection::Set(const QString& key, const SettingValue& value) const
{
    // Null is kept as the absence of a row, so it cannot keep a section in existence.
    if (value.IsNull())
        return Remove(key);
    // An unchanged value touches no page, and so costs no wait for the disk.
    Database::Settings().Run("INSERT INTO setting(store, container, key, type, value) VALUES(?1, ?2, ?3, ?4, ?5)"
                             " ON CONFLICT DO UPDATE SET type = ?4, value = ?5 WHERE type IS NOT ?4 OR value IS NOT ?5",
                             {m_store, m_path, key, value.TypeName(), value.Encode()});
    NoteChange();
}

void SettingsSection::Remove(const QString& key) const
{
    Database::Settings().Run("DELETE FROM setting WHERE store = ? AND container = ? AND key = ?",
                             {m_store, m_path, key});
    NoteChange();
}

// Follows each write that did not throw, even one that changed no row.
void SettingsSection::NoteChange() const
{
    if (m_store == "roaming")
        RoamingCopy::NoteChange();
}

// Matches the container exactly, so values of the sections below are not included, unlike in
// Delete and Exists.
OrderedMap<QString, SettingValue> SettingsSection::Values() const
{
    OrderedMap<QString, SettingValue> values;
    for (const QStringList& row : Database::Settings().Run(
             "SELECT key, type, value FROM setting WHERE store = ? AND container = ? ORDER BY key", {m_store, m_path}))
        values.Set(row[0], SettingValue::Decode(row[1], row[2]));
    return values;
}

} // namespace Orvinel::SolvaneApp::Platform
