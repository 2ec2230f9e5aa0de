/*
 * Runs the page of a daily picture source on a snapshot of its settings, m_uses. The setters write
 * to the settings through Store, and FollowSettings then takes a new snapshot, emits signals for
 * the rows that differ and starts the work that the change calls for. Refresh first adopts changes
 * made elsewhere and then follows the same path. Showing the page displays the current picture,
 * checks the auto-save folder and fetches when there is no picture or it has expired.
 */
#include "sources/viewmodels/DailySourceViewModel.h"

#include "app/helpers/Guarded.h"
#include "app/models/ChangedRows.h"
#include "data/pictures/Picture.h"
#include "data/settings/Settings.h"
#include "data/settings/SettingsEvents.h"
#include "tasks/PicturesSyncTask.h"

namespace Orvinel::SolvaneApp::App {

using namespace Data;

DailySourceViewModel::DailySourceViewModel(PictureType type)
    : m_type(type)
    , m_isRoamingEnabled(Settings::For(type).IsRoamingEnabled())
    , m_uses(Settings::For(type).ReadUses())
    , m_autosaveFolder(MakeModel<AutoSaveFolder>(type))
{
    m_subscriptions.push_back(SettingsEvents::PictureChanging.Subscribe(
        [this](PersonalizationTarget target, const std::shared_ptr<Data::Picture>& picture) {
            // Only a picture of this page's type that is meant for no personalization target
            // replaces the one shown.
            if (target == PersonalizationTarget::None && picture && picture->PictureType() == m_type)
                m_picture->Show(picture);
        }));
    m_subscriptions.push_back(SettingsEvents::PicturePreviewChanging.Subscribe([this](bool) { ShowCurrentPicture(); }));
    // Whether the banner is wanted depends on m_uses, which did not exist yet while the base class
    // was being constructed.
    AnnounceBanner();
}

DailySourceSettings& DailySourceViewModel::SourceSettings() const
{
    return Settings::For(m_type);
}

bool DailySourceViewModel::Differs(const Uses& other) const
{
    // Folds over the table of rows and stops at the first that differs. A row missing from
    // RowSignals would go unnoticed here and in AdoptOutsideChanges.
    return std::apply([&](const auto&... row) { return (m_uses.Differs(other, *row.first) || ...); }, RowSignals());
}

Choices DailySourceViewModel::TimeItems() const
{
    return ChoiceItems::Named("TimeItem_{0}", {TimeAlertOption::Automatic, TimeAlertOption::SpecificTime});
}

int DailySourceViewModel::CustomTimeForAlert() const
{
    // Half past seven in the morning gives 7 * 60 + 30 = 450; a part of a minute is dropped.
    return static_cast<int>(std::chrono::floor<std::chrono::minutes>(m_uses[DailySourceRows::AlertTime]).count());
}

void DailySourceViewModel::SetIsRoamingEnabled(bool value)
{
    // Another store may hold other values for all the rows, which is why Store reads everything
    // again afterwards.
    Store([&] { Settings::For(m_type).SelectStore(value); });
}

void DailySourceViewModel::SetSelectedTimeItem(int option)
{
    if (option != SelectedTimeItem())
        Store(DailySourceRows::AlertTiming, static_cast<TimeAlertOption>(option));
}

void DailySourceViewModel::SetCustomTimeForAlert(int minutes)
{
    if (minutes != CustomTimeForAlert())
        Store(DailySourceRows::AlertTime, std::chrono::minutes(minutes));
}

void DailySourceViewModel::Store(const std::function<void()>& write)
{
    Guarded([&] {
        // A switch has moved by itself, and must go back when its value was not stored.
        auto undo = qScopeGuard([this] { AnnounceAll(); });
        // If this throws, m_uses is still the old snapshot, so the announcement makes the controls
        // read the old values again. Once it succeeds the guard is dismissed, and FollowSettings
        // emits just the real changes.
        write();
        undo.dismiss();
        FollowSettings();
    });
}

void DailySourceViewModel::FollowSettings()
{
    SetProperty(m_isRoamingEnabled, Settings::For(m_type).IsRoamingEnabled(),
                &DailySourceViewModel::isRoamingEnabledChanged);
    // The new snapshot is in place before any signal goes out, so a handler that reads a property
    // gets the new value.
    const Uses before = std::exchange(m_uses, SourceSettings().ReadUses());
    // A change of the roaming choice that leaves the rows equal ends here, without touching the
    // sync task.
    if (!Differs(before))
        return;
    AnnounceUses(before);
    AnnounceBanner();

    // Notifications show a file of their own, which is made only while they are wanted.
    const bool needsMoreFiles = IsNewPictureAnnounced() && !before[DailySourceRows::IsNewPictureAnnounced];
    if (const auto picture = needsMoreFiles ? Settings::For(m_type).CurrentImage() : nullptr)
        picture->UpdateCacheIfNeeded();
    Tasks::PicturesSyncTask::Initialize();
    // Only the step from off to on checks the folder; another change while auto-save stays on does
    // not.
    if (IsAutoSaveImage() && !before[DailySourceRows::IsAutoSave])
        m_autosaveFolder->Validate();
}

/// Emits the signal of each property that the uses' change has altered.
void DailySourceViewModel::AnnounceUses(const Uses& old)
{
    const Uses& now = m_uses;
    const auto announce = [this](bool isChanged, void (DailySourceViewModel::*changed)()) {
        if (isChanged)
            Q_EMIT(this->*changed)();
    };
    EmitChangedRows(*this, now, old, RowSignals());
    // This property has no row of its own but is derived from AlertTiming, so it is compared
    // separately. A change from Automatic to SpecificTime alters it, while a new AlertTime alone
    // does not.
    announce(IsTimeForAlertCustomizedIn(now) != IsTimeForAlertCustomizedIn(old),
             &DailySourceViewModel::isTimeForAlertCustomizedChanged);
}

/// Another process or device may have changed a choice. The page now shows it, and stores it as though it had been
/// made here, so that leaving the page reports the group as it does after the user's own change.
void DailySourceViewModel::AdoptOutsideChanges()
{
    const DailySourceSettings& settings = SourceSettings();
    const Uses stored = settings.ReadUses();
    const auto adopt = [&](const auto& row) {
        // Compared with the snapshot the page still shows, so this must run before FollowSettings
        // replaces it.
        if (stored.Differs(m_uses, row))
            settings.Set(row, stored[row]);
    };
    std::apply([&](const auto&... row) { (adopt(*row.first), ...); }, RowSignals());
}

void DailySourceViewModel::picturePreview()
{
    Guarded([this] {
        m_picture->OpenViewer({.Type = m_type,
                               .Picture = Settings::For(m_type).CurrentImage(),
                               .Mode = ViewerMode::Browse,
                               .Target = PersonalizationTarget::None,
                               .Category = Settings::For(m_type).Name(),
                               .Action = m_type == PictureType::Bing ? "BingPreview" : "PicturePreview"});
    });
}

void DailySourceViewModel::ShowCurrentPicture()
{
    // Without a current picture the one already shown stays.
    if (const auto picture = Settings::For(m_type).CurrentImage())
        m_picture->Show(picture);
}

void DailySourceViewModel::CheckFolderAndPicture()
{
    ShowCurrentPicture();
    m_autosaveFolder->Validate();
    if (const auto picture = Settings::For(m_type).CurrentImage(); !picture || picture->IsExpired())
        Run(FetchAsync());
}

QCoro::Task<> DailySourceViewModel::FetchAsync()
{
    // SetProperty returns false when the flag is already true, so a second call ends here. The
    // guard is created only after this test, or that second call would clear the flag of the fetch
    // still running.
    if (!SetProperty(m_isFetching, true, &DailySourceViewModel::isFetchingChanged))
        co_return;
    const auto done =
        qScopeGuard([this] { SetProperty(m_isFetching, false, &DailySourceViewModel::isFetchingChanged); });
    co_await Tasks::PicturesSyncTask::ExecuteAsync(m_type);
}

void DailySourceViewModel::Shown(const QVariant&, PageArrival)
{
    Guarded([this] { CheckFolderAndPicture(); });
}

void DailySourceViewModel::Refresh()
{
    // The order matters: FollowSettings overwrites m_uses, after which outside changes could no
    // longer be told apart. The picture and folder are checked last, against the settings just
    // followed.
    AdoptOutsideChanges();
    FollowSettings();
    CheckFolderAndPicture();
    BaseNetworkViewModel::Refresh();
}

void DailySourceViewModel::SendTelemetryData()
{
    Settings::For(m_type).SendTelemetryData();
}

void DailySourceViewModel::Closing()
{
    BaseNetworkViewModel::Closing();
    // The handlers go before the picture is closed, so that no later event shows a picture in it.
    m_subscriptions.clear();
    m_picture->Close();
}

} // namespace Orvinel::SolvaneApp::App
