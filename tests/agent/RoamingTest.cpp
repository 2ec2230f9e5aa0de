/*
 * Puts a roaming file into the shared folder while the agent runs and checks that its values reach
 * the settings database. The test process hears of the change through its own subscription,
 * although the agent did the work.
 */
#include "platform/settings/RoamingFile.h"
#include "platform/settings/SettingsChanged.h"
#include "platform/settings/SettingsSection.h"
#include "platform/settings/StoredData.h"
#include "platform/storage/AtomicFile.h"
#include "tests/agent/AgentFixture.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Platform;

class Roaming : public AgentFixture {};

TEST_F(Roaming, TheAgentTakesInWhatAnotherComputerWroteAndAnnouncesIt)
{
    const Folder shared = MakeFolder("Sync/Solvane");
    Configure("Folder", shared.Path(), "Roaming");
    // A local value, which is not in the arriving file and must survive the import.
    SettingsSection::Local().Section("PageState").Set("Page", 3);
    StoredData::SetVersion(45);
    int announced = 0;
    const Subscription subscription = StoredData::SettingsChanged().Subscribe([&] { ++announced; });
    Register("Sync", {Kind::SessionConnected});
    Direct("Sync", Script::Succeed);
    StartAgent();
    // The agent is known to be at work before the file arrives, so it has to notice the change
    // itself and cannot merely find the file at its start.
    ASSERT_EQ(NextHappening(), "Sync");

    // As the other computer's sync service puts it in place.
    const RoamingSettings arriving{.Version = 45, .Rows = {{"BingSettings", "Market", "text", "de-DE"}}};
    WriteAtomically(shared.FileNamed(RoamingFile::Name), RoamingFile::Write(arriving));

    ASSERT_TRUE(Eventually([&] { return announced > 0; }));
    EXPECT_EQ(SettingsSection::Roaming().Section("BingSettings").Get("Market"), SettingValue("de-DE"));
    EXPECT_EQ(SettingsSection::Local().Section("PageState").Get("Page"), SettingValue(3));
    // One file is one announcement, however many steps the import takes.
    EXPECT_EQ(announced, 1);
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
