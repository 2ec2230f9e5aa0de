#include "platform/store/Store.h"

#include "platform/store/SystemStore.h"

namespace Orvinel::SolvaneApp::Platform {
namespace {

std::shared_ptr<Store> current;

} // namespace

Store& Store::Current()
{
    if (!current)
        current = std::make_shared<SystemStore>("solvane");
    return *current;
}

void Store::Replace(std::shared_ptr<Store> store)
{
    current = std::move(store);
}

} // namespace Orvinel::SolvaneApp::Platform
