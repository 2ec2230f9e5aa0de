#pragma once

#include <QString>

#include <map>
#include <optional>

namespace Orvinel::SolvaneApp::Platform {

/// GIO, for the settings of GNOME and its relatives, in a module of its own: a change of such a desktop's picture
/// needs it, and none of the picture libraries of `LoadedLibraries`, whose loading alone costs a run megabytes.
class GSettingsLibrary {
public:
    virtual ~GSettingsLibrary() = default;

    /// The module, loaded at the first call, as `LoadedLibraries::Get` loads its own. Throws where it is missing.
    static const GSettingsLibrary& Get();

    using Keys = std::map<QString, QString>;
    /// Sets those of the keys that the schema holds as texts in one write, waits until the store has it, and gives
    /// them as the store reads them then. Gives none where the schema is missing, holds none of the keys, or would
    /// be kept only in memory. Blocks: the store may be a service on the session bus.
    virtual std::optional<Keys> Store(const QString& schema, const Keys& wanted) const = 0;
    /// Loads the schemas and the store that `Store` would load first, which takes some milliseconds.
    virtual void Open() const = 0;

    /// The function of the module that gives its one instance, as `const GSettingsLibrary* SolvaneGSettingsLibrary()`.
    static constexpr char EntryPoint[] = "SolvaneGSettingsLibrary";
};

} // namespace Orvinel::SolvaneApp::Platform
