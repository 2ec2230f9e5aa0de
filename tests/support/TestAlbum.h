#pragma once

#include "data/settings/TargetSettings.h"
#include "tests/support/Landscape.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/TestPictures.h"

namespace Orvinel::SolvaneApp::Testing {

/// A folder of three landscapes. For tests that link `solvane_data`.
namespace TestAlbum {

inline constexpr int Count = 3;

/// The name of the landscape that a slideshow shows at that change, counted from 0.
inline QString Name(int change)
{
    return Landscape::All()[change % Count].Name;
}

/// Makes the album, and puts the target on a slideshow of it.
inline Platform::Folder PlayOn(Data::TargetSettings& target, Data::SlideshowTimingOption timing)
{
    for (int index = 0; index < Count; ++index)
        MakePicture(QString("Album/%1.jpg").arg(index), Landscape::All()[index].Draw({640, 360}));
    const Platform::Folder folder = Home().FolderNamed("Album");
    target.SetSlideshowDirectories({{Data::FolderReference::PlainPathToken(1), folder.Path()}});
    target.Set(Data::TargetRows::Timing, timing);
    target.Set(Data::TargetRows::Source, Data::PictureSourceOption::Slideshow);
    return folder;
}

} // namespace TestAlbum
} // namespace Orvinel::SolvaneApp::Testing
