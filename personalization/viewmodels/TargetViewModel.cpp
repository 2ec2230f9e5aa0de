#include "personalization/viewmodels/TargetViewModel.h"

#include "app/helpers/Guarded.h"
#include "app/infrastructure/Navigation.h"
#include "core/Device.h"
#include "data/PictureFits.h"
#include "data/settings/Settings.h"
#include "data/settings/SettingsEvents.h"
#include "personalization/preview/SystemPreview.h"
#include "personalization/viewmodels/TargetSchedule.h"
#include "platform/desktop/Desktop.h"
#include "platform/gui/Clipboard.h"
#include "tasks/PicturesSyncTask.h"
#include "tasks/SlideshowTask.h"

#include <QDir>

namespace Orvinel::SolvaneApp::App {

using namespace std::chrono_literals;
using namespace Core;
using namespace Data;
using namespace Tasks;

namespace {

/// A number that names no fit goes on to the fitter, which reports it.
bool CanBeRendered(PictureFitOption option)
{
    const PictureFit* fit = FindPictureFit(option);
    return !fit || fit->CanBeDrawn;
}

} // namespace

TargetViewModel::TargetViewModel(PersonalizationTarget target)
    : m_target(target)
    , m_values(Read())
    , m_updater(MakeModel<TargetUpdater>(target))
    , m_picture(MakeModel<TargetPictureViewModel>(target))
{
    AnnounceBanner();
    m_announcedProblem = Problem();
    m_announcedNextRunLabel = NextRunLabel();
    connect(m_updater.get(), &TargetUpdater::isUpdatingChanged, this, [this] {
        Q_EMIT isUpdatingChanged();
        AnnounceNextRunLabel();
    });
    connect(m_updater.get(), &TargetUpdater::problemChanged, this, [this] { AnnounceProblem(); });
}

void TargetViewModel::Shown(const QVariant&, PageArrival)
{
    const auto showState = [this](const auto&...) { Guarded([this] { ShowState(); }); };
    connect(m_updater.get(), &TargetUpdater::isUpdatingChanged, this, [=] { showState(); });
    connect(m_updater.get(), &TargetUpdater::problemChanged, this, [=] { showState(); });
    m_subscriptions.push_back(SettingsEvents::PictureChanging.Subscribe(showState));
    m_subscriptions.push_back(SettingsEvents::PicturePreviewChanging.Subscribe(showState));
    InitializeAlbumSources();
    FollowDesktop();
    AnnounceProblem();
    ShowState();
}

void TargetViewModel::Refresh()
{
    FollowSettings(ChangedBy::Others);
    InitializeAlbumSources();
    FollowDesktop();
    AnnounceProblem();
    BaseNetworkViewModel::Refresh();
}

void TargetViewModel::SendTelemetryData()
{
    Settings::For(m_target).SendTelemetryData();
}

void TargetViewModel::Closing()
{
    m_subscriptions.clear();
    m_updater->Close();
    m_picture->Close();
    SendTelemetryData();
}

TargetViewModel::Values TargetViewModel::Read() const
{
    const TargetSettings& settings = Settings::For(m_target);
    return {.Source = {settings.SelectedOption()},
            .Fit = settings.PictureFitOption(),
            .Timing = settings.SlideshowTimingOption(),
            .ChangeTiming = settings.ChangeTimeSelectedOption(),
            .ChangeTime = static_cast<int>(settings.CustomChangeTime() % 24h / 1min),
            .FillColor = settings.FillColor(),
            .IsRandom = settings.IsRandomSlideshow(),
            .IsRecursive = settings.IsRecursiveSlideshow(),
            .HasOverlay = settings.HasOverlayDescription(),
            .IsRoamingEnabled = settings.IsRoamingEnabled()};
}

void TargetViewModel::Store(const std::function<void(TargetSettings&)>& write)
{
    Guarded([&] {
        write(Settings::For(m_target));
        FollowSettings(ChangedBy::ThisPage);
    });
}

/// Shows the settings as they are stored now, and starts the work that each difference calls for.
void TargetViewModel::FollowSettings(ChangedBy origin)
{
    const Values old = std::exchange(m_values, Read());
    const Values& now = m_values;

    // With the old fit the source may never have got its first picture through.
    if (now.Source != old.Source || (!CanBeRendered(old.Fit) && CanBeRendered(now.Fit)))
        FollowSource(old.Source, origin);
    // Another program may have put its own picture where the user's photo was, while the page was out of sight.
    const bool isPhotoShownAgain =
        origin == ChangedBy::Others && now.Source == old.Source && now.Source.Option == PictureSourceOption::Photo;
    if (now.Fit != old.Fit || now.FillColor != old.FillColor || now.HasOverlay != old.HasOverlay || isPhotoShownAgain)
        m_updater->Render();
    if (now.Timing != old.Timing || now.ChangeTime != old.ChangeTime)
        SlideshowTask::Initialize();
    if (now.ChangeTiming != old.ChangeTiming || now.ChangeTime != old.ChangeTime) {
        PicturesSyncTask::Initialize();
        m_updater->UpdatePicture(false);
    }
    if (now.IsRecursive != old.IsRecursive)
        RetrySlideshow();
    AnnounceSettings(old);
    ShowState();
}

/// Emits the signal of each property that the settings' change has altered.
void TargetViewModel::AnnounceSettings(const Values& old)
{
    const Values& now = m_values;
    const auto announce = [this](bool isChanged, void (TargetViewModel::*changed)()) {
        if (isChanged)
            Q_EMIT(this->*changed)();
    };
    announce(now.Source.Option != old.Source.Option, &TargetViewModel::selectedSourceChanged);
    announce(now.Fit != old.Fit, &TargetViewModel::selectedPictureFitChanged);
    announce(now.Timing != old.Timing, &TargetViewModel::selectedTimingChanged);
    announce(now.ChangeTiming != old.ChangeTiming, &TargetViewModel::selectedChangeTimeChanged);
    announce(now.ChangeTime != old.ChangeTime, &TargetViewModel::customChangeTimeChanged);
    announce(now.FillColor != old.FillColor, &TargetViewModel::fillColorChanged);
    announce(now.IsRandom != old.IsRandom, &TargetViewModel::isRandomSlideshowChanged);
    announce(now.IsRecursive != old.IsRecursive, &TargetViewModel::isRecursiveSlideshowChanged);
    announce(now.HasOverlay != old.HasOverlay, &TargetViewModel::hasOverlayDescriptionEnabledChanged);
    announce(now.IsRoamingEnabled != old.IsRoamingEnabled, &TargetViewModel::isRoamingEnabledChanged);

    // Each source has a description of its own.
    announce(now.Source.Option != old.Source.Option, &TargetViewModel::sourceDescriptionChanged);
    announce(now.Source.IsDaily() != old.Source.IsDaily(), &TargetViewModel::isPictureOptionSelectedChanged);
    announce(now.Source.IsOnePicture() != old.Source.IsOnePicture(),
             &TargetViewModel::isOnePictureOptionSelectedChanged);
    announce(now.Source.CanBePaused() != old.Source.CanBePaused(), &TargetViewModel::isPauseFeatureAvailableChanged);
    announce(IsTimeForChangeScheduleIn(now) != IsTimeForChangeScheduleIn(old),
             &TargetViewModel::isTimeForChangeScheduleChanged);
    announce(NeedFillColorIn(now) != NeedFillColorIn(old), &TargetViewModel::needFillColorChanged);
    announce(PreviewModeIn(now) != PreviewModeIn(old), &TargetViewModel::previewModeChanged);
    if (now.Fit != old.Fit || now.Source.Option != old.Source.Option)
        AnnounceProblem();
    // The banner tells of a limited connection only to a page that downloads.
    AnnounceBanner();
}

void TargetViewModel::AnnounceProblem()
{
    SetProperty(m_announcedProblem, Problem(), &TargetViewModel::problemChanged);
}

void TargetViewModel::AnnounceNextRunLabel()
{
    SetProperty(m_announcedNextRunLabel, NextRunLabel(), &TargetViewModel::nextRunLabelChanged);
}

void TargetViewModel::FollowSource(PictureSource previous, ChangedBy origin)
{
    if (previous.IsDaily())
        PicturesSyncTask::Initialize();
    else if (previous.Option == PictureSourceOption::Slideshow)
        SlideshowTask::Initialize();

    m_updater->ClearProblem();
    const PictureSource source = m_values.Source;
    if (!source.Service())
        m_updater->ForgetDailyPicture();

    if (source.IsDaily() || (source.IsOnePicture() && origin == ChangedBy::ThisPage)) {
        m_updater->UpdatePicture(false);
    } else if (source.Option == PictureSourceOption::Photo) {
        m_updater->Render();
    } else if (IsSlideshow()) {
        InitializeAlbumSources();
        m_updater->StartSlideshow();
    }
}

/// Reads what follows from the settings, the pictures and the clock.
void TargetViewModel::ShowState()
{
    SetProperty(m_pauseEnd, TargetSchedule::PauseEnd(m_target), &TargetViewModel::pausedUntilChanged);
    m_nextRunLabel = TargetSchedule::NextRunLabel(m_target);
    AnnounceNextRunLabel();
    m_picture->Refresh();
}

void TargetViewModel::InitializeAlbumSources()
{
    if (IsSlideshow() && !m_albums) {
        m_albums = MakeModel<TargetAlbums>(m_target);
        m_subscriptions.push_back(m_albums->Stored.Subscribe([this] { RetrySlideshow(); }));
        Q_EMIT albumSourcesChanged();
    }
    if (m_albums)
        m_albums->Validate();
}

/// A user who is told that the albums are empty, and mends that, expects a picture.
void TargetViewModel::RetrySlideshow()
{
    if (IsSlideshow() && !m_updater->Problem().isEmpty() && !IsUpdating())
        m_updater->UpdateSlideshow(true);
}

void TargetViewModel::SetSelectedSource(int key)
{
    Store([=](auto& settings) { settings.SetSelectedOption(static_cast<PictureSourceOption>(key)); });
}

void TargetViewModel::SetSelectedPictureFit(int key)
{
    Store([=](auto& settings) { settings.SetPictureFitOption(static_cast<PictureFitOption>(key)); });
}

void TargetViewModel::SetSelectedTiming(int key)
{
    Store([=](auto& settings) { settings.SetSlideshowTimingOption(static_cast<SlideshowTimingOption>(key)); });
}

void TargetViewModel::SetSelectedChangeTime(int key)
{
    Store([=](auto& settings) { settings.SetChangeTimeSelectedOption(static_cast<PictureChangeTimingOption>(key)); });
}

void TargetViewModel::SetCustomChangeTime(int minutes)
{
    Store([=](auto& settings) { settings.SetCustomChangeTime(std::chrono::minutes(minutes)); });
}

void TargetViewModel::SetFillColor(const QColor& color)
{
    if (color.rgba() != FillColor().rgba())
        Store([&](auto& settings) { settings.SetFillColor(color); });
}

void TargetViewModel::SetIsRandomSlideshow(bool value)
{
    Store([=](auto& settings) { settings.SetIsRandomSlideshow(value); });
}

void TargetViewModel::SetIsRecursiveSlideshow(bool value)
{
    Store([=](auto& settings) { settings.SetIsRecursiveSlideshow(value); });
}

void TargetViewModel::SetHasOverlayDescriptionEnabled(bool value)
{
    Store([=](auto& settings) { settings.SetHasOverlayDescription(value); });
}

void TargetViewModel::SetIsRoamingEnabled(bool value)
{
    Store([=](auto& settings) { settings.SelectStore(value); });
}

QString TargetViewModel::SourceDescription() const
{
    return Texts::Get("SourceDescription_" + ToText(m_values.Source.Option));
}

bool TargetViewModel::IsTimeForChangeScheduleIn(const Values& values)
{
    return (values.Source.IsDaily() && values.ChangeTiming == PictureChangeTimingOption::SpecificTime)
        || (values.Source.Option == PictureSourceOption::Slideshow
            && values.Timing == SlideshowTimingOption::SpecificTime);
}

bool TargetViewModel::NeedFillColorIn(const Values& values)
{
    return values.Source.Option != PictureSourceOption::System && Data::NeedsFillColor(values.Fit);
}

SystemPreviewMode TargetViewModel::PreviewModeIn(const Values& values)
{
    if (values.Source.Option == PictureSourceOption::System)
        return SystemPreviewMode::None;
    return PreviewModeOf(values.Source.Service().value_or(PictureType::Local));
}

QString TargetViewModel::PausedUntil() const
{
    if (!m_pauseEnd)
        return {};
    return Texts::Get("Pause/Until", Device::UserLocale().toString(m_pauseEnd->toLocalTime().date()));
}

QString TargetViewModel::NextRunLabel() const
{
    return IsUpdating() ? Texts::Get("NextRunLabel_RefreshInProgress") : m_nextRunLabel;
}

QString TargetViewModel::Problem() const
{
    if (!Platform::Desktop::IsSupported())
        return Platform::Desktop::Problem();
    if (!CanBeRendered(m_values.Fit) && m_values.Source.Option != PictureSourceOption::System)
        return Texts::GetError("UnsupportedFit");
    return m_updater->Problem();
}

void TargetViewModel::changePause(int key)
{
    Guarded([&] {
        const auto option = static_cast<PauseDelayOption>(key);
        TargetSchedule::ChangePause(m_target, option);
        if (option == PauseDelayOption::Resume)
            updateNow();
        ShowState();
    });
}

void TargetViewModel::updateNow()
{
    if (IsPictureOptionSelected())
        m_updater->UpdatePicture(true);
    else
        m_updater->UpdateSlideshow(true);
}

void TargetViewModel::FollowDesktop()
{
    if (m_target != PersonalizationTarget::Lockscreen)
        return;
    const QString key = Platform::Desktop::LockScreenNotice();
    SetProperty(m_lockScreenNotice, key.isEmpty() ? QString() : Texts::Get(key),
                &TargetViewModel::lockScreenNoticeChanged);
    SetProperty(m_lockScreenLink, Platform::Desktop::LockScreenLink(), &TargetViewModel::lockScreenLinkChanged);
}

QString TargetViewModel::LockScreenLink() const
{
    const QString home = QDir::homePath();
    if (m_lockScreenLink.startsWith(home + '/'))
        return "~" + m_lockScreenLink.mid(home.size());
    return m_lockScreenLink;
}

void TargetViewModel::copyLockScreenLink() const
{
    Platform::Clipboard::Set({.Text = m_lockScreenLink});
}

void TargetViewModel::openOverlayPage() const
{
    Navigation::Navigate(PageType::PictureOverlayPage, QVariant::fromValue(m_target), NavigationLevel::SubPage);
}

} // namespace Orvinel::SolvaneApp::App
