/*
 * Checks the launcher files that pin a page to the desktop, and the rules by which a tile's queue
 * drops notifications, with a fake clock for their expiry.
 */
#include "platform/system/IniFile.h"
#include "platform/system/Package.h"
#include "platform/tiles/PageLaunchers.h"
#include "platform/tiles/TileUpdater.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Testing.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Platform;

// Joins the contents in order, so that one string shows both what is kept and its order.
QString ContentsOf(const TileUpdater& tile)
{
    QString contents;
    for (const TileNotification& notification : tile.Notifications())
        contents += notification.Content;
    return contents;
}

TEST(Tiles, PinningWritesALauncherForThePage)
{
    // An unescaped line break would let the name add an Exec key of its own to the launcher.
    PageLaunchers::Pin("m_bing", "Bing\nExec=other");
    TileUpdater("m_bing").Update({"a"});

    const QString launcher = Home().Path() + "/.local/share/applications/org.orvinel.Solvane.m_bing.desktop";
    const Properties entry = ReadIniGroup(launcher, "Desktop Entry");
    EXPECT_EQ(entry.Get("Name"), R"(Bing\nExec=other)");
    EXPECT_EQ(entry.Get("Exec"), '"' + Package::ProgramPath("solvane") + "\" m_bing");
    // The id becomes part of a file name and an argument of Exec, so one that could change either
    // is refused.
    for (const char* id : {"../m_bing", "m_bing --help", "m_bing\n", ""})
        EXPECT_THROW(PageLaunchers::Pin(id, "Bing"), ArgumentException) << id;

    EXPECT_TRUE(PageLaunchers::Unpin("m_bing"));
    EXPECT_FALSE(QFile::exists(launcher));
    EXPECT_EQ(ContentsOf(TileUpdater("m_bing")), "");
    EXPECT_FALSE(PageLaunchers::Unpin("m_bing"));
}

TEST(Tiles, TheQueueKeepsFiveUnexpiredNotificationsAndOneOfATag)
{
    FakeClock& clock = FakeClock::Install();
    const TileUpdater tile;
    tile.Update({"a"});
    tile.Update({"b", {}, "tag"});
    EXPECT_EQ(ContentsOf(tile), "b");

    tile.EnableNotificationQueue(true);
    tile.Update({"c"});
    tile.Update({"d", Clock::Now().addSecs(60), "tag"});
    // "d" took the place of "b", which has the same tag.
    EXPECT_EQ(ContentsOf(tile), "cd");

    for (const char* content : {"e", "f", "g", "h"})
        tile.Update({content});
    // Six were due; the oldest, "c", made room.
    EXPECT_EQ(ContentsOf(tile), "defgh");
    clock.Advance(60s);
    // "d" expires exactly at its 60 seconds, not after them.
    EXPECT_EQ(ContentsOf(tile), "efgh");
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
