#include "sources/viewer/PictureViewModel.h"

#include "app/dialogs/TroubleshootingDialogModel.h"
#include "app/infrastructure/Navigation.h"
#include "core/Texts.h"
#include "core/health/HealthEngine.h"
#include "core/telemetry/Telemetry.h"
#include "imaging/pictures/PictureLoader.h"
#include "personalization/preview/PictureDetails.h"
#include "platform/shell/Browser.h"

namespace Orvinel::SolvaneApp::App {

using namespace Core;
using namespace Data;

QCoro::Task<std::shared_ptr<PictureViewModel>>
PictureViewModel::CreatePictureViewModelAsync(PictureType type, std::shared_ptr<Data::Picture> picture, ViewerMode mode,
                                              PersonalizationTarget target)
{
    const auto provider = Imaging::PictureLoader::GetProvider(type);
    const auto opening = picture && picture->PictureType() == type ? picture : nullptr;
    const auto shown = opening ? opening : co_await provider->GetCurrentPictureAsync();
    const QImage image = shown ? co_await shown->GetImageAsync(NetworkConstraint::Default) : QImage();
    co_return MakeModel<PictureViewModel>(PictureBrowser(provider, shown, opening), image, mode, target);
}

PictureViewModel::PictureViewModel(PictureBrowser browser, QImage image, ViewerMode mode, PersonalizationTarget target)
    : m_browser(std::move(browser))
    , m_image(std::move(image))
    , m_mode(mode)
    , m_target(target)
{
    AnnouncePicture();
}

void PictureViewModel::Open()
{
    const auto model = std::static_pointer_cast<PageViewModel>(shared_from_this());
    Navigation::Navigate(PageType::PicturePage, QVariant::fromValue(model), NavigationLevel::Root);
}

std::shared_ptr<PageViewModel> PictureViewModel::FromParameter(const QVariant& parameter)
{
    if (auto model = parameter.value<std::shared_ptr<PageViewModel>>())
        return model;
    throw InvalidArgument("parameter", "Incorrect parameter type!");
}

QString PictureViewModel::Description() const
{
    if (m_isLoading)
        return Texts::Get("Loading");
    return Picture() ? Picture()->FormattedDescription() : QString();
}

QUrl PictureViewModel::DescriptionLink() const
{
    const QUrl link = Picture() ? Picture()->DescriptionLink() : QUrl();
    return Platform::Browser::IsWebAddress(link) ? link : QUrl();
}

QString PictureViewModel::Resolution() const
{
    const auto picture = PictureOnScreen();
    return picture && picture->Resolution() != FormattedResolution() ? picture->Resolution() : QString();
}

QString PictureViewModel::FormattedResolution() const
{
    const auto picture = PictureOnScreen();
    return picture ? picture->FormattedResolution() : QString();
}

QString PictureViewModel::LocalFilePath() const
{
    return ExistingLocalFilePath(Picture().get());
}

void PictureViewModel::SetImage(const QImage& image)
{
    if (SetProperty(m_image, image, &PictureViewModel::pictureUpdated))
        AnnouncePicture();
}

void PictureViewModel::SetIsLoading(bool value)
{
    if (SetProperty(m_isLoading, value, &PictureViewModel::isLoadingChanged))
        AnnouncePicture();
}

void PictureViewModel::AnnouncePicture()
{
    SetProperty(m_announced.HasPicture, HasPicture(), &PictureViewModel::hasPictureChanged);
    SetProperty(m_announced.Description, Description(), &PictureViewModel::descriptionChanged);
    SetProperty(m_announced.DescriptionLink, DescriptionLink(), &PictureViewModel::descriptionLinkChanged);
    SetProperty(m_announced.Resolution, Resolution(), &PictureViewModel::resolutionChanged);
    SetProperty(m_announced.FormattedResolution, FormattedResolution(), &PictureViewModel::formattedResolutionChanged);
    SetProperty(m_announced.LocalFilePath, LocalFilePath(), &PictureViewModel::localFilePathChanged);
    SetProperty(m_announced.IsPreviousPictureButtonEnabled, IsPreviousPictureButtonEnabled(),
                &PictureViewModel::isPreviousPictureButtonEnabledChanged);
    SetProperty(m_announced.IsNextPictureButtonEnabled, IsNextPictureButtonEnabled(),
                &PictureViewModel::isNextPictureButtonEnabledChanged);
}

QCoro::Task<> PictureViewModel::BrowseAsync(PictureProviderDirection direction)
{
    const bool isNext = direction == PictureProviderDirection::Next;
    if (!m_isLoading && (isNext ? IsNextPictureButtonEnabled() : IsPreviousPictureButtonEnabled())) {
        co_await UpdateViewModelAsync(direction);
        co_await FindLocalFileCopyAsync();
    }
    Telemetry::TrackAction("PictureView", ToText(direction));
}

QCoro::Task<> PictureViewModel::UpdateViewModelAsync(PictureProviderDirection direction)
{
    SetIsLoading(true);
    const auto done = qScopeGuard([this] { SetIsLoading(false); });
    SetImage({});

    co_await m_browser.MoveAsync(direction);
    AnnouncePicture();
    if (const auto picture = m_browser.Shown())
        SetImage(co_await picture->GetImageAsync(NetworkConstraint::NetworkAvailability));
}

QCoro::Task<> PictureViewModel::FindLocalFileCopyAsync()
{
    const auto picture = Picture();
    if (picture && picture->LocalFilePath().isEmpty() && co_await picture->FindLocalFileCopyAsync())
        AnnouncePicture();
}

void PictureViewModel::trackGesture(const QString& name) const
{
    Telemetry::TrackEvent("PictureTouchGesture", {{"Name", name}});
}

void PictureViewModel::Closing()
{
    Q_EMIT closing();
    // The dialog checked the network although no source may need it, and must not leave that as the last word.
    if (std::exchange(TroubleshootingDialogModel::IsTroubleshootingFromViewer, false))
        RunDetached(HealthEngine::CheckIssuesAsync());
}

} // namespace Orvinel::SolvaneApp::App
