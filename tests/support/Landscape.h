#pragma once

#include <QImage>
#include <QString>

#include <span>

namespace Orvinel::SolvaneApp::Testing {

/// Mountains above a lake, in a light of their own.
struct Landscape {
    /// One word, fit for a file name.
    QString Name;
    QString Title;
    QString Caption;
    /// No two landscapes have a similar one.
    QRgb Sky;
    QRgb Horizon;
    QRgb Land;

    /// The same scene in any size.
    QImage Draw(QSize size) const;

    static std::span<const Landscape> All();

    /// The name of the landscape that the picture shows, told by the sky at its top edge; empty for any other picture.
    static QString Recognize(const QImage& picture);
};

} // namespace Orvinel::SolvaneApp::Testing
