// A GIO module whose settings store is GLib's key file, but which drops the writes of the keys named in the file
// `refused` beside it, one name a line, the way a desktop's store without its session loses them: the write succeeds,
// and the value stays what it was. GSETTINGS_BACKEND=refusing-keyfile picks it, in every program that loads the
// modules of GIO_EXTRA_MODULES.
//
// A key file's store reads the file at its start, and again only as it hears of a change, so a program would write
// back what it read before another program's write, and undo it. Unlike the store of a desktop, which takes each key
// for itself, this one reads the file afresh before each write, and as it hears of another program's. GLib's key-file
// store is not safe on two threads at once, nor against its own reading on a change, which runs on whichever thread
// runs the main context: so its calls are taken one at a time, and it never reads the file by itself.

#define G_SETTINGS_ENABLE_BACKEND
#include <gio/gio.h>
#include <gio/gsettingsbackend.h>

#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

struct RefusingSettings {
    GSettingsBackend parent;
    std::recursive_mutex* mutex;
    GSettingsBackend* keyfile;
    /// The stores read before, kept until the program ends. GLib's worker thread may still handle an event of a
    /// store's file monitor after another thread has freed it, and so corrupt the heap.
    std::vector<GSettingsBackend*>* retired;
    /// The key file's own store hears another program's writes, but tells only its own watchers.
    GFileMonitor* monitor;
};

struct RefusingSettingsClass {
    GSettingsBackendClass parent;
};

G_DEFINE_TYPE(RefusingSettings, refusing_settings, G_TYPE_SETTINGS_BACKEND)

std::string Folder()
{
    return std::string(g_get_user_config_dir()) + "/glib-2.0/settings/";
}

std::set<std::string> RefusedNames()
{
    std::set<std::string> names;
    std::ifstream file(Folder() + "refused");
    for (std::string line; std::getline(file, line);)
        names.insert(line);
    return names;
}

bool IsRefused(const std::set<std::string>& refused, const char* key)
{
    const char* name = strrchr(key, '/');
    return refused.contains(name ? name + 1 : key);
}

GSettingsBackend* OpenKeyfile()
{
    // Its file monitors tell this context, which nothing runs.
    static GMainContext* const unheard = g_main_context_new();
    g_main_context_push_thread_default(unheard);
    const std::string path = Folder() + "keyfile";
    GSettingsBackend* keyfile = g_keyfile_settings_backend_new(path.c_str(), "/", nullptr);
    g_main_context_pop_thread_default(unheard);
    return keyfile;
}

/// The key file's store, held and locked while in use.
class Keyfile {
public:
    explicit Keyfile(GSettingsBackend* backend, bool isFresh = false)
        : m_lock(*reinterpret_cast<RefusingSettings*>(backend)->mutex)
    {
        auto* self = reinterpret_cast<RefusingSettings*>(backend);
        if (isFresh)
            self->retired->push_back(std::exchange(self->keyfile, OpenKeyfile()));
        m_store = G_SETTINGS_BACKEND(g_object_ref(self->keyfile));
    }
    Keyfile(const Keyfile&) = delete;
    Keyfile& operator=(const Keyfile&) = delete;
    ~Keyfile() { g_object_unref(m_store); }

    GSettingsBackend* operator->() const { return m_store; }
    GSettingsBackendClass* Class() const { return G_SETTINGS_BACKEND_GET_CLASS(m_store); }

private:
    std::unique_lock<std::recursive_mutex> m_lock;
    GSettingsBackend* m_store;
};

GVariant* Read(GSettingsBackend* backend, const gchar* key, const GVariantType* type, gboolean defaultValue)
{
    const Keyfile keyfile(backend);
    return keyfile.Class()->read(keyfile.operator->(), key, type, defaultValue);
}

GVariant* ReadUserValue(GSettingsBackend* backend, const gchar* key, const GVariantType* type)
{
    const Keyfile keyfile(backend);
    return keyfile.Class()->read_user_value(keyfile.operator->(), key, type);
}

gboolean Write(GSettingsBackend* backend, const gchar* key, GVariant* value, gpointer origin)
{
    if (IsRefused(RefusedNames(), key)) {
        g_variant_unref(g_variant_ref_sink(value));
        return true;
    }
    const Keyfile keyfile(backend, true);
    return keyfile.Class()->write(keyfile.operator->(), key, value, origin);
}

