/*
 * Pins and unpins a page in the test's home and reads the desktop entry back from disk.
 */
#include "platform/launchers/PageLaunchers.h"

#include "platform/system/IniFile.h"
#include "platform/system/Package.h"
#include "tests/support/Testing.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Platform;

TEST(PageLaunchers, PinningWritesALauncherAndUnpinningRemovesIt)
{
    PageLaunchers::Pin("m_bing", "Bing\nExec=other");

    const QString launcher = Home().Path() + "/.local/share/applications/org.orvinel.Solvane.m_bing.desktop";
    const Properties entry = ReadIniGroup(launcher, "Desktop Entry");
    // The line break stays escaped; otherwise "Exec=other" would become a line of its own beside
    // the real command.
    EXPECT_EQ(entry.Get("Name"), R"(Bing\nExec=other)");
    EXPECT_EQ(entry.Get("Exec"), '"' + Package::ProgramPath("solvane") + "\" m_bing");
    EXPECT_TRUE(PageLaunchers::Exists("m_bing"));
    // The id becomes part of a file name and of a command line, so a path, an added option, a line
    // break and an empty id are refused.
    for (const char* id : {"../m_bing", "m_bing --help", "m_bing\n", ""})
        EXPECT_THROW(PageLaunchers::Pin(id, "Bing"), InvalidArgument) << id;

    EXPECT_TRUE(PageLaunchers::Unpin("m_bing"));
    EXPECT_FALSE(QFile::exists(launcher));
    EXPECT_FALSE(PageLaunchers::Exists("m_bing"));
    EXPECT_FALSE(PageLaunchers::Unpin("m_bing"));
}

TEST(PageLaunchers, CanPinWhereTheLaunchersFolderIsOrCanBeMade)
{
    EXPECT_TRUE(PageLaunchers::CanPin());
    // A file in the folder's place, as a damaged profile may have.
    MakeFile(".local/share/applications");
    EXPECT_FALSE(PageLaunchers::CanPin());
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
