#pragma once

#include "platform/desktop/DesktopEnvironment.h"

namespace Orvinel::SolvaneApp::Platform {

struct GSettingsSchemas {
    const char* Background = nullptr;
    /// Null for a desktop without one.
    const char* LockScreen = nullptr;
    /// The notice of the lock-screen page, as DesktopEnvironment::LockScreenNotice.
    const char* LockScreenNotice = LinkOnlyNotice;
};

inline constexpr GSettingsSchemas GnomeSchemas{"org.gnome.desktop.background", "org.gnome.desktop.screensaver",
                                               DimmedBackgroundNotice};
/// Cinnamon's locker has no picture setting: it draws the desktop's background under a dark shade.
inline constexpr GSettingsSchemas CinnamonSchemas{"org.cinnamon.desktop.background", nullptr, DimmedBackgroundNotice};
/// MATE's screensaver keeps a picture, but locks to a black screen in the mode that it comes with.
inline constexpr GSettingsSchemas MateSchemas{"org.mate.background", "org.mate.screensaver"};

/// GNOME and its relatives, which differ only in the names of their schemas and keys.
class GSettingsDesktop : public DesktopEnvironment {
public:
    explicit GSettingsDesktop(GSettingsSchemas schemas)
        : m_schemas(schemas)
    {
    }

    void Prepare() const override;
    QCoro::Task<> SetBackgroundAsync(File picture) const override;
    QCoro::Task<> SetLockScreenAsync(File picture) const override;
    const char* LockScreenNotice() const override { return m_schemas.LockScreenNotice; }

private:
    GSettingsSchemas m_schemas;
};

} // namespace Orvinel::SolvaneApp::Platform
