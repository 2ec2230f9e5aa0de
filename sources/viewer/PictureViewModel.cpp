/*
 * Backs the viewer's page: loads a picture before the page opens, steps to others through a
 * PictureBrowser and runs what the user can do with the shown one. The getters compute from
 * m_browser, m_image and m_isLoading, and AnnouncePicture compares them with the values last
 * announced to emit the change signals, so it has to follow a change to that state. While a step
 * loads, Picture() is null, so the actions find nothing to work on. Outcomes reach the user
 * through actionDone or a message dialog.
 */
#include "sources/viewer/PictureViewModel.h"

#include "app/dialogs/TroubleshootingDialogModel.h"
#include "app/helpers/Guarded.h"
#include "app/infrastructure/Navigation.h"
#include "app/models/PictureDetails.h"
#include "core/Texts.h"
#include "core/UserMessages.h"
#include "core/health/HealthEngine.h"
#include "core/storage/StorageHelper.h"
#include "core/telemetry/Telemetry.h"
#include "data/settings/Settings.h"
#include "imaging/PersonalizationHelper.h"
#include "imaging/pictures/PictureLoader.h"
#include "imaging/processing/ImagingHelper.h"
#include "platform/desktop/Desktop.h"
#include "platform/gui/Clipboard.h"
#include "platform/shell/Browser.h"
#include "tasks/PicturesSyncTask.h"

