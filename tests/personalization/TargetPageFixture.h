#pragma once

#include "data/settings/Settings.h"
#include "tests/app/TestWindow.h"
#include "tests/support/ChoosingUser.h"
#include "tests/support/FakeClock.h"
#include "tests/support/GrantedBackgroundAccess.h"
#include "tests/support/PictureServices.h"
#include "tests/support/TelemetryRecorder.h"
#include "tests/support/TestAlbum.h"
#include "tests/support/TestDesktop.h"

namespace Orvinel::SolvaneApp::Testing {

/// A desktop, both picture services and a clock that stands at noon, for the pages of the two targets.
class TargetPageFixture : public testing::Test {
protected:
    /// The landscape on the desktop, once the window has finished its work.
    QString Wallpaper(const TestWindow& window) const
    {
        window.Settle();
        return PictureServices::Shown(m_desktop.Background());
    }

    static void Browse(const TestWindow& window, const std::optional<Platform::StorageFile>& photo)
    {
        Platform::Pickers::Install(std::make_shared<ChoosingUser>(photo));
        window.Click("Browse");
    }

    FakeClock& m_clock = FakeClock::Install();
    TelemetryRecorder& m_telemetry = TelemetryRecorder::Install();
    const GrantedBackgroundAccess m_access;
    const TestDesktop m_desktop;
    PictureServices m_services;
    Data::TargetSettingsContainer& m_background = Data::Settings::BackgroundSettingsContainer();
};

} // namespace Orvinel::SolvaneApp::Testing
