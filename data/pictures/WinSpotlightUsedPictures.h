#pragma once

#include "platform/base/Async.h"

#include <QStringList>

namespace Orvinel::SolvaneApp::Data {

/// Remembers which Windows Spotlight pictures were already used, in a file that all processes share. An object reads
/// the file once, and every operation waits for that. A failure of the file is reported, never thrown.
class WinSpotlightUsedPictures : public std::enable_shared_from_this<WinSpotlightUsedPictures> {
public:
    /// The file's name in the source's cache folder.
    static constexpr char FileName[] = "Settings.dat";

    /// Starts reading, and returns at once.
    static std::shared_ptr<WinSpotlightUsedPictures> Create();

    QCoro::Task<qint64> CountAsync();
    /// Whether the file could be opened; known once an operation has completed. Without it nothing is added.
    bool HasFile() const { return m_hasFile; }
    /// Whether any of them is known.
    QCoro::Task<bool> IsPicturesAlreadyUsedAsync(QStringList ids);
    QCoro::Task<> AddUsedPicturesAsync(QStringList ids);
    QCoro::Task<> ResetAlreadyUsedPicturesAsync();

private:
    WinSpotlightUsedPictures() = default;

    QCoro::Task<> LoadAsync();

    QStringList m_ids;
    bool m_hasFile = false;
    Completion<> m_loaded;
};

} // namespace Orvinel::SolvaneApp::Data
