#pragma once

#include "data/pictures/Picture.h"

/// The one place where a picture is handed to the desktop. Each operation tells whether the desktop took it. Where the
/// desktop is not supported or has refused, `Platform::Desktop::Problem` then says why, in words for the user.
namespace Orvinel::SolvaneApp::Imaging::PersonalizationHelper {

/// The target as a run's lines name it: "desktop background" or "lock screen".
QString NameOf(Data::PersonalizationTarget target);

/// Hands over a file as it is. Failures reach the caller.
QCoro::Task<bool> SetFromFileAsync(Data::PersonalizationTarget target, Platform::File file);

/// Makes the picture the target's current one (unless only the overlay has changed), brings its files up to date and
/// applies it. A picture whose file cannot be made leaves the previous one current; one that the desktop refuses stays
/// current. False for a null picture. Never fails.
QCoro::Task<bool> UsePictureAsAsync(Data::PersonalizationTarget target, std::shared_ptr<Data::Picture> picture,
                                    Data::CacheRefresh refresh = {});

/// Applies a picture that the user chose in the viewer. `updateSettings` only travels in error reports.
/// Throws `InvalidArgument` for a null picture.
QCoro::Task<bool> UseImageAsAsync(Data::PersonalizationTarget target, std::shared_ptr<Data::Picture> picture,
                                  bool updateSettings);

/// Lets the user pick a photo, and applies it. Failures reach the caller.
QCoro::Task<bool> UseImageAsAsync(Data::PersonalizationTarget target);

/// Applies the source's picture of the day, or the one before it while the target's change time has not come.
/// Never fails.
QCoro::Task<bool> UseDailyImageAsAsync(Data::PersonalizationTarget target, Data::PictureType pictureType, bool force);

/// Applies the target's album picture as it was last rendered. Never fails.
QCoro::Task<bool> ReuseLocalImageAsAsync(Data::PersonalizationTarget target);

} // namespace Orvinel::SolvaneApp::Imaging::PersonalizationHelper
