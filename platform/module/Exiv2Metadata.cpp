/*
 * Reads and writes a picture's descriptive texts through Exiv2. A table ties each property name to
 * the tags that hold it; reading takes the first tag with a text, and writing fills every tag in
 * `Own`, so that a stale copy in one of them cannot win a later read. Both public methods hold one
 * shared lock for as long as they use the library. Reading treats Exiv2's errors as missing
 * metadata, while writing turns them into `FormatError`.
 */
#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"
#include "platform/module/ModuleLibraries.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <exiv2/exiv2.hpp>

#include <map>
#include <mutex>

namespace Orvinel::SolvaneApp::Platform {
namespace {

struct Tags {
    /// Written and read, the most trusted first.
    std::vector<std::string> Own;
    /// Where other programs keep the same thing. Only read.
    std::vector<std::string> Others;
};

// `WriteTag` has no IPTC branch, so `Own` may hold only XMP and Exif tags; IPTC ones belong in
// `Others`.
const Tags& TagsOf(const QString& property)
{
    static const std::map<QString, Tags> table{
        {"System.ApplicationName", {{"Xmp.xmp.CreatorTool", "Exif.Image.Software"}}},
        {"System.Title",
         {{"Xmp.dc.title", "Exif.Image.XPTitle", "Exif.Image.ImageDescription"},
          {"Xmp.dc.description", "Iptc.Application2.Caption"}}},
        {"System.Subject", {{"Exif.Image.XPSubject"}}},
        {"System.Copyright", {{"Xmp.dc.rights", "Exif.Image.Copyright"}, {"Iptc.Application2.Copyright"}}},
        {"System.Author", {{"Xmp.dc.creator", "Exif.Image.XPAuthor", "Exif.Image.Artist"}}},
        {"System.Comment", {{"Exif.Image.XPComment"}}},
        {"System.DateAcquired", {{"Xmp.MicrosoftPhoto.DateAcquired"}}},
    };
    const auto entry = table.find(property);
    if (entry == table.end())
        throw Unsupported(Format("Pictures have no property {0}.", property));
    return entry->second;
}

/// Exiv2's XMP parser is not safe on two threads at once.
std::unique_lock<std::mutex> EnterLibrary()
{
    // Not recursive: a method that holds the lock must not call the other one. The caller keeps
    // the returned lock in a variable, since a discarded one would unlock at once.
    static std::mutex mutex;
    std::unique_lock lock(mutex);
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    return lock;
}

/// These Exif tags hold UTF-16 with a closing NUL, as plain bytes.
bool IsWide(const std::string& tag)
{
    return tag.starts_with("Exif.Image.XP");
}

/// Exif and IPTC texts name no encoding: today's are UTF-8, older ones Latin-1.
QString DecodeNarrow(const std::string& bytes)
{
    // Built from `c_str`, the view ends at the first NUL. The bytes 43 61 66 E9 are not valid
    // UTF-8, so they become "Café" by way of Latin-1.
    const QByteArrayView view(bytes.c_str());
    return view.isValidUtf8() ? QString::fromUtf8(view) : QString::fromLatin1(view);
}

QString ReadTag(Exiv2::Image& image, const std::string& tag)
{
    if (tag.starts_with("Xmp.")) {
        const auto datum = image.xmpData().findKey(Exiv2::XmpKey(tag));
        // A list such as `Xmp.dc.creator` gives its first item only, and one without items counts
        // as missing.
        const bool isPresent = datum != image.xmpData().end() && datum->count() > 0;
        return isPresent ? QString::fromStdString(datum->toString(0)) : QString();
    }
    if (tag.starts_with("Iptc.")) {
        const auto datum = image.iptcData().findKey(Exiv2::IptcKey(tag));
        return datum == image.iptcData().end() ? QString() : DecodeNarrow(datum->toString());
    }

    const auto datum = image.exifData().findKey(Exiv2::ExifKey(tag));
    if (datum == image.exifData().end())
        return {};
    if (!IsWide(tag))
        return DecodeNarrow(datum->toString());
    QByteArray bytes(datum->size(), '\0');
    datum->copy(reinterpret_cast<Exiv2::byte*>(bytes.data()), Exiv2::littleEndian);
    // The bytes 48 00 69 00 00 00 read as "Hi": the text ends at the first NUL, and what follows
    // is dropped.
    return QString(QStringDecoder(QStringDecoder::Utf16LE)(bytes)).section(QChar::Null, 0, 0);
}

void WriteTag(Exiv2::Image& image, const std::string& tag, const QString& text)
{
    if (tag.starts_with("Xmp.")) {
        // Made anew, because assigning to a list would append; and with its language, so that a text cannot name one.
        const Exiv2::TypeId type = Exiv2::XmpProperties::propertyType(Exiv2::XmpKey(tag));
        const auto value = Exiv2::Value::create(type);
        // A title of "lang=de Foo" is thus stored under x-default as it stands, prefix included.
        value->read((type == Exiv2::langAlt ? "lang=x-default " : "") + text.toStdString());
        image.xmpData()[tag].setValue(value.get());
    } else if (IsWide(tag)) {
        const QByteArray bytes = QStringEncoder(QStringEncoder::Utf16LE)(QString(text + QChar::Null));
        image.exifData()[tag] = Exiv2::DataValue(reinterpret_cast<const Exiv2::byte*>(bytes.data()), bytes.size(),
                                                 Exiv2::littleEndian, Exiv2::unsignedByte);
    } else {
        // Stored as UTF-8, which `DecodeNarrow` tries first.
        image.exifData()[tag] = text.toStdString();
    }
}

QString ReadProperty(Exiv2::Image& image, const Tags& tags)
{
    for (const auto* group : {&tags.Own, &tags.Others}) {
        for (const std::string& tag : *group) {
            if (const QString text = ReadTag(image, tag).trimmed(); !text.isEmpty())
                return text;
        }
    }
    return {};
}

} // namespace

Properties ModuleLibraries::ReadPictureMetadata(const File& file, const QStringList& names) const
{
    // Checked first, because the catch below swallows Exiv2's own failure to open the file.
    if (QFile readable(file.Path()); !readable.open(QIODevice::ReadOnly))
        throw FileSystemException("read", file.Path(), errno);

    const auto lock = EnterLibrary();
    Properties properties;
    try {
        const auto image = Exiv2::ImageFactory::open(QFile::encodeName(file.Path()).toStdString(), false);
        image->readMetadata();
        for (const QString& name : names) {
            // An unknown name throws `Unsupported`, which the catch lets through; after an Exiv2
            // error, the properties found so far are still returned.
            if (const QString text = ReadProperty(*image, TagsOf(name)); !text.isEmpty())
                properties.Set(name, text);
        }
    } catch (const Exiv2::Error&) {
        // An unknown format or garbled metadata says nothing about the picture itself.
    }
    return properties;
}

QByteArray ModuleLibraries::WithPictureMetadata(const QByteArray& picture, const PictureMetadata& metadata) const
{
    const auto lock = EnterLibrary();
    try {
        const auto image =
            Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(picture.data()), picture.size());
        if (image->checkMode(Exiv2::mdExif) != Exiv2::amReadWrite)
            throw Unsupported("The picture's format holds no metadata.");
        // Without this, `writeMetadata` would drop the metadata that the picture already has.
        image->readMetadata();
        for (const auto& [name, value] : metadata) {
            for (const std::string& tag : TagsOf(name).Own)
                WriteTag(*image, tag, value.ToString());
        }
        image->writeMetadata();

        Exiv2::BasicIo& written = image->io();
        // The mapped bytes belong to `image`, so they are copied into the result before it goes.
        return {reinterpret_cast<const char*>(written.mmap()), static_cast<qsizetype>(written.size())};
    } catch (const Exiv2::Error& error) {
        throw FormatError(MessageOf(error), std::current_exception());
    }
}

} // namespace Orvinel::SolvaneApp::Platform
