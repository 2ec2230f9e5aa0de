/*
 * Checks that DownloadAppUpdatesAsync downloads without installing, and how it treats the failures
 * of the store. A failure to start gives an empty result, while a failure of the running download
 * is thrown on to the caller.
 */
#include "core/updates/UpdatesContext.h"

#include "tests/support/TelemetryRecorder.h"
#include "tests/support/TestStore.h"
#include "tests/support/Testing.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Core;
using namespace Platform;
using Call = TestStore::Call;

TEST(UpdatesContext, DownloadsAloneOrReportsWhyItCouldNotStart)
{
    TestStore& store = TestStore::Install();
    const TelemetryRecorder& telemetry = TelemetryRecorder::Install();
    const auto download = [] { return WaitFor(UpdatesContext::DownloadAppUpdatesAsync({{"solvane"}}, {})); };

    const auto result = download();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->StorePackageUpdateStatuses.at(0).PackageUpdateState, StorePackageUpdateState::Completed);
    EXPECT_EQ(store.CountOf(Call::DownloadUpdates), 1);
    EXPECT_EQ(store.CountOf(Call::InstallUpdates), 0);

    // A start prevented by circumstances gives an empty result without a report. The same
    // exception without that cause is reported, so UPD002 appears once for the two failed starts.
    store.Fail(Call::DownloadUpdates, StoreStartException("No service", StoreException::Cause::Circumstances));
    EXPECT_FALSE(download());
    store.Fail(Call::DownloadUpdates, StoreStartException("Broken"));
    EXPECT_FALSE(download());
    EXPECT_THAT(telemetry.ErrorCodes(), ::testing::ElementsAre("UPD002"));

    // A failure of the running download is its caller's.
    store.Fail(Call::DownloadUpdates, StoreException("Broken"));
    EXPECT_THROW(download(), StoreException);
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
