/*
 * Checks the list of used picture ids that a store keeps in Settings.dat, each id after a ';'. The
 * tests prepare the file, or block its folder with a plain file, and then compare the store's
 * answers with what was saved.
 */
#include "data/pictures/WinSpotlightUsedPictures.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/XdgFolders.h"
#include "tests/support/TelemetryRecorder.h"
#include "tests/support/Testing.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Platform;
using Store = Data::WinSpotlightUsedPictures;

File SettingsFile()
{
    return XdgFolders::Local().FolderNamed("WinSpotlight").FileNamed("Settings.dat");
}

} // namespace

TEST(UsedPictures, OneSeparatorAtEachEndIsDropped)
{
    SettingsFile().Parent().Create();
    // Only one ';' goes at each end: ";;a" leaves ";a", an empty entry and "a", which makes 2.
    // Repeated ids count separately.
    const std::pair<const char*, int> cases[] = {{";a;b;c", 3}, {"a;b;c;", 3}, {";a;a;", 2},
                                                 {";;a", 2},    {" \n", 0},    {"", 0}};
    for (const auto& [content, count] : cases) {
        WriteAtomically(SettingsFile(), content);
        const auto store = Store::Create();
        EXPECT_EQ(WaitFor(store->CountAsync()), count) << content;
        // One listed id among those asked for is enough.
        EXPECT_EQ(WaitFor(store->IsPicturesAlreadyUsedAsync({"x", "a"})), count > 0) << content;
        EXPECT_FALSE(WaitFor(store->IsPicturesAlreadyUsedAsync({"A"}))) << content;
    }
}

TEST(UsedPictures, AnAddRightAfterCreationIsKeptOnce)
{
    WaitFor(Store::Create()->AddUsedPicturesAsync({"a", "a", "", "b"}));
    WaitFor(Store::Create()->AddUsedPicturesAsync({"b", "c"}));
    // The repeated "a", the empty id and the "b" saved earlier are all skipped.
    EXPECT_EQ(SettingsFile().ReadAll(), ";a;b;c");

    const auto store = Store::Create();
    WaitFor(store->ResetAlreadyUsedPicturesAsync());
    EXPECT_EQ(WaitFor(store->CountAsync()), 0);
    EXPECT_EQ(SettingsFile().ReadAll(), "");
}

TEST(UsedPictures, StoresThatAddAtOnceLoseNothing)
{
    // The pointers from Create() are gone before the tasks are awaited, so an add must not rely on
    // its caller to hold the store.
    std::vector<QCoro::Task<>> adds;
    for (const char* id : {"a", "b", "c", "d"})
        adds.push_back(Store::Create()->AddUsedPicturesAsync({id}));
    for (QCoro::Task<>& add : adds)
        WaitFor(std::move(add));

    // The adds may finish in any order. The empty entry comes from the leading ';'.
    EXPECT_THAT(SettingsFile().ReadAll().split(';'), testing::UnorderedElementsAre("", "a", "b", "c", "d"));
}

TEST(UsedPictures, WithoutItsFileAStoreAddsNothingUntilAReset)
{
    const auto& telemetry = TelemetryRecorder::Install();
    const File obstacle(SettingsFile().Parent().Path());
    WriteAtomically(obstacle, "in the folder's way");

    const auto store = Store::Create();
    WaitFor(store->AddUsedPicturesAsync({"a"}));
    EXPECT_EQ(WaitFor(store->CountAsync()), 0);
    EXPECT_THAT(telemetry.ErrorCodes(), testing::ElementsAre(testing::AnyOf("WSDC001", "WSDC003")));

    obstacle.Delete();
    // Removing the obstacle is not enough: the reset makes the store usable again.
    WaitFor(store->ResetAlreadyUsedPicturesAsync());
    WaitFor(store->AddUsedPicturesAsync({"b"}));
    EXPECT_EQ(SettingsFile().ReadAll(), ";b");
}

TEST(UsedPictures, AFailedWriteIsReportedAndTheEntryStays)
{
    const auto& telemetry = TelemetryRecorder::Install();
    const auto store = Store::Create();
    // Waits until the store has loaded, so that only the later write meets the blocked folder.
    WaitFor(store->CountAsync());
    SettingsFile().Parent().Delete();
    WriteAtomically(File(SettingsFile().Parent().Path()), "in the folder's way");

    WaitFor(store->AddUsedPicturesAsync({"a"}));
    EXPECT_TRUE(WaitFor(store->IsPicturesAlreadyUsedAsync({"a"})));
    EXPECT_THAT(telemetry.ErrorCodes(), testing::ElementsAre("WSDC004"));
}

} // namespace Orvinel::SolvaneApp::Testing
