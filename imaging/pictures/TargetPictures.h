#pragma once

#include "data/pictures/Picture.h"

#include <array>

// Which pictures a target shows, and which it keeps as its current ones.
namespace Orvinel::SolvaneApp::Imaging {

inline constexpr std::array BothTargets{Data::PersonalizationTarget::Background,
                                        Data::PersonalizationTarget::Lockscreen};

/// Whether a target with this option shows pictures of that type.
bool IsShownBy(Data::PictureType type, Data::PictureSourceOption option);

/// A target keeps two current pictures, a local one and a daily one. These reach the one of the type's kind.
std::shared_ptr<Data::Picture> CurrentPictureOf(Data::PersonalizationTarget target, Data::PictureType type);
void SetCurrentPictureOf(Data::PersonalizationTarget target, Data::PictureType type,
                         const std::shared_ptr<Data::Picture>& picture);

/// The picture as it is rendered for the target. None while that file is missing.
QCoro::Task<std::optional<Platform::File>> GetFittedFileAsync(Data::PersonalizationTarget target,
                                                              Data::Picture& picture);

} // namespace Orvinel::SolvaneApp::Imaging
