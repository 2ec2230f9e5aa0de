#include "imaging/notifications/TileHelper.h"

#include "core/Device.h"
#include "core/notifications/TileUpdaterService.h"
#include "data/settings/Settings.h"
#include "imaging/PictureProviderSettingsHelper.h"
#include "imaging/notifications/PayloadText.h"
#include "platform/base/Async.h"
#include "platform/base/Text.h"
#include "platform/tiles/SecondaryTiles.h"

namespace Orvinel::SolvaneApp::Imaging::TileHelper {

using namespace Core;
using namespace Data;

namespace {

const char TilePattern[] = "<tile><visual branding='nameAndLogo'>{0}</visual></tile>";
const char TextAndImageBinding[] = "<binding template='{0}'><image src='{1}' alt='ms-resource:{2}' placement='peek'/>"
                                   "<text hint-wrap='true'>{3}</text></binding>";
const char ImageBinding[] =
    "<binding template='{0}'><image src='{1}' alt='ms-resource:{2}' placement='background'/></binding>";

QString Payload(const char* bindingPattern, const IPicture& picture)
{
    const auto binding = [&](const char* size, const QUrl& image) {
        return Format(bindingPattern, size, PayloadText(image), picture.AltIdentifierName(),
                      PayloadText(picture.Description()));
    };
    return Format(TilePattern,
                  binding("TileMedium", picture.TileSquarePreviewUri())
                      + binding("TileWide", picture.TileWidePreviewUri())
                      + binding("TileLarge", picture.TileSquarePreviewUri()));
}

void Update(const char* bindingPattern, const QString& tileId, const std::shared_ptr<IPicture>& picture,
            const QString& tag)
{
    if (Device::Is21H1OrHigher() || !picture)
        return;
    if (const auto updater = TileUpdaterService::Create(tileId)) {
        updater->EnableNotificationQueue(true);
        updater->Update({Payload(bindingPattern, *picture), picture->ExpireDate(), tag});
    }
}

QString CheckedId(const QString& tileId)
{
    if (IsBlank(tileId))
        throw ArgumentException("tileId");
    return tileId.trimmed();
}

} // namespace

void ForceUpdateAppTiles()
{
    using PictureProviderSettingsHelper::GetAppSecondaryTileKey;
    using enum PictureType;
    if (Device::Is21H1OrHigher())
        return;

    for (const QString& tileId : {QString(), GetAppSecondaryTileKey(Bing), GetAppSecondaryTileKey(WindowsSpotlight)}) {
        if (const auto updater = TileUpdaterService::Create(tileId))
            updater->Clear();
    }
    for (const PictureType source : {Bing, WindowsSpotlight}) {
        if (!Settings::For(source).IsAppTileUseDailyImage())
            continue;
        const auto picture = Settings::For(source).CurrentImage();
        const QString key = GetAppSecondaryTileKey(source);
        for (const QString& tileId : {QString(), key})
            Update(source == Bing ? TextAndImageBinding : ImageBinding, tileId, picture, key);
    }
}

void UpdateAppTileWithTextAndImage(const QString& tileId, const std::shared_ptr<IPicture>& picture, const QString& tag)
{
    Update(TextAndImageBinding, tileId, picture, tag);
}

void UpdateAppTileWithImage(const QString& tileId, const std::shared_ptr<IPicture>& picture, const QString& tag)
{
    Update(ImageBinding, tileId, picture, tag);
}

QCoro::Task<bool> PinSecondaryTileAsync(QString tileId, QString displayName)
{
    try {
        Platform::SecondaryTiles::Pin(CheckedId(tileId), displayName);
        co_return true;
    } catch (const FileSystemException& error) {
        PrintFailure(error);
        co_return false;
    }
}

QCoro::Task<bool> UnpinSecondaryTileAsync(QString tileId)
{
    try {
        co_return Platform::SecondaryTiles::Unpin(CheckedId(tileId));
    } catch (const FileSystemException& error) {
        PrintFailure(error);
        co_return false;
    }
}

} // namespace Orvinel::SolvaneApp::Imaging::TileHelper
