/*
 * Builds the menu's entries from the page table, adds two footer entries for health issues and app
 * updates, and keeps their visibility, selection, names and icons current. Health and update
 * events change the footer entries directly, while refresh reads every state again. The navigator
 * reports the selected page and the contrast. Invoking an entry either navigates to its page or
 * starts the footer entry's action.
 */
#include "app/shell/ShellMenu.h"

#include "app/dialogs/DialogPresenter.h"
#include "app/dialogs/TroubleshootingDialogModel.h"
#include "app/helpers/Guarded.h"
#include "app/infrastructure/Navigation.h"
#include "app/shell/Pages.h"
#include "app/updates/AppUpdates.h"
#include "core/Extensions.h"
#include "core/Purchases.h"
#include "core/health/HealthEngine.h"
#include "core/telemetry/Telemetry.h"
#include "data/settings/Settings.h"
#include "imaging/notifications/PinnedPages.h"
#include "platform/base/Text.h"

namespace Orvinel::SolvaneApp::App {

using namespace Core;
namespace Settings = Data::Settings;
namespace PinnedPages = Imaging::PinnedPages;

namespace {

/// Each entry's picture, in the folder of each contrast. The two daily sources share one.
const std::pair<PageKey, const char*> Pictures[] = {
    {PageKey::Background, "Background"},     {PageKey::Lockscreen, "LockScreen"},
    {PageKey::BingImage, "PictureProvider"}, {PageKey::WinSpotlightImage, "PictureProvider"},
    {PageKey::Network, "Network"},           {PageKey::About, "Information"},
    {PageKey::Donation, "Donation"},         {PageKey::HealthIssues, "Warning"},
    {PageKey::AppUpdate, "Update"},
};

QString PictureOf(PageKey key)
{
    // Each key that gets an entry needs a picture in the table, or the constructor fails as it
    // sets the icons.
    const auto* picture = std::ranges::find(Pictures, key, &std::pair<PageKey, const char*>::first);
    if (picture == std::end(Pictures))
        throw InvalidArgument(Format("No entry of the menu stands for {0}.", key));
    return picture->second;
}

// Both parameters are taken by value, so they live in the coroutine as long as it runs, whatever
// becomes of the caller's.
QCoro::Task<> PinAsync(PageKey key, QString name)
{
    const QString tileId = Extensions::ToPageId(key);
    co_await PinnedPages::PinAsync(tileId, name);
}

} // namespace

ShellMenu::ShellMenu()
    : m_healthItem(new ShellMenuItem(this, PageKey::HealthIssues, "warning"))
    , m_appUpdateItem(new ShellMenuItem(this, PageKey::AppUpdate, "update"))
    , m_healthChanged(HealthEngine::AppHealthChange.Subscribe(
          [this](const AppHealthUpdate& health) { m_healthItem->SetIsVisible(health.HasIssues); }))
    , m_updateStateChanged(
          AppUpdates::StateChange.Subscribe([this](AppUpdateState state) { RefreshAppUpdateItem(state); }))
{
    // The table is read only here, so a page added to it later gets no entry in this menu.
    for (const Page& page : Pages::All()) {
        if (page.Key != PageKey::None)
            m_pages.append(new ShellMenuItem(this, page.Key, page.Icon, page.Type));
    }
    // Each entry is shown or hidden from the start, so that the menu makes rows only for those it shows.
    RefreshVisibility();
    m_shownSettingsItems = new ShownMenuItems(m_pages, this);
    m_shownFooterItems = new ShownMenuItems({m_healthItem, m_appUpdateItem}, this);
    // The window's theme is not known yet, and tells its contrast once it is.
    RefreshHighContrastTheme(false);
}

void ShellMenu::refresh()
{
    // Pins are read only here and not in the constructor, so the entries show their pin state
    // after the first refresh.
    for (ShellMenuItem* item : std::as_const(m_pages))
        item->SetIsPin(PinnedPages::IsPinned(Extensions::ToPageId(item->Key)));
    RefreshVisibility();
}

void ShellMenu::RefreshVisibility()
{
    RefreshDonationItem();
    m_healthItem->SetIsVisible(HealthEngine::HasIssues());
    RefreshAppUpdateItem(AppUpdates::State());
}

void ShellMenu::RefreshUI()
{
    // The search among the children also finds the two footer entries, which are not in m_pages.
    for (ShellMenuItem* item : findChildren<ShellMenuItem*>())
        item->RefreshName();
}

void ShellMenu::RefreshHighContrastTheme(bool isHighContrast)
{
    const QString folder = isHighContrast ? "ContrastHigh" : "ContrastStandard";
    const QList<ShellMenuItem*> items = m_pages + QList{m_healthItem, m_appUpdateItem};
    // High contrast has gone from light to dark or back, and the same address is to be drawn in the other ink.
    if (folder.compare(m_contrastFolder, Qt::CaseInsensitive) == 0 && folder == "ContrastHigh") {
        for (ShellMenuItem* item : items)
            item->SetIconUrl({});
    }
    m_contrastFolder = folder;
    // For the Background entry in high contrast this gives "ContrastHigh/Background.svg".
    for (ShellMenuItem* item : items)
        item->SetIconUrl(QUrl(Format("{0}/{1}.svg", folder, PictureOf(item->Key))));
}

void ShellMenu::RefreshDonationItem()
{
    for (ShellMenuItem* item : std::as_const(m_pages)) {
        // The entry stays while its page is selected, even if donations are unavailable or the
        // setting hides it. It can go once another entry is selected.
        if (item->Key == PageKey::Donation)
            item->SetIsVisible(item->IsSelected()
                               || (Purchases::CanDonate() && Settings::GeneralSettings().IsDonationMenuShown()));
    }
}

// States other than these three leave the entry as it was, shown or hidden.
void ShellMenu::RefreshAppUpdateItem(AppUpdateState state)
{
    // The window goes on running after an installation, with nothing pending any more.
    if (state == AppUpdateState::PendingUpdates)
        m_appUpdateItem->SetIsVisible(true);
    else if (state == AppUpdateState::UpToDate || state == AppUpdateState::Updated)
        m_appUpdateItem->SetIsVisible(false);
}

void ShellMenu::UpdateSelectedMenuItemFrom(PageType page)
{
    const auto selected = std::ranges::find(m_pages, page, &ShellMenuItem::TargetViewType);
    // A page without an entry, such as PicturePage, leaves the former selection and the stored one
    // untouched.
    if (selected == m_pages.end())
        return;
    for (ShellMenuItem* item : std::as_const(m_pages))
        item->SetIsSelected(item == *selected);
    // Follows the new selection, since the donation entry's visibility depends on whether it is
    // selected.
    RefreshDonationItem();
    Settings::PageStateSettings().SetShellPageSelectedSettings((*selected)->Key);
}

void ShellMenu::invoke(ShellMenuItem* item)
{
    Guarded([&] {
        // Entries from the page table have a target; the two footer entries have none and are told
        // apart by their pointer.
        if (item->TargetViewType) {
            Navigation::Navigate(*item->TargetViewType);
        } else if (item == m_healthItem) {
            Telemetry::TrackAction("Troubleshooting", "OpenWizardFromShellMenu");
            RunDetached(DialogPresenter::EnqueueAndShowIfAsync(TroubleshootingDialogModel::Create()));
        } else {
            Telemetry::TrackAction("AppUpdateManagement", "OpenFromShellMenu");
            // Forces the check, as the user has asked for it by choosing the entry.
            AppUpdates::CheckUpdatesAvailability({.force = true});
        }
    });
}

void ShellMenu::pinPage(ShellMenuItem* item)
{
    Telemetry::TrackEvent("PinMenuToStart", {{"View", item->KeyName()}});
    // The name is read now, in the present language, and handed to the task, which goes on after
    // this returns.
    RunDetached(PinAsync(item->Key, item->Name()));
}

void ShellMenu::unpinPage(ShellMenuItem* item)
{
    Telemetry::TrackEvent("UnpinMenuToStart", {{"View", item->KeyName()}});
    // Uses the same identifier as pinning and as the check in refresh, so all three mean the same
    // tile.
    RunDetached(PinnedPages::UnpinAsync(Extensions::ToPageId(item->Key)));
}

} // namespace Orvinel::SolvaneApp::App
