/*
 * Keeps a list of used picture ids in memory and in one text file, with the ids separated by
 * semicolons. Creation starts a detached load, and the operations wait for its completion before
 * they touch the list. File work goes through one helper that takes a lock shared between
 * processes and runs on the pool. Additions and resets change the memory first and the file
 * second.
 */
#include "data/pictures/WinSpotlightUsedPictures.h"

#include "core/telemetry/Telemetry.h"
#include "core/threading/NamedLock.h"
#include "data/settings/GeneralSettings.h"
#include "platform/base/Text.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/XdgFolders.h"

namespace Orvinel::SolvaneApp::Data {

using namespace Core;
using namespace Platform;

namespace {

constexpr std::chrono::seconds LockTimeout(20);

Folder Folder()
{
    return XdgFolders::Local().FolderNamed(GeneralSettings::WinSpotlightPicturesRootDirectoryPath());
}

/// Does the work on the pool, while other processes keep away from the file.
QCoro::Task<> WithFileAsync(std::function<void(const File&)> work)
{
    // A process that hangs with the lock must not stop the others, so the work is done without it too.
    NamedLock lock("winspotlight-settings");
    co_await lock.AcquireAsync(LockTimeout);
    // The lambda borrows `work` from this coroutine's frame, which lasts because the call is
    // awaited.
    co_await RunOnPool([&] { work(Folder().Create().FileNamed(WinSpotlightUsedPictures::FileName)); });
}

// Additions are written as ";id", so ";a;b" loses its first semicolon and gives a and b. Blank
// content returns early, since splitting an empty text would give one empty id instead of none.
QStringList Parse(const QByteArray& content)
{
    QString text = QString::fromUtf8(content);
    if (IsBlank(text))
        return {};
    if (text.startsWith(';'))
        text.remove(0, 1);
    if (text.endsWith(';'))
        text.chop(1);
    return text.split(';');
}

void ReportFailureToOpen(const std::exception& error)
{
    const auto* failure = dynamic_cast<const FileSystemException*>(&error);
    if (!failure || !failure->IsNotFound())
        return Telemetry::TrackException(error, ExceptionCode::WSDC003);
    // For something not found, the message tells a missing file, which it names, from a missing
    // folder.
    Telemetry::TrackException(error,
                              failure->Message().contains(WinSpotlightUsedPictures::FileName) ? ExceptionCode::WSDC002
                                                                                              : ExceptionCode::WSDC001);
}

} // namespace

std::shared_ptr<WinSpotlightUsedPictures> WinSpotlightUsedPictures::Create()
{
    // The constructor is private, out of reach of std::make_shared. A shared_ptr must own the
    // object before `LoadAsync` calls shared_from_this.
    std::shared_ptr<WinSpotlightUsedPictures> store(new WinSpotlightUsedPictures);
    RunDetached(store->LoadAsync());
    return store;
}

QCoro::Task<> WinSpotlightUsedPictures::LoadAsync()
{
    const auto self = shared_from_this();
    // Completes on failure too, or every waiting operation would hang. Declared after `self`, it
    // runs while the object is still held.
    const auto finish = qScopeGuard([this] { m_loaded.Complete(); });
    try {
        QByteArray content;
        co_await WithFileAsync([&](const File& file) {
            if (!file.Exists())
                WriteAtomically(file, {});
            // Nobody looks before the load is complete.
            m_hasFile = true;
            content = file.ReadAll();
        });
        m_ids = Parse(content);
    } catch (const std::exception& error) {
        ReportFailureToOpen(error);
    }
}

QCoro::Task<qint64> WinSpotlightUsedPictures::CountAsync()
{
    const auto self = shared_from_this();
    co_await m_loaded.WaitAsync();
    co_return m_ids.size();
}

QCoro::Task<bool> WinSpotlightUsedPictures::IsPicturesAlreadyUsedAsync(QStringList ids)
{
    const auto self = shared_from_this();
    co_await m_loaded.WaitAsync();
    co_return std::ranges::any_of(ids, [this](const QString& id) { return m_ids.contains(id); });
}

QCoro::Task<> WinSpotlightUsedPictures::AddUsedPicturesAsync(QStringList ids)
{
    const auto self = shared_from_this();
    co_await m_loaded.WaitAsync();
    if (!m_hasFile)
        co_return;

    QByteArray added;
    for (const QString& id : ids) {
        // Ids join the list inside the loop, so a repeat in the same call is dropped too: with b
        // known, a, b, a adds just ";a".
        if (!id.isEmpty() && !m_ids.contains(id)) {
            m_ids << id;
            added += ';' + id.toUtf8();
        }
    }
    if (added.isEmpty())
        co_return;

    try {
        // Reads the file again, for what other processes have added since the load.
        co_await WithFileAsync(
            [&](const File& file) { WriteAtomically(file, file.Exists() ? file.ReadAll() + added : added); });
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::WSDC004);
    }
}

QCoro::Task<> WinSpotlightUsedPictures::ResetAlreadyUsedPicturesAsync()
{
    const auto self = shared_from_this();
    co_await m_loaded.WaitAsync();

    m_ids.clear();
    try {
        co_await WithFileAsync([](const File& file) { WriteAtomically(file, {}); });
        // After a failed load, a reset that succeeds makes additions possible again.
        m_hasFile = true;
    } catch (const std::exception& error) {
        ReportFailureToOpen(error);
    }
}

} // namespace Orvinel::SolvaneApp::Data
