/*
 * Decides whether and how the user is asked about updates. RequestUserConsentAsync fetches the
 * remote variables, gets the web service's advice, may postpone without a dialog, and otherwise
 * shows one and turns its result into a consent. The texts are chosen by keys put together from
 * the urgency and the number of updates.
 */
#include "app/updates/UpdateConsent.h"

#include "app/dialogs/DialogPresenter.h"
#include "app/helpers/Links.h"
#include "app/helpers/Messages.h"
#include "app/helpers/RemoteVariables.h"
#include "core/Texts.h"
#include "core/telemetry/Telemetry.h"
#include "core/updates/UpdatesHelper.h"

#include <algorithm>

namespace Orvinel::SolvaneApp::App {

using namespace Core;
using namespace Platform;

namespace {

QString TextOf(const QString& key)
{
    return Texts::Get("AppUpdateManagement_" + key);
}

ExtraContent ChangelogLink()
{
    const QUrl address = Links::Changelog();
    // Without an address the dialog simply has no link.
    if (address.isEmpty())
        return {};
    return {
        "LinkButton",
        {{"text", TextOf("ChangelogHyperlink_Title")}, {"address", address}, {"tag", "AppUpdateManagement_Changelog"}}};
}

QCoro::Task<DialogResult> AskAsync(const QString& word, bool isMandatory)
{
    // Two mandatory updates give "MandatoryUpdates", and so the title key
    // "AppUpdateManagement_MandatoryUpdatesAvailableTitle"; one optional update gives
    // "AppUpdateManagement_UpdateAvailableTitle".
    const QString subject = (isMandatory ? "Mandatory" : "") + word;
    const QString title = TextOf(subject + "AvailableTitle");
    const QString message = TextOf(subject + "AvailableContent");
    if (isMandatory)
        return Messages::ShowMessageAsync(title, message, TextOf("OKButton"), ChangelogLink());
    // Enter installs, as the accept button of any dialog does.
    const DialogButtons buttons{TextOf("YesButton"), TextOf("NoButton"), TextOf("LaterButton")};
    return Messages::ShowMessageAsync(title, message, buttons, ChangelogLink());
}

AppUpdateConsentResult ConvertToConsentResult(DialogResult result)
{
    if (result == DialogResult::Accepted)
        return AppUpdateConsentResult::Yes;
    // Any result besides accepting and rejecting counts as "later".
    return result == DialogResult::Rejected ? AppUpdateConsentResult::No : AppUpdateConsentResult::Later;
}

} // namespace

QCoro::Task<std::optional<AppUpdateConsentResult>> RequestUserConsentAsync(PackageUpdates updates, bool force)
{
    // The web service answers for the ring that the store names.
    co_await RemoteVariables::FetchAsync();
    // When no advice comes, the model's default values decide.
    const auto advice = (co_await UpdatesHelper::CheckUpdatesAvailabilityAsync()).value_or(CheckUpdateResultModel());
    // Only a single update that the user did not ask for is put off silently; two updates, or a
    // forced check, still bring up the dialog.
    if (advice.IsSilent && updates.size() == 1 && !force)
        co_return AppUpdateConsentResult::SilentLater;

    // Both the web service and the store must call it mandatory; if either does not, the user can
    // still decline.
    const bool isMandatory = advice.IsMandatory && std::ranges::any_of(updates, &PackageUpdate::Mandatory);
    const QString word = updates.size() > 1 ? "Updates" : "Update";
    const AppUpdateConsentResult consent = ConvertToConsentResult(co_await AskAsync(word, isMandatory));
    // Tested before the answer is used, as a dialog that went away with its window says nothing
    // about the user's choice.
    if (DialogPresenter::IsClosed())
        co_return std::nullopt;

    Telemetry::TrackAction("AppUpdateManagement",
                           Format("{0}{1}_{2}", QString(isMandatory ? "Mandatory" : "Optional"), word, consent));
    // The mandatory dialog has only an OK button, so however it ends, the answer is Yes.
    co_return isMandatory ? AppUpdateConsentResult::Yes : consent;
}

} // namespace Orvinel::SolvaneApp::App
