/*
 * Gives a QML page fixed facts about the program, the live state of its updates, and choices the
 * user may change: privacy, language, theme and the donation menu. The plain update flags all come
 * from one Updates snapshot, while UpdateStatus() is a method of its own and m_updateStatus keeps
 * the text last announced. The choices are read from cached members, so a binding does not go to
 * the settings for a value. Each property that can change has its own signal, which must be
 * emitted when the member behind it changes, or the page goes on showing the old value.
 */
#pragma once

#include "app/models/ChoiceItems.h"
#include "app/models/PageViewModel.h"
#include "app/models/TicketItem.h"
#include "core/Enums.h"
#include "platform/base/Event.h"

#include <QUrl>

#include <functional>

namespace Orvinel::SolvaneApp::App {

/// The version and its updates, the general settings, and the ways to help.
class AboutViewModel : public Orvinel::SolvaneApp::App::PageViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell makes a page's view model.")
    Q_PROPERTY(QString version READ Version CONSTANT FINAL)
    Q_PROPERTY(bool isPreRelease READ IsPreRelease CONSTANT FINAL)
    Q_PROPERTY(bool isSupportAvailable READ IsSupportAvailable CONSTANT FINAL)
    Q_PROPERTY(bool hasAnalyticsService READ HasAnalyticsService CONSTANT FINAL)
    Q_PROPERTY(bool canDonate READ CanDonate CONSTANT FINAL)
    Q_PROPERTY(QUrl changelogUrl READ ChangelogUrl CONSTANT FINAL)
    Q_PROPERTY(QUrl termsOfUseUrl READ TermsOfUseUrl CONSTANT FINAL)
    Q_PROPERTY(QUrl previewUrl READ PreviewUrl CONSTANT FINAL)
    Q_PROPERTY(bool isAppUpdateManagementAvailable READ IsAppUpdateManagementAvailable NOTIFY
                   isAppUpdateManagementAvailableChanged FINAL)
    Q_PROPERTY(bool isCheckingUpdates READ IsCheckingUpdates NOTIFY isCheckingUpdatesChanged FINAL)
    Q_PROPERTY(bool isApplyingUpdates READ IsApplyingUpdates NOTIFY isApplyingUpdatesChanged FINAL)
    Q_PROPERTY(bool isAppUpdatesAvailable READ IsAppUpdatesAvailable NOTIFY isAppUpdatesAvailableChanged FINAL)
    Q_PROPERTY(QString updateStatus READ UpdateStatus NOTIFY updateStatusChanged FINAL)
    Q_PROPERTY(int selectedPrivacyMode READ SelectedPrivacyMode WRITE SetSelectedPrivacyMode NOTIFY
                   selectedPrivacyModeChanged FINAL)
    Q_PROPERTY(QVariantList privacyModeItems READ PrivacyModeItems CONSTANT FINAL)
    Q_PROPERTY(QVariantList appLanguageItems READ AppLanguageItems CONSTANT FINAL)
    Q_PROPERTY(QString selectedAppLanguage READ SelectedAppLanguage WRITE SetSelectedAppLanguage NOTIFY
                   selectedAppLanguageChanged FINAL)
    Q_PROPERTY(QVariantList themeItems READ ThemeItems CONSTANT FINAL)
    Q_PROPERTY(int selectedTheme READ SelectedTheme WRITE SetSelectedTheme NOTIFY selectedThemeChanged FINAL)
    Q_PROPERTY(bool isDonationContentShown READ IsDonationContentShown NOTIFY isDonationContentShownChanged FINAL)
    Q_PROPERTY(bool isDonationMenuShown READ IsDonationMenuShown WRITE SetIsDonationMenuShown NOTIFY
                   isDonationMenuShownChanged FINAL)

public:
    AboutViewModel();

    // Static, and declared CONSTANT like the seven getters after it: QML is given no signal for
    // them, so their values must stay the same while a page is bound to them.
    static QString Version();
    /// Outside the stable ring the privacy mode is not the user's to choose.
    static bool IsPreRelease();
    static bool IsSupportAvailable();
    static bool HasAnalyticsService();
    static bool CanDonate();
    static QUrl ChangelogUrl();
    static QUrl TermsOfUseUrl();
    static QUrl PreviewUrl();

