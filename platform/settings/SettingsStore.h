#pragma once

#include "platform/settings/SettingValue.h"

#include <QStringList>

namespace Orvinel::SolvaneApp::Platform {

/// A named set of values in settings.db (its `container` column), which may hold further sections. Every call goes to
/// the file, so all processes see the same. A section exists for as long as it or one below it holds a value.
/// Calls throw `DatabaseException`; a `Transaction` makes several of them one change.
class SettingsSection {
public:
    /// The roots of the two stores. The roaming one also travels as a file in the roaming folder (`RoamingCopy`).
    static SettingsSection Local();
    static SettingsSection Roaming();

    SettingsSection Section(const QString& name) const;
    QStringList SectionNames() const;
    bool Exists() const;
    /// Removes its values, and the sections below it.
    void Delete() const;

    /// The value, or null.
    SettingValue Get(const QString& key) const;
    /// Storing null removes the key.
    void Set(const QString& key, const SettingValue& value) const;
    void Remove(const QString& key) const;
    bool Contains(const QString& key) const { return !Get(key).IsNull(); }

    /// Its own values, sorted by key.
    OrderedMap<QString, SettingValue> Values() const;

private:
    SettingsSection(QString store, QString path);

    /// What the paths of the containers below this one begin with.
    QString Prefix() const;
    /// Has a write of the roaming store written out.
    void NoteChange() const;

    QString m_store;
    QString m_path;
};

/// The application's stored data as a whole.
namespace StoredData {

/// The version of the data's layout; 0 for a new installation.
uint32_t Version();
/// Takes part in a transaction like any other write.
void SetVersion(uint32_t version);

/// Empties both stores and the local, roaming and local-cache folders, and sets the version to 0.
/// solvane.conf, the pictures that the desktop shows and the user's own files stay.
void Clear();

} // namespace StoredData
} // namespace Orvinel::SolvaneApp::Platform
