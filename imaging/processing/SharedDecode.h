#pragma once

#include <QImage>

namespace Orvinel::SolvaneApp::Imaging {

/// Decodes as `Platform::DecodeImage` does, unless the last picture decoded here had the same content and is large
/// enough. That picture is let go a few seconds after its last use. Any thread may call this. The bitmap is only for
/// `Platform::Resample`: a JPEG comes in three bytes a pixel, a quarter less to hold.
QImage DecodeShared(const QByteArray& content, QSize atLeast);

/// Lets the last picture go now, for a caller that knows that nothing will fit it again soon.
void ReleaseSharedDecode();

} // namespace Orvinel::SolvaneApp::Imaging
