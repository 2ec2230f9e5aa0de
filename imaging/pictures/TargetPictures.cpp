/*
 * Relates picture types to targets: whether a source option shows a type, which current picture of
 * a target a type uses, and which rendered file a target takes. The getter and the setter must
 * split the types by the same test, Local against the rest, or a picture set under one type would
 * not be found again under it.
 */
#include "imaging/pictures/TargetPictures.h"

#include "data/settings/Settings.h"

namespace Orvinel::SolvaneApp::Imaging {

using namespace Data;
using namespace Platform;

bool IsShownBy(PictureType type, PictureSourceOption option)
{
    switch (option) {
    case PictureSourceOption::Bing:
    case PictureSourceOption::OneBing:
        return type == PictureType::Bing;
    case PictureSourceOption::WindowsSpotlight:
    case PictureSourceOption::OneWindowsSpotlight:
        return type == PictureType::WindowsSpotlight;
    case PictureSourceOption::Photo:
    case PictureSourceOption::Slideshow:
        return type == PictureType::Local;
    // No picture type belongs to this option, so it ends in false.
    case PictureSourceOption::System:
        break;
    }
    return false;
}

std::shared_ptr<Picture> CurrentPictureOf(PersonalizationTarget target, PictureType type)
{
    const TargetSettings& settings = Settings::For(target);
    return type == PictureType::Local ? settings.CurrentLocalImage() : settings.CurrentImage();
}

void SetCurrentPictureOf(PersonalizationTarget target, PictureType type, const std::shared_ptr<Picture>& picture)
{
    // Bing and Windows Spotlight pictures share one place, so setting either replaces the other.
    if (type == PictureType::Local)
        Settings::For(target).SetCurrentLocalImage(picture);
    else
        Settings::For(target).SetCurrentImage(picture);
}

QCoro::Task<std::optional<File>> GetFittedFileAsync(PersonalizationTarget target, Picture& picture)
{
    return target == PersonalizationTarget::Background ? picture.GetBackgroundFileAsync()
                                                       : picture.GetLockScreenFileAsync();
}

} // namespace Orvinel::SolvaneApp::Imaging
