#pragma once

#include "data/settings/TargetSettings.h"

#include <optional>

namespace Orvinel::SolvaneApp::App {

/// Where a target's pictures come from, and what follows from that.
struct PictureSource {
    using enum Data::PictureSourceOption;

    Data::PictureSourceOption Option = System;

    /// A service's picture, replaced from day to day.
    bool IsDaily() const { return Option == Bing || Option == WindowsSpotlight; }
    /// One of a service's pictures, which stays.
    bool IsOnePicture() const { return Option == OneBing || Option == OneWindowsSpotlight; }
    bool IsLocal() const { return Option == Photo || Option == Slideshow; }
    bool CanBePaused() const { return IsDaily() || Option == Slideshow; }

    /// None where the pictures come from no service.
    std::optional<Data::PictureType> Service() const
    {
        if (Option == Bing || Option == OneBing)
            return Data::PictureType::Bing;
        if (Option == WindowsSpotlight || Option == OneWindowsSpotlight)
            return Data::PictureType::WindowsSpotlight;
        return {};
    }

    /// Null while Solvane has put no picture of this source's kind on the target.
    std::shared_ptr<Data::Picture> ShownPicture(const Data::TargetSettings& settings) const
    {
        if (IsLocal())
            return settings.CurrentLocalImage();
        return Service() ? settings.CurrentImage() : nullptr;
    }

    bool operator==(const PictureSource&) const = default;
};

} // namespace Orvinel::SolvaneApp::App
