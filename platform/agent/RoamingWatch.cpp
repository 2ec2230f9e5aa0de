/*
 * Watches the folder of the roaming settings through inotify and synchronizes the copy when the
 * settings file is written or replaced. A socket notifier brings the events into Qt's event loop;
 * without an inotify descriptor there is no notifier and nothing is watched.
 */
#include "platform/agent/RoamingWatch.h"

#include "platform/base/Async.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"
#include "platform/settings/RoamingCopy.h"
#include "platform/settings/RoamingFile.h"
#include "platform/storage/Folder.h"

#include <QFile>

#include <sys/inotify.h>

#include <array>
#include <cstring>

namespace Orvinel::SolvaneApp::Platform {

RoamingWatch::RoamingWatch()
    : m_inotify(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    if (!m_inotify.IsOpen()) {
        PrintError(Format("Cannot watch the roaming settings: {0}. They are taken in at each program's start.",
                          QString::fromLocal8Bit(std::strerror(errno))));
        return;
    }
    m_notifier.emplace(m_inotify.Get(), QSocketNotifier::Read);
    QObject::connect(&*m_notifier, &QSocketNotifier::activated, [this] { OnEvents(); });
    Watch();
}

// The folder, not the file: a file's watch ends when another is renamed over it.
void RoamingWatch::Watch()
{
    try {
        const QString folder = RoamingCopy::Location().Parent().Path();
        // Closing a file written in place, or renaming one into place.
        constexpr uint32_t Events = IN_CLOSE_WRITE | IN_MOVED_TO | IN_ONLYDIR;
        if (inotify_add_watch(m_inotify.Get(), QFile::encodeName(folder), Events) < 0)
            throw FileSystemException("watch the folder", folder, errno);
    } catch (const std::exception& error) {
        PrintFailure(error);
    }
}

void RoamingWatch::OnEvents()
{
    bool isReplaced = false;
    bool hasLostWatch = false;
    // Events are read in place through a cast, hence the alignment. The size leaves room for at
    // least one event with the longest file name.
    alignas(inotify_event) std::array<char, 4096> buffer{};
    ssize_t length = 0;
    // The descriptor is non-blocking, so read returns -1 once the queue is empty, and the loop
    // ends instead of stalling the event loop.
    while ((length = read(m_inotify.Get(), buffer.data(), buffer.size())) > 0) {
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + offset);
            // An event without a name has a len of 0, and its name must not be read.
            isReplaced |= event->len > 0 && std::strcmp(event->name, RoamingFile::Name) == 0;
            hasLostWatch |= (event->mask & IN_IGNORED) != 0;
            // Here len includes the name's padding: with 16 bytes of name, the next event starts
            // 32 bytes on.
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    // Somebody removed or moved the folder. Asking for it again makes it anew.
    if (hasLostWatch)
        Watch();
    // Runs once after the queue is drained, however many events named the file.
    if (isReplaced)
        RoamingCopy::Synchronize();
}

} // namespace Orvinel::SolvaneApp::Platform
