#include "personalization/viewmodels/TargetPictureViewModel.h"

#include "app/helpers/Guarded.h"
#include "data/pictures/Picture.h"
#include "data/settings/Settings.h"
#include "personalization/viewmodels/PictureSource.h"
#include "platform/base/Text.h"

namespace Orvinel::SolvaneApp::App {

using namespace Data;
using enum PicturePreviewViewType;

TargetPictureViewModel::TargetPictureViewModel(PersonalizationTarget target)
    : m_target(target)
{
    Refresh();
}

void TargetPictureViewModel::Refresh()
{
    const TargetSettingsContainer& settings = Settings::For(m_target);
    Show(PictureSource{settings.SelectedOption()}.ShownPicture(settings));
}

void TargetPictureViewModel::choose()
{
    Guarded([this] { OpenViewerFor(BrowsableAndChoose); });
}

void TargetPictureViewModel::showHistory()
{
    Guarded([this] {
        OpenViewerFor(PictureSource{Settings::For(m_target).SelectedOption()}.IsOnePicture() ? Preview : Browsable);
    });
}

void TargetPictureViewModel::OpenViewerFor(PicturePreviewViewType viewType)
{
    const TargetSettingsContainer& settings = Settings::For(m_target);
    const auto type = PictureSource{settings.SelectedOption()}.Service();
    if (!type)
        return;
    const auto picture = settings.CurrentImage();
    OpenViewer({.Type = *type,
                .Picture = picture && picture->PictureType() == *type ? picture : nullptr,
                .ViewType = viewType,
                .Target = viewType == Browsable ? PersonalizationTarget::None : m_target,
                .Category = settings.Name(),
                .Action = ToText(*type) + (viewType == BrowsableAndChoose ? "Choose" : "Preview")});
}

} // namespace Orvinel::SolvaneApp::App