    // Bound with a signal, unlike the constant facts above, so the page can follow a store that
    // becomes known only after it has opened.
    bool IsAppUpdateManagementAvailable() const { return m_updates.HasStore; }
    // Checking and applying are two values of one state, so the two flags are never true together.
    // In any other state, such as UpToDate, both are false.
    bool IsCheckingUpdates() const { return m_updates.State == AppUpdateState::Checking; }
    bool IsApplyingUpdates() const { return m_updates.State == AppUpdateState::Updating; }
    // Comes from a field of its own and not from State, so a change of state alone does not alter
    // it.
    bool IsAppUpdatesAvailable() const { return m_updates.AreAvailable; }
    QString UpdateStatus() const;

    static Choices PrivacyModeItems();
    // The property is an int, so QML sees the number behind the enum. Renumbering PrivacyMode
    // would change what the page selects.
    int SelectedPrivacyMode() const { return static_cast<int>(m_privacyMode); }
    void SetSelectedPrivacyMode(int mode);

    static Choices AppLanguageItems();
    QString SelectedAppLanguage() const { return m_language; }
    void SetSelectedAppLanguage(const QString& tag);

    /// 0 is light, 1 dark, and 2 follows the system.
    static Choices ThemeItems();
    // Reads 0, which is light, until another option has been set, and not 2 for the system's
    // theme.
    int SelectedTheme() const { return m_themeOption; }
    void SetSelectedTheme(int option);

    /// The way to the donation page, for those who had taken it out of the menu when this page came into view.
    bool IsDonationContentShown() const { return m_isDonationContentShown; }
    // The state of the switch itself. It has a flag apart from isDonationContentShown, so that the
    // two can differ while the page is open.
    bool IsDonationMenuShown() const { return m_isDonationMenuShown; }
    void SetIsDonationMenuShown(bool value);

    Q_INVOKABLE void checkUpdates();
    Q_INVOKABLE void applyUpdates();
    // Plain feedback has no ticket to go with it, so the optional parameter stays empty.
    Q_INVOKABLE void sendFeedback() { ContactSupport(std::nullopt); }
    Q_INVOKABLE void troubleshoot();
    Q_INVOKABLE void makeDonation();

    void Shown(const QVariant& parameter, PageArrival mode) override;
    bool UpdateView(const QVariant& parameter) override;
    void Refresh() override;
    void SendTelemetryData() override;

Q_SIGNALS:
    void isAppUpdateManagementAvailableChanged();
    void isCheckingUpdatesChanged();
    void isApplyingUpdatesChanged();
    void isAppUpdatesAvailableChanged();
    void updateStatusChanged();
    void selectedPrivacyModeChanged();
    void selectedAppLanguageChanged();
    void selectedThemeChanged();
    void isDonationContentShownChanged();
    void isDonationMenuShownChanged();

private:
    // Holds what the update flags are read from, as one value that can be kept, passed on and
    // compared whole. A field left out when one is built takes its default: no store, UpToDate,
    // nothing available.
    struct Updates {
        bool HasStore = false;
        AppUpdateState State = AppUpdateState::UpToDate;
        bool AreAvailable = false;

        // Compares all the fields, and a field added later joins in by itself.
        bool operator==(const Updates&) const = default;
    };

    /// Makes the user's change, or puts the controls back as they were.
    void Store(const std::function<void()>& change);
    void ContactSupport(const std::optional<TicketItem>& ticket);
    void ShowUpdateState(AppUpdateState state);
    void ShowUpdates(const Updates& updates);
    void AnnounceUpdateStatus();

    Updates m_updates;
    /// As last announced: it also reads whether the last check failed.
    QString m_updateStatus;
    /// Only those who asked are told that a check came to nothing.
    bool m_hasAskedForUpdates = false;
    // Disabled until another mode has been set, so an early read does not report a consent that
    // nobody gave.
    Core::PrivacyMode m_privacyMode = Core::PrivacyMode::Disabled;
    QString m_language;
    int m_themeOption = 0;
    bool m_isDonationContentShown = false;
    bool m_isDonationMenuShown = false;
    // Declared last and therefore destroyed first, while the members that a handler may use still
    // exist.
    Subscription m_updateStateChanged;
};

} // namespace Orvinel::SolvaneApp::App