namespace Orvinel::SolvaneApp::App {

using namespace Core;
using namespace Data;
using Imaging::PersonalizationHelper::UseImageAsAsync;

QCoro::Task<std::shared_ptr<PictureViewModel>>
PictureViewModel::CreatePictureViewModelAsync(PictureType type, std::shared_ptr<Data::Picture> picture, ViewerMode mode,
                                              PersonalizationTarget target)
{
    const auto provider = Imaging::PictureLoader::GetProvider(type);
    // A picture of another type has no place among this provider's, so it is dropped: the
    // provider's current one is shown and there is no opening picture to return to.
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
    // Fills m_announced with the first values, so later calls signal only what has changed since.
    AnnouncePicture();
}

void PictureViewModel::Open()
{
    // Stored as the base pointer type because FromParameter asks the variant for that type.
    const auto model = std::static_pointer_cast<PageViewModel>(shared_from_this());
    Navigation::Navigate(PageType::PicturePage, QVariant::fromValue(model), NavigationLevel::Root);
}

std::shared_ptr<PageViewModel> PictureViewModel::FromParameter(const QVariant& parameter)
{
    // An empty variant and a null pointer both end in the throw as well.
    if (auto model = parameter.value<std::shared_ptr<PageViewModel>>())
        return model;
    throw InvalidArgument("parameter", "Incorrect parameter type!");
}

QString PictureViewModel::Description() const
{
    // Checked first, since Picture() is null during a load and would give an empty text.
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
    // Description needs only the record; both resolutions also need the bitmap.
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
    // Picture() depends on this flag, so flipping it alone can change the description, link, path
    // and resolutions.
    if (SetProperty(m_isLoading, value, &PictureViewModel::isLoadingChanged))
        AnnouncePicture();
}

void PictureViewModel::AnnouncePicture()
{
    // Another property derived from the picture needs a field in Announced and a line here, or its
    // bindings keep the old value.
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
    // A step asked for during a load is ignored, so two steps cannot overlap on m_browser. The
    // telemetry below counts it all the same.
    if (!m_isLoading && (isNext ? IsNextPictureButtonEnabled() : IsPreviousPictureButtonEnabled())) {
        co_await UpdateViewModelAsync(direction);
        // Has to come after the load has ended, as Picture() is null until then.
        co_await FindLocalFileCopyAsync();
    }
    Telemetry::TrackAction("PictureView", ToText(direction));
}

QCoro::Task<> PictureViewModel::UpdateViewModelAsync(PictureProviderDirection direction)
{
    SetIsLoading(true);
    // Runs however the coroutine ends, also on an exception. Its announcement is what brings out
    // the new picture's texts, since Picture() returns it only from then on.
    const auto done = qScopeGuard([this] { SetIsLoading(false); });
    SetImage({});

    co_await m_browser.MoveAsync(direction);
    // The texts stay as they are while loading; this call is for the two buttons, which ask
    // m_browser directly.
    AnnouncePicture();
    if (const auto picture = m_browser.Shown())
        SetImage(co_await picture->GetImageAsync(NetworkConstraint::NetworkAvailability));
}

QCoro::Task<> PictureViewModel::FindLocalFileCopyAsync()
{
    // The local pointer keeps the picture alive through the wait, even if the browser moves on.
    // The search runs only where no path is recorded yet.
    const auto picture = Picture();
    if (picture && picture->LocalFilePath().isEmpty() && co_await picture->FindLocalFileCopyAsync())
        AnnouncePicture();
}

void PictureViewModel::trackGesture(const QString& name) const
{
    Telemetry::TrackEvent("PictureTouchGesture", {{"Name", name}});
}

// The flag that troubleshoot sets is cleared as it is read, so one visit to the dialog leads to
// one check. The check runs detached and does not hold up the closing.
void PictureViewModel::Closing()
{
    Q_EMIT closing();
    // The dialog checked the network although no source may need it, and must not leave that as the last word.
    if (std::exchange(TroubleshootingDialogModel::IsTroubleshootingFromViewer, false))
        RunDetached(HealthEngine::CheckIssuesAsync());
}

// The actions export and store a clone, which leaves the shown picture as it is.

namespace {

void TrackAction(const QString& action)
{
    Telemetry::TrackAction("PictureView", action);
}

/// The source that keeps one picture of that type.
PictureSourceOption GetPictureSourceFromType(PictureType type)
{
    switch (type) {
    case PictureType::Bing:
        return PictureSourceOption::OneBing;
    case PictureType::WindowsSpotlight:
        return PictureSourceOption::OneWindowsSpotlight;
    case PictureType::Local:
        return PictureSourceOption::Photo;
    }
    throw Unsupported("picture.PictureType");
}

QString DescribeOutcome(PersonalizationTarget target, bool isApplied)
{
    // Any target but Background gets the lock screen's wording.
    const bool isBackground = target == PersonalizationTarget::Background;
    if (isApplied)
        return isBackground ? Texts::Get("SuccessUseAsBackground") : Texts::Get("SuccessUseAsLockScreen");
    const QString failure = isBackground ? Texts::Get("FailureUseAsBackground") : Texts::Get("FailureUseAsLockScreen");
    return QString(failure + ' ' + Platform::Desktop::Problem()).trimmed();
}

} // namespace

QCoro::Task<> PictureViewModel::UseAsAsync(PersonalizationTarget target)
{
    // The record alone is not enough: after a failed download there is no bitmap, and nothing is
    // applied.
    if (!Picture() || !HasPicture())
        co_return;
    const auto copy = Picture()->Clone();
    Settings::For(target).Set(TargetRows::Source, GetPictureSourceFromType(copy->PictureType()));
    const bool isApplied = co_await UseImageAsAsync(target, copy, /*updateSettings*/ true);
    Tasks::PicturesSyncTask::Initialize();
    Q_EMIT actionDone(DescribeOutcome(target, isApplied));
    TrackAction(Format("UseAs{0}", target));
}

QCoro::Task<> PictureViewModel::SaveAsync(Destination destination)
{
    // Held for the whole save, so the new path goes to the picture the save began with, even if
    // the user has browsed on by then.
    const auto picture = Picture();
    if (!picture)
        co_return;

    const QString errorOccurred = Texts::GetError("ErrorOccurred");
    // Empty after an exception, false when the export reports failure, true once saved. The choice
    // of dialog below rests on these three states.
    std::optional<bool> isSaved;
    try {
        const auto copy = picture->Clone();
        std::optional<Platform::File> file;
        if (destination == Destination::PickedFile) {
            const Platform::NameFilters choices{{Texts::Get("SaveJPGFileTypeLabel"), {".jpg"}}};
            file = co_await StorageHelper::ChooseSaveFileAsync(choices, copy->FileName());
            if (!file) {
                Q_EMIT actionDone(Texts::Get("CancelPictureSave"));
                co_return;
            }
        }
        isSaved = co_await copy->ExportAsync(file);
        if (*isSaved) {
            if (file)
                StorageHelper::AddFolderToken(*file);
            // The export worked on the clone, so its path is carried over to the shown picture
            // before the announcement reads it.
            picture->SetLocalFilePath(copy->LocalFilePath());
            AnnouncePicture();
            Q_EMIT actionDone(Texts::Get("SuccessPictureSave"));
        }
    } catch (const std::exception& error) {
        PrintFailure(error);
    }

    // A catch handler cannot contain co_await, so the dialogs wait until the try block is over.
    if (!isSaved)
        co_await Core::UserMessages::ShowMessageAsync({}, errorOccurred);
    else if (!*isSaved)
        co_await Core::UserMessages::ShowMessageAsync(errorOccurred,
                                                      Texts::GetError("UserHasNoRightsOnFolder_MessageContent"));
    TrackAction(destination == Destination::PickedFile ? "Save" : "SaveLocal");
}

QCoro::Task<> PictureViewModel::ShareAsync()
{
    // The user did ask to share, and is told why nothing came of it.
    if (!Picture() || !HasPicture()) {
        TrackAction("Share");
        Q_EMIT actionDone(Texts::Get("NothingToShare"));
        co_return;
    }
    try {
        // Bitmap, title, text and link are all read before the coroutine first suspends, so they
        // belong to one picture even if the user browses on.
        Platform::Clipboard::Content content{
            .Picture = m_image, .Title = Picture()->SharingTitle(), .Text = Description(), .Link = DescriptionLink()};
        content.Jpeg = co_await Imaging::ImagingHelper::EncodeFullSizeAsync(m_image);
        // Comes after the encoding, so a failure there leaves the clipboard as it was.
        Platform::Clipboard::Set(content);
        Q_EMIT actionDone(Texts::Get("SuccessPictureShare"));
        TrackAction("Share");
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::PVM001);
        Q_EMIT actionDone(Texts::Get("SharingError"));
    }
}

