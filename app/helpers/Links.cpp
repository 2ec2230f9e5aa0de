/*
 * Builds the help addresses from the configured template and hands web addresses and settings
 * pages to the desktop, with a message when that fails.
 */
#include "app/helpers/Links.h"

#include "app/helpers/Messages.h"
#include "core/Application.h"
#include "core/Texts.h"
#include "platform/base/Async.h"
#include "platform/shell/Browser.h"
#include "platform/system/Configuration.h"

namespace Orvinel::SolvaneApp::App::Links {

using namespace Platform;
namespace Texts = Core::Texts;

namespace {

QUrl HelpSection(const QString& name)
{
    QUrl address = FrequentlyAskedQuestions();
    // A fragment on an empty address would make it "#terms", which no longer counts as empty.
    if (!address.isEmpty())
        address.setFragment(name);
    return address;
}

} // namespace

QUrl FrequentlyAskedQuestions()
{
    const QUrl address(Format(Configuration::Services().HelpUrl, Core::Application::ShortVersion()));
    return Browser::IsWebAddress(address) ? address : QUrl();
}

QUrl Changelog()
{
    return HelpSection("changelog");
}

QUrl TermsOfUse()
{
    return HelpSection("terms");
}

QUrl PreviewProgramme()
{
    return HelpSection("preview");
}

void Open(const QUrl& address)
{
    // An address that is not a web one ends here silently; the message is for a browser that did
    // not open.
    if (Browser::IsWebAddress(address) && !Browser::Open(address))
        RunDetached(Messages::ShowMessageAsync(Texts::GetError("NoBrowser", address.toDisplayString())));
}

bool Open(SystemSettings::Page page)
{
    const bool isOpened = SystemSettings::Open(page);
    if (!isOpened)
        RunDetached(Messages::ShowMessageAsync(Texts::GetError("NoSettingsProgram")));
    // Lets a caller with a dialog open hide it, so that the message can be seen.
    return isOpened;
}

} // namespace Orvinel::SolvaneApp::App::Links
