/*
 * Hands a message to a copy of the hook, which outlives the await.
 */
#include "core/UserMessages.h"

namespace Orvinel::SolvaneApp::Core {

QCoro::Task<> UserMessages::ShowMessageAsync(QString title, QString message)
{
    if (const auto show = ShowMessageAction)
        co_await show(title, message);
}

} // namespace Orvinel::SolvaneApp::Core
