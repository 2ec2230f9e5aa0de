#pragma once

#include "platform/graphics/PictureInfo.h"

#include <QByteArrayView>

namespace Orvinel::SolvaneApp::Platform {

/// The orientation in a JPEG's APP1 segment. Unspecified when the segment is of another kind, damaged or silent on it.
ExifOrientation ReadExifOrientation(QByteArrayView segment);

} // namespace Orvinel::SolvaneApp::Platform
