#include "personalization/viewmodels/TargetViewModel.h"

#include "app/helpers/Guarded.h"
#include "app/infrastructure/Navigation.h"
#include "app/models/ChangedRows.h"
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
#include <QScopeGuard>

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
    , m_values(Settings::For(target).ReadRows())
    , m_isRoamingEnabled(Settings::For(target).IsRoamingEnabled())
    , m_updater(MakeModel<TargetUpdater>(target))
    , m_picture(MakeModel<TargetPictureViewModel>(target))
{
    AnnounceBanner();
    m_announcedProblem = CurrentProblem();
    m_announcedNextRunLabel = CurrentNextRunLabel();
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

void TargetViewModel::Store(const std::function<void(TargetSettings&)>& write)
{
    Guarded([&] {
        // A switch has moved by itself, and must go back when its value was not stored.
        auto undo = qScopeGuard([this] { AnnounceAll(); });
        write(Settings::For(m_target));
        undo.dismiss();
        FollowSettings(ChangedBy::ThisPage);
    });
}

/// Shows the settings as they are stored now, and starts the work that each difference calls for.
void TargetViewModel::FollowSettings(ChangedBy origin)
{
    const TargetSettings& settings = Settings::For(m_target);
    const Values old = std::exchange(m_values, settings.ReadRows());
    const bool wasRoamingEnabled = std::exchange(m_isRoamingEnabled, settings.IsRoamingEnabled());
    const auto changed = [&](const auto& row) { return m_values.Differs(old, row); };

    // With the old fit the source may never have got its first picture through.
    if (changed(TargetRows::Source)
        || (!CanBeRendered(old[TargetRows::Fit]) && CanBeRendered(Current(TargetRows::Fit))))
        FollowSource(SourceIn(old), origin);
    // Another program may have put its own picture where the user's photo was, while the page was out of sight.
    const bool isPhotoShownAgain = origin == ChangedBy::Others && !changed(TargetRows::Source)
        && Current(TargetRows::Source) == PictureSourceOption::Photo;
    if (changed(TargetRows::Fit) || changed(TargetRows::FillColor) || changed(TargetRows::HasOverlay)
        || isPhotoShownAgain)
        m_updater->Render();
    if (changed(TargetRows::Timing) || changed(TargetRows::ChangeTime))
        SlideshowTask::Initialize();
    if (changed(TargetRows::ChangeTiming) || changed(TargetRows::ChangeTime)) {
        PicturesSyncTask::Initialize();
        m_updater->UpdatePicture(false);
    }
    if (changed(TargetRows::IsRecursive))
        RetrySlideshow();
    AnnounceSettings(old, wasRoamingEnabled);
    ShowState();
}

/// Emits the signal of each property that the settings' change has altered.
void TargetViewModel::AnnounceSettings(const Values& old, bool wasRoamingEnabled)
{
    const Values& now = m_values;
    const auto announce = [this](bool isChanged, void (TargetViewModel::*changed)()) {
        if (isChanged)
            Q_EMIT(this->*changed)();
    };
    EmitChangedRows(*this, now, old, RowSignals());
    announce(m_isRoamingEnabled != wasRoamingEnabled, &TargetViewModel::isRoamingEnabledChanged);

    // Each source has a description of its own.
    const PictureSource source = SourceIn(now);
    const PictureSource oldSource = SourceIn(old);
    announce(source != oldSource, &TargetViewModel::sourceDescriptionChanged);
    announce(source.IsDaily() != oldSource.IsDaily(), &TargetViewModel::isPictureOptionSelectedChanged);
    announce(source.IsOnePicture() != oldSource.IsOnePicture(), &TargetViewModel::isOnePictureOptionSelectedChanged);
    announce(source.CanBePaused() != oldSource.CanBePaused(), &TargetViewModel::isPauseFeatureAvailableChanged);
    announce(IsTimeForChangeScheduleIn(now) != IsTimeForChangeScheduleIn(old),
             &TargetViewModel::isTimeForChangeScheduleChanged);
    announce(NeedFillColorIn(now) != NeedFillColorIn(old), &TargetViewModel::needFillColorChanged);
    announce(PreviewModeIn(now) != PreviewModeIn(old), &TargetViewModel::previewModeChanged);
    if (now.Differs(old, TargetRows::Fit) || source != oldSource)
        AnnounceProblem();
    // The banner tells of a limited connection only to a page that downloads.
    AnnounceBanner();
}

void TargetViewModel::AnnounceProblem()
{
    SetProperty(m_announcedProblem, CurrentProblem(), &TargetViewModel::problemChanged);
}

void TargetViewModel::AnnounceNextRunLabel()
{
    SetProperty(m_announcedNextRunLabel, CurrentNextRunLabel(), &TargetViewModel::nextRunLabelChanged);
}

void TargetViewModel::FollowSource(PictureSource previous, ChangedBy origin)
{
    if (previous.IsDaily())
        PicturesSyncTask::Initialize();
    else if (previous.Option == PictureSourceOption::Slideshow)
        SlideshowTask::Initialize();

    m_updater->ClearProblem();
    const PictureSource source = SourceIn(m_values);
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

int TargetViewModel::CustomChangeTime() const
{
    return static_cast<int>(Current(TargetRows::ChangeTime) % 24h / 1min);
}

void TargetViewModel::SetFillColor(const QColor& color)
{
    if (color.rgba() != FillColor().rgba())
        Store(TargetRows::FillColor, color);
}

void TargetViewModel::SetIsRoamingEnabled(bool value)
{
    Store([=](auto& settings) { settings.SelectStore(value); });
}

QString TargetViewModel::SourceDescription() const
{
    return Texts::Get("SourceDescription_" + ToText(Current(TargetRows::Source)));
}

bool TargetViewModel::IsTimeForChangeScheduleIn(const Values& values)
{
    const PictureSource source = SourceIn(values);
    return (source.IsDaily() && values[TargetRows::ChangeTiming] == PictureChangeTimingOption::SpecificTime)
        || (source.Option == PictureSourceOption::Slideshow
            && values[TargetRows::Timing] == SlideshowTimingOption::SpecificTime);
}

bool TargetViewModel::NeedFillColorIn(const Values& values)
{
    return values[TargetRows::Source] != PictureSourceOption::System && Data::NeedsFillColor(values[TargetRows::Fit]);
}

SystemPreviewMode TargetViewModel::PreviewModeIn(const Values& values)
{
    const PictureSource source = SourceIn(values);
    if (source.Option == PictureSourceOption::System)
        return SystemPreviewMode::None;
    return PreviewModeOf(source.Service().value_or(PictureType::Local));
}

QString TargetViewModel::PausedUntil() const
{
    if (!m_pauseEnd)
        return {};
    return Texts::Get("Pause/Until", Device::UserLocale().toString(m_pauseEnd->toLocalTime().date()));
}

QString TargetViewModel::CurrentNextRunLabel() const
{
    return IsUpdating() ? Texts::Get("NextRunLabel_RefreshInProgress") : m_nextRunLabel;
}

QString TargetViewModel::CurrentProblem() const
{
    if (!Platform::Desktop::IsSupported())
        return Platform::Desktop::Problem();
    if (!CanBeRendered(Current(TargetRows::Fit)) && Current(TargetRows::Source) != PictureSourceOption::System)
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
