#include "platform/system/Configuration.h"

#include "platform/system/IniFile.h"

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

} // namespace Orvinel::SolvaneApp::Platform
