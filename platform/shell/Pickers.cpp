#include "platform/shell/Pickers.h"

#include "platform/base/Exceptions.h"

namespace Orvinel::SolvaneApp::Platform {
namespace {

std::shared_ptr<Pickers> installed;

} // namespace

Pickers& Pickers::Current()
{
    if (!installed)
        throw NotSupportedException("This program has no window to choose a file in.");
    return *installed;
}

void Pickers::Install(std::shared_ptr<Pickers> pickers)
{
    installed = std::move(pickers);
}

} // namespace Orvinel::SolvaneApp::Platform
