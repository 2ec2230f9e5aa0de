#pragma once

#include "data/pictures/Picture.h"
#include "data/settings/Settings.h"
#include "tests/app/TestWindow.h"
#include "tests/support/ChoosingUser.h"
#include "tests/support/FakeClock.h"
#include "tests/support/GrantedAgentAccess.h"
#include "tests/support/PictureServices.h"
#include "tests/support/TelemetryRecorder.h"
#include "tests/support/TestAlbum.h"
#include "tests/support/TestDesktop.h"

namespace Orvinel::SolvaneApp::Testing {

/// Spotlight's present picture. It need not be the first reply's: the window's health check may have had that.
inline QString Spotlight()
{
    const auto picture = Data::Settings::For(Data::PictureType::WindowsSpotlight).CurrentImage();
    return picture ? PictureServices::Shown(Platform::File(picture->PreviewUrl().toLocalFile())) : "none fetched";
}

/// A desktop, both picture services and a clock that stands at noon, for the pages of the two targets.
class TargetPageFixture : public testing::Test {
protected:
    /// The landscape on the desktop, once the window has finished its work.
    QString Wallpaper(const TestWindow& window) const
    {
        window.Settle();
        return PictureServices::Shown(m_desktop.Background());
    }

    static void Browse(const TestWindow& window, const std::optional<Platform::File>& photo)
    {
        Platform::Choosers::Install(std::make_shared<ChoosingUser>(photo));
        window.Click("Browse");
    }

    FakeClock& m_clock = FakeClock::Install();
    TelemetryRecorder& m_telemetry = TelemetryRecorder::Install();
    const GrantedAgentAccess m_access;
    const TestDesktop m_desktop;
    PictureServices m_services;
    Data::TargetSettings& m_background = Data::Settings::BackgroundSettings();
};

} // namespace Orvinel::SolvaneApp::Testing
