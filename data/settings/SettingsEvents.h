#pragma once

#include "data/Enums.h"
#include "platform/base/Event.h"

#include <QSize>

namespace Orvinel::SolvaneApp::Data {

class Picture;

/// Announcements within one process. `Raise` calls the listeners at once.
namespace SettingsEvents {

/// A current picture was stored, or removed (null). The target is None for a daily source's own picture.
inline Event<PersonalizationTarget, std::shared_ptr<Picture>> PictureChanging;

/// Previews are out of date. With the flag set, also those of a listener that would skip the refresh.
inline Event<bool /*isForced*/> PicturePreviewChanging;

inline Event<QSize> DisplaySizeChanged;

} // namespace SettingsEvents
} // namespace Orvinel::SolvaneApp::Data
