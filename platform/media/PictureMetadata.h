#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/settings/SettingValue.h"
#include "platform/storage/File.h"

#include <QByteArray>
#include <QStringList>

namespace Orvinel::SolvaneApp::Platform {

/// Texts under "System.ApplicationName", "System.Title", "System.Subject", "System.Copyright", "System.Author" and
/// "System.Comment", and a date under "System.DateAcquired".
using PictureMetadata = OrderedMap<QString, SettingValue>;

/// Those of the named properties that the picture has, from its XMP, Exif or IPTC data. A format without such data has
/// none. Throws when the file cannot be read.
Properties ReadPictureMetadata(const File& file, const QStringList& names);

/// The same picture with the properties added; its pixels are not compressed again. Throws `Unsupported` for
/// an unknown property or a format that holds none, and `FormatError` for what is not a picture.
QByteArray WithPictureMetadata(const QByteArray& picture, const PictureMetadata& metadata);

} // namespace Orvinel::SolvaneApp::Platform
