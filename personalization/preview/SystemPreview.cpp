/*
 * Chooses, reads and announces the picture of a preview, and keeps the clock text of the lock
 * screen. Property changes and settings events lead to refresh, which does nothing before
 * componentComplete. LoadAsync then picks an address from the target, the mode and the layer,
 * reads the picture scaled down, and lets only the newest request set it. The clock runs only for
 * a lock screen with the system layer.
 */
#include "personalization/preview/SystemPreview.h"

#include "app/helpers/Guarded.h"
#include "data/pictures/Picture.h"
#include "data/settings/Settings.h"
#include "data/settings/SettingsEvents.h"
#include "imaging/processing/ImagingHelper.h"
#include "personalization/preview/LockScreenClock.h"
#include "platform/system/Clock.h"

#include <QPointer>

namespace Orvinel::SolvaneApp::App {

using namespace std::chrono_literals;
using namespace Data;

namespace {

// Shared by all previews: true only for the first pictureChanged of the process.
bool isFirstPictureOfProcess = true;

/// Null for a file that is missing, empty or damaged.
QCoro::Task<QImage> ReadAsync(QUrl address, QSize neededSize)
{
    // The empty address from ChoosePicture ends here too, so having no picture clears the preview.
    if (!address.isLocalFile())
        co_return QImage();
    try {
        // A photo of the user's own or a downloaded picture may be many times the size shown: decoded whole, it would
        // hold all those pixels only to scale them down.
        const QImage picture =
            co_await Imaging::ImagingHelper::ReadImageAsync(Platform::File(address.toLocalFile()), neededSize);
        // Scaling must cover the needed size but never enlarge. For 800 × 450, a picture of 1600 ×
        // 1200 becomes 800 × 600, while one of 1600 × 400 stays as it is.
        if (picture.width() <= neededSize.width() || picture.height() <= neededSize.height())
            co_return picture;
        co_return co_await RunOnPool(
            [&] { return picture.scaled(neededSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation); });
    } catch (const std::exception&) {
        co_return QImage();
    }
}

} // namespace

// Any type other than Local and Bing counts as WindowsSpotlight.
SystemPreviewMode PreviewModeOf(PictureType type)
{
    if (type == PictureType::Local)
        return SystemPreviewMode::CustomPhoto;
    return type == PictureType::Bing ? SystemPreviewMode::Bing : SystemPreviewMode::WindowsSpotlight;
}

SystemPreview::SystemPreview()
{
    Guarded([this] { m_size = Settings::GeneralSettings().DisplayPreviewSize(); });
    m_clock.callOnTimeout(this, &SystemPreview::Tick);
}

void SystemPreview::componentComplete()
{
    m_isComplete = true;
    m_subscriptions = {
        SettingsEvents::PictureChanging.Subscribe([this](PersonalizationTarget target, const auto& picture) {
            if (target == m_target && picture && PreviewModeOf(picture->PictureType()) == m_mode)
                refresh();
        }),
        SettingsEvents::PicturePreviewChanging.Subscribe([this](bool isForced) {
            if (isForced || m_hasSystemLayer)
                refresh();
        }),
        SettingsEvents::DisplaySizeChanged.Subscribe([this](QSize size) {
            SetProperty(m_size, QSizeF(size) * GeneralSettings::PreviewPercent,
                        &SystemPreview::displayPreviewSizeChanged);
        }),
    };
    refresh();
}

void SystemPreview::SetTarget(PersonalizationTarget target)
{
    if (!SetProperty(m_target, target, &SystemPreview::targetChanged))
        return;
    RefreshSystemLayer();
}

void SystemPreview::SetMode(SystemPreviewMode mode)
{
    if (!SetProperty(m_mode, mode, &SystemPreview::modeChanged))
        return;
    // For the other modes the load comes from a later refresh, such as when PictureChanging brings
    // a picture of the new mode.
    if (mode == SystemPreviewMode::CustomPhoto || mode == SystemPreviewMode::None)
        refresh();
}

void SystemPreview::SetHasSystemLayer(bool value)
{
    if (!SetProperty(m_hasSystemLayer, value, &SystemPreview::layerChanged))
        return;
    RefreshSystemLayer();
}

void SystemPreview::RefreshSystemLayer()
{
    if (m_hasSystemLayer && m_target == PersonalizationTarget::Lockscreen) {
        // The timer first fires after a second, so the text is set at once.
        Tick();
        m_clock.start(1s);
    } else {
        m_clock.stop();
    }
    refresh();
}

void SystemPreview::Tick()
{
    const QDateTime now = Platform::Clock::Now();
    SetProperty(m_time, LockScreenClock::ShortTime(now), &SystemPreview::currentTimeChanged);
    SetProperty(m_date, LockScreenClock::LongDate(now), &SystemPreview::currentDateChanged);
}

void SystemPreview::refresh()
{
    if (m_isComplete)
        RunDetached(LoadAsync());
}

QUrl SystemPreview::ChoosePicture() const
{
    if (m_mode == SystemPreviewMode::None)
        return {};
    const bool isLocal = m_mode == SystemPreviewMode::CustomPhoto;

    // Without a target, the current picture of the source itself is used; a user's photo is stored
    // with a target, so here there is none to show.
    if (m_target == PersonalizationTarget::None) {
        const PictureType source =
            m_mode == SystemPreviewMode::Bing ? PictureType::Bing : PictureType::WindowsSpotlight;
        const auto picture = isLocal ? nullptr : Settings::For(source).CurrentImage();
        return picture ? picture->PreviewUrl() : QUrl();
    }

    const TargetSettings& settings = Settings::For(m_target);
    const auto picture = isLocal ? settings.CurrentLocalImage() : settings.CurrentImage();
    if (!picture)
        return {};
    if (!m_hasSystemLayer)
        return isLocal ? picture->PictureUrl() : picture->PreviewUrl();
    return m_target == PersonalizationTarget::Background ? picture->BackgroundPreviewUrl()
                                                         : picture->LockScreenPreviewUrl();
}

QCoro::Task<> SystemPreview::LoadAsync()
{
    const QPointer alive(this);
    // If request 1 is still reading when request 2 starts, 1 finds m_request at 2 and gives up,
    // whichever finishes first.
    const int request = ++m_request;
    const QImage picture = co_await ReadAsync(ChoosePicture(), (m_size * 2).toSize());
    // The object may be gone after the wait, so alive must be tested before m_request is touched.
    if (!alive || request != m_request)
        co_return;

    // Most announcements are about another picture's previews.
    if (picture != m_picture) {
        m_picture = picture;
        Q_EMIT pictureChanged(std::exchange(isFirstPictureOfProcess, false));
    }
    // Loading also ends when the picture is null or unchanged.
    SetProperty(m_isLoading, false, &SystemPreview::isLoadingChanged);
}

} // namespace Orvinel::SolvaneApp::App
