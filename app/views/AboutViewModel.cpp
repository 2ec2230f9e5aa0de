/*
 * Feeds the About page: version, links, update state and the settings for privacy, language, theme
 * and donations. Refresh reads everything when the page is shown, while the setters save through
 * Store, which puts the controls back if saving fails. Update runs report through the StateChange
 * event; ShowUpdateState and ShowUpdates turn that into the page's properties and signal only what
 * changed. The commands record telemetry first and then start an update run, open a dialog or
 * navigate.
 */
#include "app/views/AboutViewModel.h"

#include "app/ForegroundApp.h"
#include "app/dialogs/FeedbackDialogModel.h"
#include "app/dialogs/TroubleshootingDialogModel.h"
#include "app/helpers/Guarded.h"
#include "app/helpers/Links.h"
#include "app/helpers/Messages.h"
#include "app/helpers/WindowLanguage.h"
#include "app/infrastructure/Navigation.h"
#include "app/infrastructure/ThemeService.h"
#include "app/updates/AppUpdates.h"
#include "core/Application.h"
#include "core/Device.h"
#include "core/Purchases.h"
#include "core/support/Feedback.h"
#include "core/telemetry/Telemetry.h"
#include "data/settings/Settings.h"
#include "platform/system/ChosenLanguage.h"
#include "platform/system/Configuration.h"

#include <QScopeGuard>

#include <array>

