#include "app/models/PageViewModel.h"

#include "app/helpers/Links.h"
#include "app/models/PageLink.h"
#include "core/Texts.h"

namespace Orvinel::SolvaneApp::App {

QVariantList PageViewModel::PageLinks() const
{
    const QUrl address = Links::FrequentlyAskedQuestions();
    if (address.isEmpty())
        return {};
    const QString title = Core::Texts::Get("FrequentlyAskedQuestionsHyperlink_Title");
    return {QVariant::fromValue(PageLink{"help", title, address, HelpLinkTag()})};
}

} // namespace Orvinel::SolvaneApp::App
