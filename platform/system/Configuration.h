#pragma once

#include "platform/base/OrderedMap.h"

#include <QString>

namespace Orvinel::SolvaneApp::Platform {

/// The [Services] group. A host may carry a port; an empty host or address means that the service is not set up.
struct Services {
    QString BingHost;
    QString BingChinaHost;
    QString SpotlightHost;
    QString WebServiceHost;
    QString ApplicationId;
    QString AnalyticsHost;
    QString AnalyticsSecret;
    QString DonationUrl;
    QString HelpUrl;
    /// One more certificate authority to trust.
    QString CaFile;
    /// Part of the address of a network that serves pictures without saying that they are pictures.
    QString PictureCdnLabel;
};

/// The deployment settings of solvane.conf: the user's file over those of the system. Read anew on every call.
namespace Configuration {

Properties Group(const QString& name);
Platform::Services Services();

/// `[Roaming] Folder=`: the folder that the user's sync service carries, where the roaming folder is to be instead of
/// its place among the data folders. An absolute path, or one that starts with "~/"; empty when none is set.
QString RoamingFolder();

} // namespace Configuration
} // namespace Orvinel::SolvaneApp::Platform
