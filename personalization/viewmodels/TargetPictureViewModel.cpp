#include "personalization/viewmodels/TargetPictureViewModel.h"

#include "app/infrastructure/NavigationService.h"
#include "core/storage/StorageHelper.h"
#include "core/telemetry/Telemetry.h"
#include "data/pictures/IPicture.h"
#include "data/settings/Settings.h"
#include "personalization/viewmodels/PictureSource.h"
#include "platform/base/Text.h"
#include "platform/shell/Browser.h"

namespace Orvinel::SolvaneApp::App {

using namespace Core;
using namespace Data;

TargetPictureViewModel::TargetPictureViewModel(PersonalizationTarget target)
    : m_target(target)
    , m_details(Read())
{
}

TargetPictureViewModel::Details TargetPictureViewModel::Read() const
{
    const TargetSettingsContainer& settings = Settings::For(m_target);
    const PictureSource source{settings.SelectedOption()};
    const auto picture = source.IsLocal() ? settings.CurrentLocalImage() : settings.CurrentImage();
    if (!picture || source.Option == PictureSourceOption::System)
        return {};

    const QUrl link = picture->DescriptionLink();
    return {.Description = picture->FormattedDescription(),
            .Link = Platform::Browser::IsWebAddress(link) ? link : QUrl(),
            .FileName = source.IsLocal() ? picture->LocalFileName() : QString(),
            .FilePath = picture->LocalFilePath().toLocalFile()};
}

void TargetPictureViewModel::Refresh()
{
    SetProperty(m_details, Read());
}

void TargetPictureViewModel::Choose()
{
    Run(OpenViewerAsync(true));
}

void TargetPictureViewModel::ShowHistory()
{
    Run(OpenViewerAsync(false));
}

void TargetPictureViewModel::OpenFileInExplorer()
{
    Run(OpenFileInExplorerAsync());
}

QCoro::Task<> TargetPictureViewModel::OpenViewerAsync(bool isChoosing)
{
    const TargetSettingsContainer& settings = Settings::For(m_target);
    const PictureSource source{settings.SelectedOption()};
    const auto type = source.Service();
    if (!type || !SetProperty(m_isViewerLoading, true))
        co_return;
    const auto done = qScopeGuard([this] { SetProperty(m_isViewerLoading, false); });

    NavigationService::Navigate(*type == PictureType::Bing ? PageType::BingImagePage : PageType::WinSpotlightImagePage);
    Telemetry::TrackAction(settings.Name(), ToText(*type) + (isChoosing ? "Choose" : "Preview"));
}

QCoro::Task<> TargetPictureViewModel::OpenFileInExplorerAsync()
{
    const auto file = co_await StorageHelper::TryGetFileFromPathAsync(LocalFilePath());
    if (file && co_await StorageHelper::OpenInFileExplorerAsync(*file))
        co_return;

    const TargetSettingsContainer& settings = Settings::For(m_target);
    if (const auto picture = settings.CurrentImage(); picture && !PictureSource{settings.SelectedOption()}.IsLocal()) {
        picture->ClearExportInSettings();
        Refresh();
    }
}

} // namespace Orvinel::SolvaneApp::App
