#include "app/models/PageViewModel.h"

#include "app/helpers/Links.h"
#include "app/models/RightPaneItem.h"
#include "core/Texts.h"

namespace Orvinel::SolvaneApp::App {

QVariantList PageViewModel::RightPaneItems() const
{
    const QUrl address = Links::FrequentlyAskedQuestions();
    if (address.isEmpty())
        return {};
    const QString title = Core::Texts::Get("FrequentlyAskedQuestionsHyperlink_Title");
    return {QVariant::fromValue(RightPaneItem{"help", title, address, HelpLinkTag()})};
}

} // namespace Orvinel::SolvaneApp::App