QCoro::Task<> PictureViewModel::ChooseAsync()
{
    if (!Picture())
        co_return;
    // Leaving the page lets go of this model.
    const auto self = shared_from_this();
    const auto copy = Picture()->Clone();
    Navigation::GoBack();
    // Without a target there is nothing to apply; that counts as success and brings up no message.
    const bool isApplied =
        m_target == PersonalizationTarget::None || co_await UseImageAsAsync(m_target, copy, /*updateSettings*/ true);
    TrackAction("Choose");
    if (!isApplied)
        co_await Core::UserMessages::ShowMessageAsync(Texts::GetError("ErrorOccurred"),
                                                      DescribeOutcome(m_target, false));
}

void PictureViewModel::cancel()
{
    TrackAction("Cancel");
    Navigation::GoBack();
}

QCoro::Task<> PictureViewModel::ShowInFileManagerAsync()
{
    co_await ShowLocalFileAsync(Picture());
    AnnouncePicture();
}

void PictureViewModel::troubleshoot()
{
    Telemetry::TrackAction("Troubleshooting", "OpenWizardFromPictureViewer");
    // Set before the dialog is shown, for Closing to find later.
    TroubleshootingDialogModel::IsTroubleshootingFromViewer = true;
    Guarded(TroubleshootingDialogModel::ShowOrRerun);
}

} // namespace Orvinel::SolvaneApp::App