gboolean WriteTree(GSettingsBackend* backend, GTree* tree, gpointer origin)
{
    struct Filter {
        std::set<std::string> refused = RefusedNames();
        GTree* kept = g_tree_new_full(
            [](gconstpointer left, gconstpointer right, gpointer) {
                return strcmp(static_cast<const char*>(left), static_cast<const char*>(right));
            },
            nullptr, nullptr, nullptr);
    } filter;
    g_tree_foreach(
        tree,
        [](gpointer key, gpointer value, gpointer data) -> gboolean {
            auto* filter = static_cast<Filter*>(data);
            if (!IsRefused(filter->refused, static_cast<const char*>(key)))
                g_tree_insert(filter->kept, key, value);
            return false;
        },
        &filter);
    const Keyfile keyfile(backend, true);
    const gboolean written = keyfile.Class()->write_tree(keyfile.operator->(), filter.kept, origin);
    g_tree_unref(filter.kept);
    return written;
}

void Reset(GSettingsBackend* backend, const gchar* key, gpointer origin)
{
    const Keyfile keyfile(backend, true);
    keyfile.Class()->reset(keyfile.operator->(), key, origin);
}

gboolean IsWritable(GSettingsBackend* backend, const gchar* key)
{
    const Keyfile keyfile(backend);
    return keyfile.Class()->get_writable(keyfile.operator->(), key);
}

GPermission* Permission(GSettingsBackend* backend, const gchar* path)
{
    const Keyfile keyfile(backend);
    return keyfile.Class()->get_permission(keyfile.operator->(), path);
}

void refusing_settings_init(RefusingSettings* self)
{
    self->mutex = new std::recursive_mutex;
    self->keyfile = OpenKeyfile();
    self->retired = new std::vector<GSettingsBackend*>;
    GFile* file = g_file_new_for_path((Folder() + "keyfile").c_str());
    self->monitor = g_file_monitor_file(file, G_FILE_MONITOR_NONE, nullptr, nullptr);
    g_object_unref(file);
    if (!self->monitor)
        return;
    // Reads the file again, and tells the watchers.
    g_signal_connect(self->monitor, "changed",
                     G_CALLBACK(+[](GFileMonitor*, GFile*, GFile*, GFileMonitorEvent, gpointer self) {
                         g_idle_add_full(
                             G_PRIORITY_DEFAULT_IDLE,
                             [](gpointer self) {
                                 {
                                     const Keyfile fresh(static_cast<GSettingsBackend*>(self), true);
                                 }
                                 g_settings_backend_path_changed(static_cast<GSettingsBackend*>(self), "/", nullptr);
                                 return gboolean(G_SOURCE_REMOVE);
                             },
                             g_object_ref(self), g_object_unref);
                     }),
                     self);
}

void refusing_settings_class_init(RefusingSettingsClass* type)
{
    G_OBJECT_CLASS(type)->finalize = [](GObject* self) {
        auto* settings = reinterpret_cast<RefusingSettings*>(self);
        g_clear_object(&settings->monitor);
        g_object_unref(settings->keyfile);
        for (GSettingsBackend* keyfile : *settings->retired)
            g_object_unref(keyfile);
        delete settings->retired;
        delete settings->mutex;
        G_OBJECT_CLASS(refusing_settings_parent_class)->finalize(self);
    };
    type->parent.read = Read;
    type->parent.read_user_value = ReadUserValue;
    type->parent.write = Write;
    type->parent.write_tree = WriteTree;
    type->parent.reset = Reset;
    type->parent.get_writable = IsWritable;
    type->parent.get_permission = Permission;
}

} // namespace

extern "C" {

G_MODULE_EXPORT void g_io_module_load(GIOModule* module)
{
    // The type stays registered with GLib, so the module must stay loaded.
    g_type_module_use(G_TYPE_MODULE(module));
    g_io_extension_point_implement(G_SETTINGS_BACKEND_EXTENSION_POINT_NAME, refusing_settings_get_type(),
                                   "refusing-keyfile", 0);
}

G_MODULE_EXPORT void g_io_module_unload(GIOModule*) {}

G_MODULE_EXPORT char** g_io_module_query()
{
    static const char* const points[] = {G_SETTINGS_BACKEND_EXTENSION_POINT_NAME, nullptr};
    return g_strdupv(const_cast<char**>(points));
}
}
