#include "core/storage/RandomDraw.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"

#include <QRandomGenerator>

#include <random>

namespace Orvinel::SolvaneApp::Core {

int RandomDraw::Uniform(int fromInclusive, int toExclusive)
{
    if (fromInclusive >= toExclusive) {
        throw InvalidArgument(
            "toExclusive",
            Format("Invalid random range! (from inclusive: {0}, to exclusive: {1})", fromInclusive, toExclusive));
    }
    return std::uniform_int_distribution(fromInclusive, toExclusive - 1)(*QRandomGenerator::system());
}

} // namespace Orvinel::SolvaneApp::Core
