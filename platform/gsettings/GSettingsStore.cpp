#include "platform/libraries/GSettingsLibrary.h"

#define G_SETTINGS_ENABLE_BACKEND
#include <gio/gio.h>
#include <gio/gsettingsbackend.h>

#include <memory>
#include <mutex>

namespace Orvinel::SolvaneApp::Platform {
namespace {

using Keys = GSettingsLibrary::Keys;

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
    void operator()(GSettingsSchema* schema) const { g_settings_schema_unref(schema); }
    void operator()(GSettingsSchemaKey* key) const { g_settings_schema_key_unref(key); }
};
template <typename Type>
using Owned = std::unique_ptr<Type, Unref>;

/// Lets one thread at a time use the settings, with a main context of their own. GLib hands what it hears on threads
/// of its own to the context that was the caller's when an object was made. A pool thread's ends with the thread,
/// perhaps while GLib is handing it something, so the settings' objects get one that nothing runs and that lasts as
/// long as the program.
class SettingsContext {
public:
    SettingsContext()
        : m_lock(Mutex())
    {
        g_main_context_push_thread_default(Context());
    }
    SettingsContext(const SettingsContext&) = delete;
    SettingsContext& operator=(const SettingsContext&) = delete;
    ~SettingsContext() { g_main_context_pop_thread_default(Context()); }

private:
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }

    static GMainContext* Context()
    {
        static GMainContext* const context = g_main_context_new();
        return context;
    }

    std::scoped_lock<std::mutex> m_lock;
};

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

/// The module's side of `GSettingsLibrary`.
class GSettingsModule : public GSettingsLibrary {
public:
    std::optional<Keys> Store(const QString& schemaName, const Keys& keys) const override;
    void Open() const override;
};

} // namespace

void GSettingsModule::Open() const
{
    const SettingsContext context;
    g_settings_schema_source_get_default();
    IsStored();
}

std::optional<Keys> GSettingsModule::Store(const QString& schemaName, const Keys& keys) const
{
    const SettingsContext context;
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    const Owned<GSettingsSchema> schema(
        source ? g_settings_schema_source_lookup(source, qUtf8Printable(schemaName), true) : nullptr);
    Keys wanted;
    if (!schema || (wanted = TextKeys(schema.get(), keys)).empty() || !IsStored())
        return std::nullopt;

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

} // namespace Orvinel::SolvaneApp::Platform

extern "C" const Orvinel::SolvaneApp::Platform::GSettingsLibrary* SolvaneGSettingsLibrary()
{
    static const Orvinel::SolvaneApp::Platform::GSettingsModule library;
    return &library;
}
