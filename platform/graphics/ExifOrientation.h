#pragma once

#include "platform/graphics/ImageProperties.h"

#include <QByteArrayView>

namespace Orvinel::SolvaneApp::Platform {

/// The orientation in a JPEG's APP1 segment. Unspecified when the segment is of another kind, damaged or silent on it.
PhotoOrientation ReadExifOrientation(QByteArrayView segment);

} // namespace Orvinel::SolvaneApp::Platform
