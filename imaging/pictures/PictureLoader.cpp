/*
 * Turns a picture type or a stored record into an object of the matching class, and builds two
 * chores on top of that. Rebuilding reads the type from the record first and then hands the whole
 * record to that class's constructor, which may throw. The clean-up uses this as its test: a
 * record that cannot be rebuilt is removed from the settings. Saving the daily picture starts from
 * the source's current image and turns exceptions into a reported false.
 */
#include "imaging/pictures/PictureLoader.h"

#include "core/telemetry/Telemetry.h"
#include "data/pictures/PictureRecordKeys.h"
#include "data/settings/Settings.h"
#include "imaging/PictureProviderSettingsHelper.h"
#include "imaging/pictures/BingPicture.h"
#include "imaging/pictures/LocalPicture.h"
#include "imaging/pictures/TargetPictures.h"
#include "imaging/pictures/WinSpotlightPicture.h"
#include "imaging/providers/BingPictureProvider.h"
#include "imaging/providers/LocalPictureProvider.h"
#include "imaging/providers/WinSpotlightPictureProvider.h"
#include "platform/base/Text.h"

namespace Orvinel::SolvaneApp::Imaging::PictureLoader {

using namespace Core;
using namespace Data;
using namespace Platform;

namespace {

// The number is cast without a check against the known types. An unknown one therefore passes
// through here, and `LoadPicture` throws for it after its switch.
PictureType TypeOf(const SettingRecord& data)
{
    if (!data.Contains(PictureRecordKeys::Type))
        throw InvalidArgument("data", "The record does not name its picture's type.");
    return static_cast<PictureType>(data.Get(PictureRecordKeys::Type).As<int32_t>());
}

// An absent record counts as readable, since there is nothing to remove. The rebuilt picture is
// dropped at once; what matters is whether building it throws.
bool IsUnreadable(const std::optional<SettingRecord>& record)
{
    try {
        if (record)
            LoadPicture(*record);
        return false;
    } catch (const Exception& error) {
        PrintError(Format("A stored picture is unreadable and will be replaced: {0}", error.Message()));
        return true;
    }
}

} // namespace

std::shared_ptr<PictureProvider> GetProvider(PictureType pictureType, std::optional<PersonalizationTarget> target)
{
    switch (pictureType) {
    case PictureType::Bing:
        return std::make_shared<BingPictureProvider>();
    case PictureType::WindowsSpotlight:
        return std::make_shared<WinSpotlightPictureProvider>();
    case PictureType::Local:
        // An album belongs to one target, while the other two providers ignore the argument.
        if (!target)
            throw Unsupported("The provider of local pictures needs a target.");
        return std::make_shared<LocalPictureProvider>(*target);
    }
    throw InvalidArgument("pictureType");
}

std::shared_ptr<Picture> CreateLocalPicture(const File& file, QSize displaySize, PersonalizationTarget target)
{
    if (displaySize.isNull())
        throw InvalidArgument("displaySize");
    return std::make_shared<LocalPicture>(file, displaySize, target);
}

std::shared_ptr<Picture> LoadPicture(const SettingRecord& data)
{
    switch (TypeOf(data)) {
    case PictureType::Bing:
        return std::make_shared<BingPicture>(data);
    case PictureType::WindowsSpotlight:
        return std::make_shared<WinSpotlightPicture>(data);
    case PictureType::Local:
        return std::make_shared<LocalPicture>(data);
    }
    throw InvalidArgument("data", "The record's picture is of no known type.");
}

std::shared_ptr<Picture> Load(const SettingRecord& data, PictureType pictureType)
{
    // The types are compared before anything is built, so a damaged record of another type gives
    // null instead of throwing. A record that names no type still throws.
    return TypeOf(data) == pictureType ? LoadPicture(data) : nullptr;
}

void ForgetUnreadablePictures()
{
    // Local pictures are not in this list because their records are kept per target, which the
    // next loop covers.
    for (const PictureType source : {PictureType::Bing, PictureType::WindowsSpotlight}) {
        if (IsUnreadable(Settings::For(source).CurrentPictureRecord()))
            Settings::For(source).SetCurrentPictureRecord(std::nullopt);
    }
    for (const PersonalizationTarget target : BothTargets) {
        TargetSettings& settings = Settings::For(target);
        if (IsUnreadable(settings.CurrentPictureRecord()))
            settings.SetCurrentPictureRecord(std::nullopt);
        // The two records of a target are tested apart, so losing one does not cost the other.
        if (IsUnreadable(settings.CurrentLocalPictureRecord()))
            settings.SetCurrentLocalPictureRecord(std::nullopt);
    }
}

QCoro::Task<bool> CopyDailyPictureToCacheAsync(PictureType pictureType)
{
    try {
        const auto picture = PictureProviderSettingsHelper::CurrentImage(pictureType);
        if (!picture) {
            // Nothing failed, but the run that was asked to save it does.
            PrintError(Format("There is no {0} picture to save yet.",
                              QString(pictureType == PictureType::Bing ? "Bing" : "Windows Spotlight")));
            co_return false;
        }
        // Awaiting inside the try block lets the handler below catch what the export throws.
        // `picture` stays in this coroutine's frame and keeps the object alive meanwhile.
        co_return co_await picture->ExportAsync();
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::THR001);
        co_return false;
    }
}

} // namespace Orvinel::SolvaneApp::Imaging::PictureLoader
