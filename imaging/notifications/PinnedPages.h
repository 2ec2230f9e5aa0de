#pragma once

#include <QCoroTask>
#include <QString>

/// The pinning of pages. No desktop here draws live tiles, so a pinned page is a launcher and shows no picture.
namespace Orvinel::SolvaneApp::Imaging::PinnedPages {

/// Whether the page was pinned, or removed. A blank id throws `InvalidArgument`; a launcher that cannot be written or
/// removed gives false, with the reason on standard error.
QCoro::Task<bool> PinAsync(QString pageId, QString displayName);
QCoro::Task<bool> UnpinAsync(QString pageId);

/// Ignores white space around the id.
bool IsPinned(const QString& pageId);

} // namespace Orvinel::SolvaneApp::Imaging::PinnedPages
