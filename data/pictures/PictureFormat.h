#pragma once

#include <QSize>
#include <QString>

namespace Orvinel::SolvaneApp::Data {

/// A resolution in which a daily picture can be downloaded.
struct PictureFormat {
    /// As in "1920x1080" or "UHD".
    QString Key;
    /// Not valid for a key that stands for a rule, such as "auto".
    QSize Size;

    bool operator==(const PictureFormat&) const = default;
};

} // namespace Orvinel::SolvaneApp::Data
