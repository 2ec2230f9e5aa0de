#pragma once

#include "platform/launchers/TileUpdater.h"

#include <optional>

namespace Orvinel::SolvaneApp::Core {

/// One tile, read without ever failing because of it: failures are reported.
class TileUpdaterService {
public:
    /// The main tile's service for a blank id; none for a secondary tile that is not pinned.
    static std::optional<TileUpdaterService> Create(const QString& tileId = {});

    /// Ignores white space around the id.
    static bool IsPagePinned(const QString& tileId);

    bool AreNotificationsEnabled() const;

private:
    explicit TileUpdaterService(const QString& tileId);

    Platform::TileUpdater m_updater;
};

} // namespace Orvinel::SolvaneApp::Core
