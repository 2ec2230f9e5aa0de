/*
 * Checks that a scoped variable holds its value within a block and that leaving the block restores
 * what was there before, telling unset from empty.
 */
#include "platform/base/ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Platform;

TEST(ScopedEnvironmentVariable, LeavesTheEnvironmentAsItFoundIt)
{
    const char name[] = "SOLVANE_TEST_VARIABLE";
    // Unset, empty, and a value of the user's.
    for (const QByteArray& before : {QByteArray(), QByteArray(""), QByteArray("theirs")}) {
        before.isNull() ? qunsetenv(name) : qputenv(name, before);
        {
            const ScopedEnvironmentVariable variable(name, "ours");
            EXPECT_EQ(qgetenv(name), "ours");
        }
        // A null QByteArray equals an empty one, so comparing values alone would miss a variable
        // left empty instead of unset.
        EXPECT_EQ(qEnvironmentVariableIsSet(name), !before.isNull()) << before.constData();
        EXPECT_EQ(qgetenv(name), before);
    }
    qunsetenv(name);
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
