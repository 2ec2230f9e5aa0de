#include "platform/desktop/AppliedPictures.h"

#include "platform/base/Text.h"
#include "platform/desktop/DesktopEnvironment.h"
#include "platform/graphics/Codecs.h"
#include "platform/graphics/JpegXr.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/XdgFolders.h"
#include "platform/system/TextCatalogue.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QUuid>
#include <QtEndian>

namespace Orvinel::SolvaneApp::Platform {
namespace {

/// Looks for the end mark behind the start of the pixels, since a thumbnail among the headers has one of its own.
bool IsWholeJpeg(const QByteArray& bytes)
{
    for (qsizetype at = 2; at + 4 <= bytes.size() && bytes[at] == '\xFF';) {
        // The end mark is nearly always the last two bytes.
        if (bytes[at + 1] == '\xDA')
            return bytes.lastIndexOf("\xFF\xD9") >= at;
        at += bytes[at + 1] == '\xFF' ? 1 : 2 + qFromBigEndian<quint16>(bytes.data() + at + 2);
    }
    return false;
}

/// The extension that fits the content, or none for what is broken or of another format.
QString ExtensionIfUsable(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xD8") && IsWholeJpeg(bytes))
        return ".jpg";
    if (bytes.startsWith("\x89PNG") && bytes.lastIndexOf("IEND\xAE\x42\x60\x82") >= 0)
        return ".png";
    return {};
}

/// Empty when the bytes are no picture. A broken JPEG stays out, since Qt would fill it up with grey. No desktop draws
/// JPEG XR, so it becomes JPEG, or PNG where it has alpha; a damaged one stays out like a broken JPEG.
QByteArray ConvertForDesktops(const QByteArray& bytes)
{
    if (JpegXr::IsJpegXr(bytes)) {
        try {
            const QImage picture = DecodeImage(bytes, {1, 1});
            return EncodeImage(picture, picture.hasAlphaChannel() ? ImageCodec::Png : ImageCodec::Jpeg, 95);
        } catch (const std::exception&) {
            return {};
        }
    }
    QBuffer converted;
    if (bytes.startsWith("\xFF\xD8") || !QImage::fromData(bytes).save(&converted, "PNG"))
        return {};
    return converted.data();
}

} // namespace

AppliedPictures::AppliedPictures(const QString& linkName)
    : m_link(XdgFolders::Applied().FileNamed(linkName))
{
}

File AppliedPictures::Add(const File& picture) const
{
    QByteArray bytes = picture.Exists() ? picture.ReadAll() : QByteArray();
    QString extension = ExtensionIfUsable(bytes);
    const bool isUsable = !extension.isEmpty();
    if (!isUsable) {
        bytes = ConvertForDesktops(bytes);
        extension = ExtensionIfUsable(bytes);
    }
    if (extension.isEmpty())
        throw DesktopException(Format(TextCatalogue::Find("Desktop/NotAPicture"), picture.Path()));

    const File copy(m_link.Path() + '-' + QUuid::createUuid().toString(QUuid::Id128) + extension);
    if (isUsable)
        LinkAtomically(picture, copy);
    else
        WriteAtomically(copy, bytes);
    return copy;
}

void AppliedPictures::MakeCurrent(const File& copy) const
{
    ReplaceLink(m_link, copy.Name());
}

void AppliedPictures::RemoveOthers(const File& copy) const
{
    const QString currentName = QFileInfo(QFile::symLinkTarget(m_link.Path())).fileName();
    for (const File& file : m_link.Parent().Files()) {
        if (file.Name().startsWith(m_link.Name() + '-') && file != copy && file.Name() != currentName)
            QFile::remove(file.Path());
    }
    RemoveAbandonedDrafts(m_link.Parent());
}

void ReplaceLink(const FileSystemEntry& link, const QString& target)
{
    const File draft = link.Parent().FileNamed('.' + link.Name() + ".new");
    QFile::remove(draft.Path());
    if (symlink(QFile::encodeName(target), QFile::encodeName(draft.Path())) != 0)
        throw FileSystemException("write", link.Path(), errno);
    MoveFile(draft, File(link.Path()), IfExists::Replace);
}

} // namespace Orvinel::SolvaneApp::Platform
