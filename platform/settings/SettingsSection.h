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

} // namespace Orvinel::SolvaneApp::Platform
