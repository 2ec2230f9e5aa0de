#pragma once

#include <QImage>

namespace Orvinel::SolvaneApp::Imaging {

/// Decodes as `Platform::DecodeImage` does, unless the last picture decoded here had the same content and is large
/// enough. That picture is let go a few seconds after its last use. Any thread may call this. The bitmap is only for
/// `Platform::Resample`: a JPEG comes in three bytes a pixel, a quarter less to hold.
QImage DecodeShared(const QByteArray& content, QSize atLeast);

} // namespace Orvinel::SolvaneApp::Imaging
