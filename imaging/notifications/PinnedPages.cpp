/*
 * Pins pages as launchers and removes them again, under ids stripped of surrounding white space.
 * File errors are printed and become false, while a blank id's exception passes through to whoever
 * awaits the task.
 */
#include "imaging/notifications/PinnedPages.h"

#include "platform/base/Async.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"
#include "platform/launchers/PageLaunchers.h"

namespace Orvinel::SolvaneApp::Imaging::PinnedPages {
namespace {

QString CheckedId(const QString& pageId)
{
    if (IsBlank(pageId))
        throw InvalidArgument("pageId");
    return pageId.trimmed();
}

} // namespace

QCoro::Task<bool> PinAsync(QString pageId, QString displayName)
{
    try {
        Platform::PageLaunchers::Pin(CheckedId(pageId), displayName);
        co_return true;
    } catch (const FileSystemException& error) {
        PrintFailure(error);
        co_return false;
    }
}

QCoro::Task<bool> UnpinAsync(QString pageId)
{
    try {
        co_return Platform::PageLaunchers::Unpin(CheckedId(pageId));
    } catch (const FileSystemException& error) {
        PrintFailure(error);
        co_return false;
    }
}

bool IsPinned(const QString& pageId)
{
    // Skips CheckedId, so a blank id does not throw here but is looked up as an empty one.
    return Platform::PageLaunchers::Exists(pageId.trimmed());
}

} // namespace Orvinel::SolvaneApp::Imaging::PinnedPages
