#pragma once

#include "data/pictures/Picture.h"

namespace Orvinel::SolvaneApp::Data {

/// A source of pictures, with a position among them. It is made for one piece of work.
class PictureProvider {
public:
    virtual ~PictureProvider() = default;

    virtual Data::PictureType PictureType() const = 0;
    virtual bool IsPreviousPictureAvailable() const = 0;
    virtual bool IsNextPictureAvailable() const = 0;

    /// The source's current picture, or null.
    virtual QCoro::Task<std::shared_ptr<Picture>> GetCurrentPictureAsync(bool force = false) = 0;
    /// Moves one step, or stays, and gives the picture there or null.
    virtual QCoro::Task<std::shared_ptr<Picture>> GetPictureAsync(PictureProviderDirection direction, bool force,
                                                                  Core::NetworkConstraint constraint) = 0;

    /// Deletes that source's cached files that no current picture uses. Never fails.
    virtual QCoro::Task<> CleanCacheAsync(Data::PictureType pictureType) = 0;
    /// Applies the target's current picture again, if it is of that type.
    virtual QCoro::Task<> UsePictureAsAsync(PersonalizationTarget target, Data::PictureType pictureType) = 0;
    /// Whether the source's service answers.
    virtual QCoro::Task<bool> CheckAvailabilityAsync() = 0;
};

} // namespace Orvinel::SolvaneApp::Data
