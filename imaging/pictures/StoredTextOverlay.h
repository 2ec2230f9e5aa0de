#pragma once

#include "imaging/processing/PictureOptimizeOptions.h"

namespace Orvinel::SolvaneApp::Imaging {

/// The text as the user wants it drawn on the target's pictures.
PictureTextOverlayOptions StoredTextOverlay(Data::PersonalizationTarget target, const QString& text);

} // namespace Orvinel::SolvaneApp::Imaging
