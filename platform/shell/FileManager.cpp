/*
 * Asks the file manager service on D-Bus to show an item, and falls back to xdg-open on its
 * folder.
 */
#include "platform/shell/FileManager.h"

#include "platform/system/BusReply.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QProcess>

namespace Orvinel::SolvaneApp::Platform {
namespace {

QCoro::Task<bool> ShowAsync(QString method, QUrl item, Folder folder)
{
    if (!folder.Exists())
        co_return false;

    const QString service = "org.freedesktop.FileManager1";
    auto request = QDBusMessage::createMethodCall(service, "/org/freedesktop/FileManager1", service, method);
    request << QStringList{item.toString(QUrl::FullyEncoded)} << QString();
    const QDBusPendingCall call = QDBusConnection::sessionBus().asyncCall(request);
    const QDBusMessage reply = co_await ReplyAsync(call);
    // An error reply, as when no such service exists, leads to the fallback, which opens the
    // folder without selecting anything.
    co_return reply.type() == QDBusMessage::ReplyMessage || QProcess::startDetached("xdg-open", {folder.Path()});
}

} // namespace

QCoro::Task<bool> FileManager::ShowFolderAsync(Folder folder)
{
    return ShowAsync("ShowFolders", folder.Url(), folder);
}

QCoro::Task<bool> FileManager::ShowFileAsync(File file)
{
    // The parent is what must exist and what the fallback opens, as xdg-open on the file would
    // open the file itself.
    return ShowAsync("ShowItems", file.Url(), file.Parent());
}

} // namespace Orvinel::SolvaneApp::Platform
