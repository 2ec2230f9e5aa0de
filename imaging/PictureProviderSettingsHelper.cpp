/*
 * Answers questions about the daily sources from their settings, and turns a Bing quality key into
 * a concrete format. The lookups by type pass through SettingsOf, which lets in only Bing and
 * Windows Spotlight, so an unfit type throws before any settings are read. The Bing questions are
 * worked out with BingPictureProvider's list of formats and regions.
 */
#include "imaging/PictureProviderSettingsHelper.h"

#include "core/Extensions.h"
#include "core/telemetry/ReportedTexts.h"
#include "data/settings/Settings.h"
#include "imaging/providers/BingPictureProvider.h"
#include "platform/base/Text.h"

namespace Orvinel::SolvaneApp::Imaging::PictureProviderSettingsHelper {

using namespace Data;

namespace {

DailySourceSettings& SettingsOf(PictureType pictureType)
{
    if (pictureType != PictureType::Bing && pictureType != PictureType::WindowsSpotlight)
        throw InvalidArgument("pictureType");
    return Settings::For(pictureType);
}

} // namespace

QString GetSourcePageId(PictureType pictureType)
{
    const bool isBing = SettingsOf(pictureType).PictureType() == PictureType::Bing;
    return Core::Extensions::ToPageId(isBing ? Core::PageKey::BingImage : Core::PageKey::WinSpotlightImage);
}

std::shared_ptr<Picture> CurrentImage(PictureType pictureType)
{
    return SettingsOf(pictureType).CurrentImage();
}

QCoro::Task<std::optional<Platform::Folder>> GetAutoSaveImagesDirectoryAsync(PictureType pictureType)
{
    co_return co_await SettingsOf(pictureType).InitializeAutoSaveDirectoryIfEmptyAsync(false);
}

QCoro::Task<std::optional<Platform::Folder>> FindAutoSaveImagesDirectoryAsync(PictureType pictureType)
{
    co_return co_await SettingsOf(pictureType).FindAutoSaveDirectoryAsync();
}

bool IsNewPictureAnnounced(const Picture& picture)
{
    if (picture.PictureType() == PictureType::Local)
        throw InvalidArgument("picture", Format(Core::ReportedTexts::UnknownPictureType, picture.PictureType()));
    const DailySourceSettings& settings = Settings::For(picture.PictureType());
    const auto current = settings.CurrentImage();
    // Pictures are compared by file name, not by object, so another instance of the same picture
    // matches. A source without a current picture gives false even when its alert is on.
    return current && current->FileName() == picture.FileName() && settings.IsNewPictureAnnounced();
}

PictureFormat GetBingFormatFromKey(const QString& key, std::optional<QSize> displaySize)
{
    const QSize size = displaySize ? *displaySize : Settings::GeneralSettings().DisplaySize();
    // The result keeps "auto" as its key and takes only its size from the display, whereas "best"
    // comes back as the key of the format found.
    if (key == "auto")
        return {key, BingPictureProvider::GetOptimalSize(size)};

    // The two "best" keys accept any format of the display's orientation, the second only without
    // a watermark. A plain key must match exactly, whatever the orientation.
    const auto isMeant = [&](const PictureFormat& format) {
        if (key == "best" || (key == "best_nowatermark" && !BingPictureProvider::HasWatermark(format)))
            return PictureProviderBase::HaveSameOrientation(format.Size, size);
        return format.Key == key;
    };
    const auto formats = BingPictureProvider::Formats();
    // Searches from the back, so the last match wins, and that is the largest only while Formats()
    // runs from small to large. Given landscape A, landscape B and portrait C in that order,
    // "best" on a landscape display gives B.
    const auto largest = std::find_if(formats.rbegin(), formats.rend(), isMeant);
    if (largest == formats.rend())
        throw InvalidState(Format("'{0}' is no picture quality.", key));
    return *largest;
}

BingRegionalSource GetAutoRegionalBingMarket()
{
    return BingPictureProvider::GetRegionalSource(BingPictureProvider::RegionalLocaleName(BingRegionalSource::Auto));
}

} // namespace Orvinel::SolvaneApp::Imaging::PictureProviderSettingsHelper
