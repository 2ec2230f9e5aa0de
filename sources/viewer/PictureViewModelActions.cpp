/*
 * Carries out what the viewer's buttons ask for, from applying and saving the picture to opening
 * the troubleshooter. Applying, saving, sharing and choosing first make sure that Picture() is
 * there, which it is not during a load, and then work on a clone or on the shown bitmap. Outcomes
 * go out through actionDone, except that save errors and a failed choice get a message dialog.
 */
#include "app/dialogs/TroubleshootingDialogModel.h"
#include "app/helpers/Guarded.h"
#include "app/infrastructure/Navigation.h"
#include "core/Texts.h"
#include "core/UserMessages.h"
#include "core/storage/StorageHelper.h"
#include "core/telemetry/Telemetry.h"
#include "data/settings/Settings.h"
#include "imaging/PersonalizationHelper.h"
#include "imaging/processing/ImagingHelper.h"
#include "personalization/preview/PictureDetails.h"
#include "platform/desktop/Desktop.h"
#include "platform/gui/Clipboard.h"
#include "sources/viewer/PictureViewModel.h"
#include "tasks/PicturesSyncTask.h"

// The actions export and store a clone, which leaves the shown picture as it is.

namespace Orvinel::SolvaneApp::App {

using namespace Core;
using namespace Data;
using Imaging::PersonalizationHelper::UseImageAsAsync;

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
    // A type not listed above ends here, so a new one needs its own case before UseAsAsync can
    // apply its pictures.
    throw Unsupported("picture.PictureType");
}

QString DescribeOutcome(PersonalizationTarget target, bool isApplied)
{
    const bool isBackground = target == PersonalizationTarget::Background;
    if (isApplied)
        return isBackground ? Texts::Get("SuccessUseAsBackground") : Texts::Get("SuccessUseAsLockScreen");
    const QString failure = isBackground ? Texts::Get("FailureUseAsBackground") : Texts::Get("FailureUseAsLockScreen");
    // Trimming removes the space left at the end when Problem() has nothing to add.
    return QString(failure + ' ' + Platform::Desktop::Problem()).trimmed();
}

} // namespace

QCoro::Task<> PictureViewModel::UseAsAsync(PersonalizationTarget target)
{
    if (!Picture() || !HasPicture())
        co_return;
    const auto copy = Picture()->Clone();
    // The source follows the picture's type: a Bing picture selects OneBing. An unsupported type
    // throws at this point, before an image is applied.
    Settings::For(target).SetSelectedOption(GetPictureSourceFromType(copy->PictureType()));
    const bool isApplied = co_await UseImageAsAsync(target, copy, /*updateSettings*/ true);
    Tasks::PicturesSyncTask::Initialize();
    Q_EMIT actionDone(DescribeOutcome(target, isApplied));
    TrackAction(Format("UseAs{0}", target));
}

QCoro::Task<> PictureViewModel::SaveAsync(Destination destination)
{
    const auto picture = Picture();
    if (!picture)
        co_return;

    const QString errorOccurred = Texts::GetError("ErrorOccurred");
    // Stays empty if an exception cuts the export short, which sets that case apart from an export
    // that returned false.
    std::optional<bool> isSaved;
    try {
        const auto copy = picture->Clone();
        std::optional<Platform::File> file;
        if (destination == Destination::PickedFile) {
            const Platform::FileTypeChoices choices{{Texts::Get("SaveJPGFileTypeLabel"), {".jpg"}}};
            file = co_await StorageHelper::ChooseFileAsync(choices, copy->FileName());
            // Cancelling is told through actionDone and ends the save with no telemetry and no
            // dialog.
            if (!file) {
                Q_EMIT actionDone(Texts::Get("CancelPictureSave"));
                co_return;
            }
        }
        // With AutoSaveFolder no file was picked, so the export gets an empty optional.
        isSaved = co_await copy->ExportAsync(file);
        if (*isSaved) {
            if (file)
                StorageHelper::AddFolderToken(*file);
            // Without this the path would be known only to the clone, and localFilePath would not
            // change.
            picture->SetLocalFilePath(copy->LocalFilePath());
            AnnouncePicture();
            Q_EMIT actionDone(Texts::Get("SuccessPictureSave"));
        }
    } catch (const std::exception& error) {
        PrintFailure(error);
    }

    // Shown only now because co_await is not allowed inside the handler above.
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
        Platform::Clipboard::Content content{
            .Picture = m_image, .Title = Picture()->SharingTitle(), .Text = Description(), .Link = DescriptionLink()};
        // Still the bitmap stored in content, as nothing has suspended in between.
        content.Jpeg = co_await Imaging::ImagingHelper::EncodeFullSizeAsync(m_image);
        Platform::Clipboard::Set(content);
        Q_EMIT actionDone(Texts::Get("SuccessPictureShare"));
        TrackAction("Share");
    } catch (const std::exception& error) {
        // A failed share is recorded as an exception and not as a "Share" action.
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
    // Cloned before going back, so the choice is fixed while the page is being left.
    const auto copy = Picture()->Clone();
    Navigation::GoBack();
    // The page is left by now, so a failure is told in a dialog and not through actionDone. A
    // target of None skips the applying and counts as applied.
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
    // LocalFilePath is worked out anew here, so a path that has changed by the end of the wait
    // reaches the page.
    AnnouncePicture();
}

void PictureViewModel::troubleshoot()
{
    Telemetry::TrackAction("Troubleshooting", "OpenWizardFromPictureViewer");
    // Has to precede the dialog: Closing reads this flag to decide whether to run the health check
    // again.
    TroubleshootingDialogModel::IsTroubleshootingFromViewer = true;
    Guarded(TroubleshootingDialogModel::ShowOrRerun);
}

} // namespace Orvinel::SolvaneApp::App
