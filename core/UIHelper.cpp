/*
 * Shows a message through a hook and does nothing when none is set.
 */
#include "core/UIHelper.h"

namespace Orvinel::SolvaneApp::Core {

QCoro::Task<> UIHelper::ShowMessageAsync(QString title, QString message)
{
    if (const auto show = ShowMessageAction)
        co_await show(title, message);
}

} // namespace Orvinel::SolvaneApp::Core
