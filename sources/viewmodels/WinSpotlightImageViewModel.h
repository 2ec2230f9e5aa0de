#pragma once

#include "sources/viewmodels/DailySourceViewModel.h"

namespace Orvinel::SolvaneApp::App {

/// Windows Spotlight has no settings beyond those of every daily source.
class WinSpotlightImageViewModel : public DailySourceViewModel {
public:
    WinSpotlightImageViewModel()
        : DailySourceViewModel(Data::PictureType::WindowsSpotlight)
    {
    }
};

} // namespace Orvinel::SolvaneApp::App
