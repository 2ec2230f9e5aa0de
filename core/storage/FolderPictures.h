#pragma once

#include "core/storage/AlbumFile.h"
#include "core/storage/NaturalOrder.h"

#include <QStringList>

#include <optional>

namespace Orvinel::SolvaneApp::Core {

struct PictureFilter {
    /// With their dots, in any case.
    QStringList Extensions;
    bool SkipsIncompleteFiles = false;
};

/// The pictures that lie directly in one folder; none when it cannot be read. Pictures are identified by their
/// `PlaceId`. The names are never sorted: one pass finds the next, which matters in a folder of 50,000.
class FolderPictures {
public:
    FolderPictures(Folder folder, const PictureFilter& filter);

    std::optional<AlbumFile> First() const;
    /// The one that follows the picture in natural order, or follows where it was if it has gone.
    std::optional<AlbumFile> After(const QString& pictureId) const;

    /// Any but that picture.
    std::optional<AlbumFile> RandomExcept(const QString& pictureId) const;
    std::optional<AlbumFile> Find(const QString& pictureId) const;

private:
    bool IsEligible(const QString& name) const;
    /// The name of the picture if it belongs to this folder, else an empty one.
    QString OwnName(const QString& pictureId) const;
    /// The name under which the picture is here: its own, or that of a namesake in any case.
    QString PresentName(const QString& pictureId) const;
    std::optional<AlbumFile> FirstAfter(const QString& name) const;

    Folder m_folder;
    bool m_skipsIncompleteFiles;
    QStringList m_names;
    NaturalOrder m_comparer;
};

} // namespace Orvinel::SolvaneApp::Core
