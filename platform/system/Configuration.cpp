#include "platform/system/Configuration.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"
#include "platform/storage/Folder.h"
#include "platform/system/IniFile.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>

namespace Orvinel::SolvaneApp::Platform {

Properties Configuration::Group(const QString& name)
{
    QStringList files = QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation, "solvane/solvane.conf");
    std::ranges::reverse(files);

    Properties values;
    for (const QString& file : files) {
        for (const auto& [key, value] : ReadIniGroup(file, name))
            values.Set(key, value);
    }
    return values;
}

Services Configuration::Services()
{
    const Properties values = Group("Services");
    const auto read = [&](const QString& key, const QString& fallback = {}) {
        return values.Contains(key) ? values.Get(key) : fallback;
    };
    return {
        .BingHost = read("BingHost", "www.bing.com"),
        .BingChinaHost = read("BingChinaHost", "cn.bing.com"),
        .SpotlightHost = read("SpotlightHost", "arc.msn.com"),
        .WebServiceHost = read("WebServiceHost"),
        .ApplicationId = read("ApplicationId", "solvane"),
        .AnalyticsHost = read("AnalyticsHost"),
        .AnalyticsSecret = read("AnalyticsSecret"),
        .DonationUrl = read("DonationUrl"),
        .HelpUrl = read("HelpUrl"),
        .CaFile = read("CaFile"),
        .PictureCdnLabel = read("PictureCdnLabel", "akamaized"),
    };
}

QString Configuration::RoamingFolder()
{
    const QString folder = Group("Roaming").Get("Folder");
    if (folder.startsWith("~/"))
        return QDir::cleanPath(QDir::home().filePath(folder.mid(2)));
    if (folder.isEmpty() || QDir::isAbsolutePath(folder))
        return QDir::cleanPath(folder);

    // Relative to what would depend on the program's working folder, so it is never guessed at.
    static bool hasWarned = false;
    if (!std::exchange(hasWarned, true))
        PrintError(Format("[Roaming] Folder={0} in solvane.conf is no absolute path, and is left unused.", folder));
    return {};
}

} // namespace Orvinel::SolvaneApp::Platform
