#include "platform/desktop/GSettingsDesktop.h"

#include "platform/base/Async.h"
#include "platform/desktop/DesktopCalls.h"

#define G_SETTINGS_ENABLE_BACKEND
#include <gio/gio.h>
#include <gio/gsettingsbackend.h>

#include <map>
#include <memory>

namespace Orvinel::SolvaneApp::Platform {
namespace {

using namespace DesktopCalls;
using Keys = std::map<QString, QString>;

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
    void operator()(GSettingsSchema* schema) const { g_settings_schema_unref(schema); }
    void operator()(GSettingsSchemaKey* key) const { g_settings_schema_key_unref(key); }
};
template <typename Type>
using Owned = std::unique_ptr<Type, Unref>;

/// The schema's keys among `keys` that hold a text.
Keys TextKeys(GSettingsSchema* schema, const Keys& keys)
{
    Keys found;
    for (const auto& [name, value] : keys) {
        if (!g_settings_schema_has_key(schema, qUtf8Printable(name)))
            continue;
        const Owned<GSettingsSchemaKey> key(g_settings_schema_get_key(schema, qUtf8Printable(name)));
        if (g_variant_type_equal(g_settings_schema_key_get_value_type(key.get()), G_VARIANT_TYPE_STRING))
            found.emplace(name, value);
    }
    return found;
}

QString Text(GSettings* settings, const QString& key)
{
    gchar* value = g_settings_get_string(settings, qUtf8Printable(key));
    QString text = QString::fromUtf8(value);
    g_free(value);
    return text;
}

/// Whether the settings outlive this process. GIO falls back to keeping them in memory where the desktop's store is
/// missing, and the desktop never sees them.
bool IsStored()
{
    const Owned<GSettingsBackend> backend(g_settings_backend_get_default());
    const char* kind = G_OBJECT_TYPE_NAME(backend.get());
    return qstrcmp(kind, "GMemorySettingsBackend") != 0 && qstrcmp(kind, "GNullSettingsBackend") != 0;
}

/// Sets the keys in one write, waits until the store has it, and gives the keys as the store reads them then.
/// Blocks: the store may be a service on the session bus.
Keys Store(const QString& schemaName, Keys wanted)
{
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    const Owned<GSettingsSchema> schema(
        source ? g_settings_schema_source_lookup(source, qUtf8Printable(schemaName), true) : nullptr);
    if (!schema || (wanted = TextKeys(schema.get(), wanted)).empty() || !IsStored())
        throw DesktopException(NotKept(schemaName));

    const Owned<GSettings> settings(g_settings_new_full(schema.get(), nullptr, nullptr));
    g_settings_delay(settings.get());
    for (const auto& [key, value] : wanted)
        g_settings_set_string(settings.get(), qUtf8Printable(key), qUtf8Printable(value));
    // "none" stands for a plain colour.
    if (g_settings_schema_has_key(schema.get(), "picture-options") && Text(settings.get(), "picture-options") == "none")
        g_settings_set_string(settings.get(), "picture-options", "zoom");
    g_settings_apply(settings.get());
    g_settings_sync();

    Keys stored;
    for (const auto& [key, value] : wanted)
        stored[key] = Text(settings.get(), key);
    return stored;
}

QCoro::Task<> SetPictureAsync(QString schema, File picture)
{
    const QString address = picture.Url().toString(QUrl::FullyEncoded);
    const Keys wanted{{"picture-uri", address}, {"picture-uri-dark", address}, {"picture-filename", picture.Path()}};
    Keys stored = co_await RunOnPool([&] { return Store(schema, wanted); });

    // A write that the store turns down is lost without an error: without a session bus, for one.
    const auto isKept = [&](const auto& entry) { return wanted.at(entry.first) == entry.second; };
    if (const auto lost = std::ranges::find_if_not(stored, isKept); lost != stored.end()) {
        const QString reason = NotKept(schema + ' ' + lost->first);
        if (std::ranges::any_of(stored, isKept))
            throw DesktopUnconfirmedException(reason);
        throw DesktopException(reason);
    }
}

} // namespace

QCoro::Task<> GSettingsDesktop::SetBackgroundAsync(File picture) const
{
    return SetPictureAsync(m_schemas.Background, std::move(picture));
}

QCoro::Task<> GSettingsDesktop::SetLockScreenAsync(File picture) const
{
    if (m_schemas.LockScreen)
        co_await SetPictureAsync(m_schemas.LockScreen, picture);
}

} // namespace Orvinel::SolvaneApp::Platform
