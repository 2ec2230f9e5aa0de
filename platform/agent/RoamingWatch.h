#pragma once

#include "platform/storage/FileDescriptor.h"

#include <QSocketNotifier>

#include <optional>

namespace Orvinel::SolvaneApp::Platform {

/// Takes the roaming file in whenever it is replaced or written from outside, through an inotify watch of its folder:
/// a sync service renames its copy into place, or writes it in place. It costs nothing while nothing happens.
class RoamingWatch {
public:
    RoamingWatch();

private:
    void Watch();
    void OnEvents();

    FileDescriptor m_inotify;
    std::optional<QSocketNotifier> m_notifier;
};

} // namespace Orvinel::SolvaneApp::Platform