namespace Orvinel::SolvaneApp::App {

using namespace Core;
using Data::ThemeChoice;
using Data::Settings::GeneralSettings;

namespace {

// The position in this array is the option number that the page uses, so its order must match
// ThemeItems().
constexpr std::array Themes{ThemeChoice::Light, ThemeChoice::Dark, ThemeChoice::Default};
constexpr int SystemThemeOption = 2;

// Maps 0 and 1 to themselves and anything else, such as 7 or -1, to the system option, which keeps
// the index into Themes in range. Refresh also passes the stored ThemeChoice as a number, so Light
// and Dark must keep the values 0 and 1.
int ThemeOptionOf(int value)
{
    return value == 0 || value == 1 ? value : SystemThemeOption;
}

} // namespace

// Only subscribes; the values shown are read by Refresh once the page appears.
AboutViewModel::AboutViewModel()
    : m_updateStateChanged(AppUpdates::StateChange.Subscribe([this](AppUpdateState state) { ShowUpdateState(state); }))
{
}

QString AboutViewModel::Version()
{
    return Application::Version();
}

bool AboutViewModel::IsPreRelease()
{
    // An empty channel, "stable" and " Stable " count as a release. Whatever is left after
    // removing the word, as with "beta", makes it a pre-release.
    return !Application::ReleaseChannel().trimmed().remove("stable", Qt::CaseInsensitive).isEmpty();
}

bool AboutViewModel::IsSupportAvailable()
{
    return Feedback::IsAvailable();
}

bool AboutViewModel::HasAnalyticsService()
{
    return !Platform::Configuration::Services().AnalyticsHost.isEmpty();
}

bool AboutViewModel::CanDonate()
{
    return Purchases::CanDonate();
}

QUrl AboutViewModel::ChangelogUrl()
{
    return Links::Changelog();
}

QUrl AboutViewModel::TermsOfUseUrl()
{
    return Links::TermsOfUse();
}

QUrl AboutViewModel::PreviewUrl()
{
    return Links::PreviewProgramme();
}

// The order of the tests decides the text: a run under way or just ended comes first, then known
// updates, then the result of a check. So after a failed installation the failure is shown even
// though updates are still available.
QString AboutViewModel::UpdateStatus() const
{
    switch (m_updates.State) {
    case AppUpdateState::Checking:
        return Texts::Get("AboutPage/Checking");
    case AppUpdateState::Updating:
        return Texts::Get("AppUpdates_DeployingState");
    case AppUpdateState::Updated:
        return Texts::Get("AppUpdates_CompletedState");
    case AppUpdateState::Error:
        return Texts::Get("AboutPage/UpdateFailed");
    default:
        break;
    }
    if (IsAppUpdatesAvailable())
        return Texts::Get("AppUpdateManagement_UpdateAvailableText");
    // Until the user has pressed a button here, a background check that found nothing or failed
    // leaves the status blank.
    if (!m_hasAskedForUpdates)
        return {};
    return Texts::Get(AppUpdates::HasCheckFailed() ? "AboutPage/CheckFailed" : "AboutPage/NoUpdate");
}

Choices AboutViewModel::PrivacyModeItems()
{
    return ChoiceItems::Named("PrivacyMode_{0}", {PrivacyMode::Disabled, PrivacyMode::Basic, PrivacyMode::Full});
}

void AboutViewModel::SetSelectedPrivacyMode(int mode)
{
    Store([&] {
        const auto chosen = static_cast<PrivacyMode>(mode);
        Telemetry::SetPrivacyMode(chosen);
        GeneralSettings().SetPrivacyMode(chosen);
        // Comes last, so that if storing throws, the member still holds the old value for the
        // control to return to.
        SetProperty(m_privacyMode, chosen, &AboutViewModel::selectedPrivacyModeChanged);
    });
}

Choices AboutViewModel::AppLanguageItems()
{
    Choices items;
    for (const QString& tag : Platform::TextCatalogue::Languages())
        items << ChoiceItems::AppLanguage(tag);
    std::sort(items.begin(), items.end(), [](const QVariant& left, const QVariant& right) {
        return left.value<Choice>().Name.localeAwareCompare(right.value<Choice>().Name) < 0;
    });
    // Added after sorting, so the entry with the empty tag stays on top whatever its name is.
    items.prepend(ChoiceItems::AppLanguage(""));
    return items;
}

void AboutViewModel::SetSelectedAppLanguage(const QString& tag)
{
    Store([&] {
        // The member changes only after the switch has succeeded; a failure leaves the former
        // language selected.
        WindowLanguage::Switch(tag);
        SetProperty(m_language, tag, &AboutViewModel::selectedAppLanguageChanged);
    });
}

Choices AboutViewModel::ThemeItems()
{
    return {ChoiceItems::Item(0, Texts::Get("AppTheme_Light")), ChoiceItems::Item(1, Texts::Get("AppTheme_Dark")),
            ChoiceItems::Item(SystemThemeOption, Texts::Get("DefaultSystemValue"))};
}

void AboutViewModel::SetSelectedTheme(int option)
{
    // Choosing the current option again neither stores nor applies the theme.
    if (option == m_themeOption)
        return;
    Store([&] {
        const ThemeChoice theme = Themes[ThemeOptionOf(option)];
        GeneralSettings().SetThemeChoice(theme);
        ForegroundApp::Instance().Theme().ApplyTheme(theme);
        SetProperty(m_themeOption, ThemeOptionOf(option), &AboutViewModel::selectedThemeChanged);
    });
}

void AboutViewModel::SetIsDonationMenuShown(bool value)
{
    if (value == m_isDonationMenuShown)
        return;
    Store([&] {
        GeneralSettings().SetIsDonationMenuShown(value);
        SetProperty(m_isDonationMenuShown, value, &AboutViewModel::isDonationMenuShownChanged);
        // Runs after the setting is stored, so that the menu is refreshed with the new value in
        // place.
        Navigation::RefreshMenu();
    });
}

// Runs a setter's change so that the page and the stored value cannot drift apart. If the change
// throws, the scope guard announces all properties again while the exception passes through, and
// the controls read back the old values.
void AboutViewModel::Store(const std::function<void()>& change)
{
    Guarded([&] {
        // A control has moved by itself, and must go back when its value was not stored.
        auto undo = qScopeGuard([this] { AnnounceAll(); });
        change();
        // Reached only when the change went through, so a success does not announce every
        // property.
        undo.dismiss();
    });
}

void AboutViewModel::checkUpdates()
{
    Telemetry::TrackAction("AppUpdates", "Check");
    // Set before the run starts, so that its outcome, even "no update" or "check failed", gets a
    // text.
    m_hasAskedForUpdates = true;
    AnnounceUpdateStatus();
    // Forced, so an earlier "later" does not hold it back.
    Run(AppUpdates::CheckUpdatesAvailabilityAsync({.force = true}));
}

void AboutViewModel::applyUpdates()
{
    Telemetry::TrackAction("AppUpdates", "Apply");
    m_hasAskedForUpdates = true;
    AnnounceUpdateStatus();
    Run(AppUpdates::ApplyPendingUpdatesAsync());
}

void AboutViewModel::troubleshoot()
{
    Telemetry::TrackAction("Troubleshooting", "OpenWizardFromAbout");
    TroubleshootingDialogModel::ShowOrRerun();
}

void AboutViewModel::makeDonation()
{
    Telemetry::TrackAction("Donation", "NavigateFromAboutView");
    Navigation::Navigate(PageType::DonationPage);
}

// Tests for a support service before the connection, so that a user without the service is not
// told to go online first. The ticket is handed to the dialog and may be empty.
void AboutViewModel::ContactSupport(const std::optional<TicketItem>& ticket)
{
    Telemetry::TrackAction("Feedback", "ContactUs");
    if (!IsSupportAvailable()) {
        RunDetached(Messages::ShowMessageAsync(Texts::GetError("NoSupportService")));
    } else if (Device::Connectivity() != Platform::Connectivity::InternetAccess) {
        RunDetached(Messages::ShowMessageAsync(Texts::GetError("ErrorOccurred"),
                                               Texts::GetError("UnavailableInternetConnection")));
    } else {
        FeedbackDialogModel::ShowOrRetarget(ticket);
    }
}

void AboutViewModel::ShowUpdateState(AppUpdateState state)
{
    using enum AppUpdateState;
    // Neither a check under way nor a failure tells whether there are updates.
    const bool areAvailable =
        state == Checking || state == Error ? m_updates.AreAvailable : state == PendingUpdates || state == Updating;
    ShowUpdates({AppUpdates::IsAvailable(), state, areAvailable});
}

// Replaces the whole record first and signals afterwards, so a handler reads only new values.
// Going from Checking to Updating signals both the checking and the applying property; a repeated
// state signals neither.
void AboutViewModel::ShowUpdates(const Updates& updates)
{
    const Updates old = std::exchange(m_updates, updates);
    const auto announce = [this](bool isChanged, void (AboutViewModel::*changed)()) {
        if (isChanged)
            Q_EMIT(this->*changed)();
    };
    announce(updates.HasStore != old.HasStore, &AboutViewModel::isAppUpdateManagementAvailableChanged);
    announce((updates.State == AppUpdateState::Checking) != (old.State == AppUpdateState::Checking),
             &AboutViewModel::isCheckingUpdatesChanged);
    announce((updates.State == AppUpdateState::Updating) != (old.State == AppUpdateState::Updating),
             &AboutViewModel::isApplyingUpdatesChanged);
    announce(updates.AreAvailable != old.AreAvailable, &AboutViewModel::isAppUpdatesAvailableChanged);
    // Whether the last check failed is read afresh too.
    AnnounceUpdateStatus();
}

void AboutViewModel::AnnounceUpdateStatus()
{
    SetProperty(m_updateStatus, UpdateStatus(), &AboutViewModel::updateStatusChanged);
}

// Reads the values on every arrival, but acts on the parameter only on a new one, so that coming
// back to the page does not open the same dialog again.
void AboutViewModel::Shown(const QVariant& parameter, PageArrival mode)
{
    Refresh();
    if (mode == PageArrival::New)
        UpdateView(parameter);
}

// A ticket opens support and the text "app-issues" opens troubleshooting; any other parameter, or
// none, does nothing and still returns true.
bool AboutViewModel::UpdateView(const QVariant& parameter)
{
    if (parameter.metaType() == QMetaType::fromType<TicketItem>())
        ContactSupport(parameter.value<TicketItem>());
    else if (parameter.toString() == "app-issues")
        troubleshoot();
    return true;
}

void AboutViewModel::Refresh()
{
    const auto& settings = GeneralSettings();
    // Read, not chosen: storing it again would report the group as changed when the page is left.
    SetProperty(m_privacyMode, settings.PrivacyMode(), &AboutViewModel::selectedPrivacyModeChanged);
    SetProperty(m_isDonationMenuShown, settings.IsDonationMenuShown(), &AboutViewModel::isDonationMenuShownChanged);
    // SetIsDonationMenuShown leaves this value alone, so the donation content keeps its place
    // until the next Refresh.
    SetProperty(m_isDonationContentShown, !m_isDonationMenuShown, &AboutViewModel::isDonationContentShownChanged);
    // Asks for the current state, since events raised before this object subscribed did not reach
    // it.
    ShowUpdates({AppUpdates::IsAvailable(), AppUpdates::State(), AppUpdates::HasPendingUpdates()});
    SetProperty(m_language, Platform::ChosenLanguage::Get(), &AboutViewModel::selectedAppLanguageChanged);
    SetProperty(m_themeOption, ThemeOptionOf(static_cast<int>(settings.ThemeChoice())),
                &AboutViewModel::selectedThemeChanged);
}

void AboutViewModel::SendTelemetryData()
{
    GeneralSettings().SendTelemetryData();
}

} // namespace Orvinel::SolvaneApp::App
