#include "platform/launchers/PageLaunchers.h"

#include "platform/storage/AtomicFile.h"
#include "platform/storage/XdgFolders.h"
#include "platform/system/IniFile.h"
#include "platform/system/Package.h"
#include "tests/support/Testing.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Platform;

TEST(PageLaunchers, PinningWritesALauncherAndUnpinningEmptiesTheTile)
{
    PageLaunchers::Pin("m_bing", "Bing\nExec=other");
    // What a tile kept: the queue switch stays, and its notifications go.
    const File tile = XdgFolders::State().FolderNamed("tiles").Create().FileNamed("pinned-m_bing.json");
    WriteAtomically(tile, R"({"queue": true, "notifications": [{"content": "a", "expires": "", "tag": ""}]})");

    const QString launcher = Home().Path() + "/.local/share/applications/org.orvinel.Solvane.m_bing.desktop";
    const Properties entry = ReadIniGroup(launcher, "Desktop Entry");
    EXPECT_EQ(entry.Get("Name"), R"(Bing\nExec=other)");
    EXPECT_EQ(entry.Get("Exec"), '"' + Package::ProgramPath("solvane") + "\" m_bing");
    for (const char* id : {"../m_bing", "m_bing --help", "m_bing\n", ""})
        EXPECT_THROW(PageLaunchers::Pin(id, "Bing"), InvalidArgument) << id;

    EXPECT_TRUE(PageLaunchers::Unpin("m_bing"));
    EXPECT_FALSE(QFile::exists(launcher));
    const QJsonDocument kept = QJsonDocument::fromJson(tile.ReadAll());
    EXPECT_TRUE(kept["queue"].toBool());
    EXPECT_EQ(kept["notifications"].toArray(), QJsonArray());
    EXPECT_FALSE(PageLaunchers::Unpin("m_bing"));
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
