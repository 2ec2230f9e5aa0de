#include "core/storage/FolderPictures.h"

#include "core/storage/RandomDraw.h"
#include "platform/base/Text.h"

namespace Orvinel::SolvaneApp::Core {
namespace {

QString LastPart(const QString& pictureId)
{
    return pictureId.section('\\', -1);
}

} // namespace

FolderPictures::FolderPictures(Folder folder, const PictureFilter& filter)
    : m_folder(std::move(folder))
    , m_skipsIncompleteFiles(filter.SkipsIncompleteFiles)
{
    try {
        m_names = m_folder.List().FileNames;
    } catch (const FileSystemException&) {
        return;
    }
    m_names.removeIf([&](const QString& name) {
        const qsizetype dot = name.lastIndexOf('.');
        return dot < 0 || !filter.Extensions.contains(QStringView(name).sliced(dot), Qt::CaseInsensitive);
    });
}

bool FolderPictures::IsEligible(const QString& name) const
{
    return !m_skipsIncompleteFiles || !AlbumFile(m_folder.FileNamed(name)).IsLocallyIncomplete();
}

QString FolderPictures::OwnName(const QString& pictureId) const
{
    const QString name = pictureId.section('\\', 1);
    return Platform::IsPlainName(name) && m_folder.FileNamed(name).PlaceId() == pictureId ? name : QString();
}

QString FolderPictures::PresentName(const QString& pictureId) const
{
    if (const QString name = OwnName(pictureId); m_names.contains(name))
        return name;

    const QString wanted = LastPart(pictureId);
    QString last;
    for (const QString& name : m_names) {
        if (EqualsIgnoringCase(name, wanted) && m_comparer.Compare(name, last) > 0)
            last = name;
    }
    return last;
}

std::optional<AlbumFile> FolderPictures::First() const
{
    return FirstAfter({});
}

std::optional<AlbumFile> FolderPictures::FirstAfter(const QString& name) const
{
    const QString* first = nullptr;
    for (const QString& candidate : m_names) {
        const bool isEarlier = !first || m_comparer.Compare(candidate, *first) < 0;
        if (isEarlier && m_comparer.Compare(candidate, name) > 0 && IsEligible(candidate))
            first = &candidate;
    }
    return first ? std::optional(AlbumFile(m_folder.FileNamed(*first), m_folder)) : std::nullopt;
}

std::optional<AlbumFile> FolderPictures::After(const QString& pictureId) const
{
    if (m_names.isEmpty())
        return std::nullopt;
    if (const QString name = PresentName(pictureId); !name.isEmpty())
        return FirstAfter(name);

    const QString gone = LastPart(pictureId);
    const QString& last = *std::ranges::max_element(
        m_names, [&](const QString& left, const QString& right) { return m_comparer.Compare(left, right) < 0; });
    QCollator byLetters = UserCollator();
    byLetters.setCaseSensitivity(Qt::CaseInsensitive);
    if (byLetters.compare(gone, last) >= 0)
        return std::nullopt;
    return m_comparer.Compare(last, gone) > 0 ? FirstAfter(gone) : First();
}

std::optional<AlbumFile> FolderPictures::RandomExcept(const QString& pictureId) const
{
    QStringList names = m_names;
    names.removeOne(OwnName(pictureId));
    while (!names.isEmpty()) {
        const QString name = names.takeAt(RandomDraw::Uniform(0, static_cast<int>(names.size())));
        if (IsEligible(name))
            return AlbumFile(m_folder.FileNamed(name));
    }
    return std::nullopt;
}

std::optional<AlbumFile> FolderPictures::Find(const QString& pictureId) const
{
    const QString name = OwnName(pictureId);
    return m_names.contains(name) && IsEligible(name) ? std::optional(AlbumFile(m_folder.FileNamed(name)))
                                                      : std::nullopt;
}

} // namespace Orvinel::SolvaneApp::Core
