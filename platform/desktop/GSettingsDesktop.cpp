#include "platform/desktop/GSettingsDesktop.h"

#include "platform/base/Async.h"
#include "platform/desktop/DesktopCalls.h"
#include "platform/libraries/GSettingsLibrary.h"

namespace Orvinel::SolvaneApp::Platform {
namespace {

using namespace DesktopCalls;
using Keys = GSettingsLibrary::Keys;

/// Sets the keys in one write, and gives them as the store reads them then. Blocks.
Keys Store(const QString& schema, const Keys& wanted)
{
    std::optional<Keys> stored = GSettingsLibrary::Get().Store(schema, wanted);
    if (!stored)
        throw DesktopException(NotKept(schema));
    return *std::move(stored);
}

QCoro::Task<> SetPictureAsync(QString schema, File picture)
{
    const QString address = picture.Url().toString(QUrl::FullyEncoded);
    const Keys wanted{{"picture-uri", address}, {"picture-uri-dark", address}, {"picture-filename", picture.Path()}};
    Keys stored = co_await RunOnPool([&] { return Store(schema, wanted); });

    // A write that the store turns down is lost without an error: without a session bus, for one.
    const auto isKept = [&](const auto& entry) { return wanted.at(entry.first) == entry.second; };
    if (const auto lost = std::ranges::find_if_not(stored, isKept); lost != stored.end()) {
        const QString reason = NotKept(schema + ' ' + lost->first);
        if (std::ranges::any_of(stored, isKept))
            throw DesktopUnconfirmedException(reason);
        throw DesktopException(reason);
    }
}

} // namespace

void GSettingsDesktop::Prepare() const
{
    // A failure comes again at the store, which reports it.
    RunDetached(RunOnPool([] { GSettingsLibrary::Get().Open(); }), [](const std::exception&) {});
}

QCoro::Task<> GSettingsDesktop::SetBackgroundAsync(File picture) const
{
    return SetPictureAsync(m_schemas.Background, std::move(picture));
}

QCoro::Task<> GSettingsDesktop::SetLockScreenAsync(File picture) const
{
    if (m_schemas.LockScreen)
        co_await SetPictureAsync(m_schemas.LockScreen, picture);
}

} // namespace Orvinel::SolvaneApp::Platform
