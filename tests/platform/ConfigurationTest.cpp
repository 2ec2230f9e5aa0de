/*
 * Writes configuration files into the test's folders and checks what is read back: how the two
 * files and the defaults combine key by key, and which forms of the roaming folder are taken.
 */
#include "platform/system/Configuration.h"

#include "tests/support/Testing.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

TEST(Configuration, TheUsersFileLiesOverTheSystemsWhichLiesOverTheDefaults)
{
    MakeFile("etc/xdg/solvane/solvane.conf", "[Services]\nBingHost=system\nHelpUrl=https://help/?a=1,2;b#{0}\n");
    // The carriage returns and the spaces round the equals sign may not show in the values. A key
    // behind # is not read, and WebServiceHost stands under another group, so it does not count as
    // a service.
    MakeFile(".config/solvane/solvane.conf",
             "[Services]\r\n BingHost = user:8443\r\nSpotlightHost=\n#CaFile=no\n[Store]\nWebServiceHost=no\n");

    const Platform::Services services = Platform::Configuration::Services();

    EXPECT_EQ(services.BingHost, "user:8443");
    EXPECT_EQ(services.HelpUrl, "https://help/?a=1,2;b#{0}");
    EXPECT_EQ(services.BingChinaHost, "cn.bing.com");
    // The three are joined, so the check holds only if each of them is empty.
    EXPECT_EQ(services.SpotlightHost + services.CaFile + services.WebServiceHost, "");
}

TEST(Configuration, TheRoamingFolderIsAnAbsolutePathOrOneInTheHome)
{
    const struct {
        const char* Folder;
        QString Expected;
    } rows[] = {
        {"", ""},
        {"/srv/sync//solvane/", "/srv/sync/solvane"},
        {"~/Sync/Solvane", Home().Path() + "/Sync/Solvane"},
        {"Sync/Solvane", ""},
    };
    for (const auto& row : rows) {
        Configure("Folder", row.Folder, "Roaming");
        EXPECT_EQ(Platform::Configuration::RoamingFolder(), row.Expected) << row.Folder;
    }
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
