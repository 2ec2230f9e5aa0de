#include "personalization/viewmodels/TargetPictureViewModel.h"

#include "app/helpers/Guarded.h"
#include "data/pictures/Picture.h"
#include "data/settings/Settings.h"
#include "personalization/viewmodels/PictureSource.h"
#include "platform/base/Text.h"

namespace Orvinel::SolvaneApp::App {

using namespace Data;
using enum ViewerMode;

TargetPictureViewModel::TargetPictureViewModel(PersonalizationTarget target)
    : m_target(target)
{
    Refresh();
}

void TargetPictureViewModel::Refresh()
{
    const TargetSettings& settings = Settings::For(m_target);
    Show(PictureSource{settings.Get(TargetRows::Source)}.ShownPicture(settings));
}

void TargetPictureViewModel::choose()
{
    Guarded([this] { OpenViewerFor(BrowseAndChoose); });
}

void TargetPictureViewModel::showHistory()
{
    Guarded([this] {
        OpenViewerFor(PictureSource{Settings::For(m_target).Get(TargetRows::Source)}.IsOnePicture() ? Preview : Browse);
    });
}

void TargetPictureViewModel::OpenViewerFor(ViewerMode mode)
{
    const TargetSettings& settings = Settings::For(m_target);
    const auto type = PictureSource{settings.Get(TargetRows::Source)}.Service();
    if (!type)
        return;
    const auto picture = settings.CurrentImage();
    OpenViewer({.Type = *type,
                .Picture = picture && picture->PictureType() == *type ? picture : nullptr,
                .Mode = mode,
                .Target = mode == Browse ? PersonalizationTarget::None : m_target,
                .Category = settings.Name(),
                .Action = ToText(*type) + (mode == BrowseAndChoose ? "Choose" : "Preview")});
}

} // namespace Orvinel::SolvaneApp::App
