/*
 * Runs the health check behind the troubleshooting dialog and shows the state of four rules while
 * it goes. A run resets the items and starts HealthEngine, whose change events then fill them in
 * one by one. The in-progress flag keeps the Accept button off meanwhile, and links in the rules
 * lead to system settings, a web page or a notification action.
 */
#include "app/dialogs/TroubleshootingDialogModel.h"

#include "app/dialogs/DialogPresenter.h"
#include "app/helpers/Links.h"
#include "app/infrastructure/Navigation.h"
#include "core/Texts.h"
#include "core/telemetry/Telemetry.h"

namespace Orvinel::SolvaneApp::App {

using namespace Core;

std::shared_ptr<TroubleshootingDialogModel> TroubleshootingDialogModel::Create()
{
    // A QCoro task starts at once, so the button is already off when the caller gets the dialog.
    auto dialog = MakeModel<TroubleshootingDialogModel>();
    dialog->Run(dialog->RunTroubleshootingAsync(false));
    return dialog;
}

void TroubleshootingDialogModel::ShowOrRerun()
{
    if (auto* open = qobject_cast<TroubleshootingDialogModel*>(DialogPresenter::CurrentDialog().get()))
        open->Run(open->RunTroubleshootingAsync(true));
    else
        RunDetached(DialogPresenter::EnqueueAndShowIfAsync(Create()));
}

TroubleshootingDialogModel::TroubleshootingDialogModel()
    : Dialog("TroubleshootingDialog", Texts::Get("TroubleshootingDialog/Title"),
             {.Accept = Texts::Get("TroubleshootingDialog/CheckAgain"),
              .Reject = Texts::Get("DialogCloseButtonLabel"),
              .Default = DialogButton::Reject})
{
    using enum HealthRule;
    for (const HealthRule rule : {NetworkConnection, BackgroundTasks, BatterySaver, FileSystemAccess})
        m_rules.append(new HealthRuleItem(this, rule));

    // Matches by rule, so changes to rules that this dialog does not list are passed over.
    m_ruleChanged = HealthEngine::RuleHealthStateChange.Subscribe([this](const RuleHealthUpdate& change) {
        for (HealthRuleItem* item : std::as_const(m_rules)) {
            if (item->Rule() == change.Rule)
                item->Apply(change.State, change.SubStates);
        }
    });
}

bool TroubleshootingDialogModel::HandlePress(DialogButton button)
{
    // Accept starts another run instead of answering the dialog, hence false; the other buttons go
    // through.
    if (button != DialogButton::Accept)
        return true;
    Telemetry::TrackAction("Troubleshooting", "Check");
    Run(RunTroubleshootingAsync(true));
    return false;
}

QCoro::Task<> TroubleshootingDialogModel::RunTroubleshootingAsync(bool force)
{
    m_isInProgress = true;
    AnnounceButtonStates();
    // Runs on an exception too; otherwise a failed check would leave the button off.
    const auto done = qScopeGuard([this] {
        m_isInProgress = false;
        AnnounceButtonStates();
    });
    for (HealthRuleItem* item : std::as_const(m_rules))
        item->ResetToPending();
    // The viewer's flag is read here, so it must be set before the run starts.
    co_await HealthEngine::CheckIssuesAsync({.force = force, .forceNetworkAvailability = IsTroubleshootingFromViewer});
}

void TroubleshootingDialogModel::followLink(const QString& address, const QString& tag)
{
    using Platform::SystemSettings::Page;
    static const OrderedMap<QString, Page> settingsPages{
        {"settings:network", Page::Network}, {"settings:power", Page::Power}, {"settings:autostart", Page::Autostart}};

    Telemetry::TrackAction("Troubleshooting", "ClickFixLink." + (address.isEmpty() ? "null" : address));
    // A known settings address wins even when a tag is given: "settings:power" opens Page::Power
    // and the tag is ignored.
    if (const Page* page = settingsPages.Find(address)) {
        // The message that there is no such program would wait unseen behind this dialog.
        if (!Links::Open(*page))
            Hide();
    } else if (tag.isEmpty()) {
        Links::Open(QUrl(address));
    } else {
        Hide();
        Navigation::HandleNotificationButton(tag);
    }
}

} // namespace Orvinel::SolvaneApp::App
