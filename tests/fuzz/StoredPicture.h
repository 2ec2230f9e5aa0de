#pragma once

#include "data/pictures/Picture.h"
#include "imaging/pictures/PictureLoader.h"
#include "platform/settings/SettingValue.h"
#include "platform/storage/FileSystemEntry.h"
#include "tests/fuzz/FuzzerHome.h"

namespace Orvinel::SolvaneApp::Fuzzing {

/// Reads what the cache, the viewer and the notifications read of a picture, stores it as settings.db would and
/// rebuilds it. The files that it names lie in the cache folder, and the rebuilt picture names the same.
inline void CheckStoredAlike(const Data::Picture& picture)
{
    // The fitted renderings' names are these with a marker; reading them would ask the settings.
    const QStringList names{picture.FileName(), picture.PreviewFileName(), picture.NotificationPreviewFileName()};
    for (const QString& name : names)
        Require(name.isEmpty() || Platform::IsPlainName(name), "A picture's files lie in its cache folder.");
    picture.PictureUrl();
    picture.FormattedDescription();
    picture.FormattedResolution();
    picture.IsExpired();

    const Platform::SettingValue stored(picture.Save());
    const auto record =
        Platform::SettingValue::Decode(stored.TypeName(), stored.Encode()).As<Platform::SettingRecord>();
    const auto rebuilt = Imaging::PictureLoader::LoadPicture(record);
    Require(rebuilt->FileName() == picture.FileName(), "A stored picture names its file as before.");
    // As it is requested: QUrl keeps a "#" within a fragment apart from the "%23" that it is stored as.
    Require(rebuilt->PictureUrl().toString(QUrl::FullyEncoded) == picture.PictureUrl().toString(QUrl::FullyEncoded),
            "A stored picture has its address as before.");
    Require(rebuilt->CreateDate() == picture.CreateDate(), "A stored picture keeps its date.");
}

} // namespace Orvinel::SolvaneApp::Fuzzing
