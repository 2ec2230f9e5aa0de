/*
 * Adds a market and a picture format to the daily source page. A setter only stores the choice;
 * FollowSettings then compares the settings with the members, announces what is new and starts one
 * fetch for it. Two flags tell which of the choices is being applied, and UpdateSettingsAsync
 * clears both when it ends. Changes made elsewhere take the same path, after AdoptOutsideChanges
 * has stored them again.
 */
#include "sources/viewmodels/BingImageViewModel.h"

#include "core/storage/NaturalOrder.h"
#include "data/settings/Settings.h"
#include "imaging/PictureProviderSettingsHelper.h"
#include "imaging/providers/BingPictureProvider.h"
#include "tasks/PicturesSyncTask.h"

namespace Orvinel::SolvaneApp::App {

using namespace Data;
using namespace Imaging::PictureProviderSettingsHelper;

namespace {

QString NameOf(BingRegionalSource market)
{
    return Core::Texts::Get(Format("BingRegionalSource_{0}", market));
}

Choices FormatItems()
{
    const auto table = Imaging::BingPictureProvider::Formats();
    std::vector<PictureFormat> formats(table.begin(), table.end());
    // Compares width first and height second, in descending order: 1920x1200 comes before
    // 1920x1080, and both before 1366x768.
    std::ranges::sort(formats, std::greater(),
                      [](const PictureFormat& format) { return std::pair(format.Size.width(), format.Size.height()); });
    // Inserted after the sort, so that these keys stay on top whatever their sizes; sorted along,
    // an entry of 0x0 would sink to the end.
    formats.insert(formats.begin(), {{"auto", {}}, {"best", {0, 0}}, {"best_nowatermark", {1920, 1080}}});

    Choices items;
    std::ranges::transform(formats, std::back_inserter(items), ChoiceItems::PictureResolution);
    return items;
}

} // namespace

BingImageViewModel::BingImageViewModel()
    : DailySourceViewModel(PictureType::Bing)
    , m_formatItems(FormatItems())
    , m_market(Settings::BingSettings().RegionalDailyImagesSource())
    , m_qualityKey(Settings::BingSettings().PictureQualityLevelKey())
{
    // Set in the body because the method reads m_market, which must be initialized by then.
    m_hasAutoMarketDescription = HasAutoMarketDescription();
}

Choices BingImageViewModel::RegionalSourcesItems() const
{
    using enum BingRegionalSource;
    std::array markets{EN, USA, UK, AU, CA, FR, DE, ES, NZ, IN, JP, CN, BR};
    // Sorted by the translated name as the user's collator orders it, so the order of the array
    // above does not matter.
    std::ranges::sort(markets, Core::UserCollator(), NameOf);

    // The automatic entry carries the name of the market it currently resolves to, and is put
    // first, outside the sorted ones.
    const QString automatic = Core::Texts::Get("BingRegionalSource_Auto", NameOf(GetAutoRegionalBingMarket()));
    Choices items{ChoiceItems::Item(Auto, automatic)};
    for (const BingRegionalSource market : markets)
        items.append(ChoiceItems::Item(market, NameOf(market)));
    return items;
}

bool BingImageViewModel::HasAutoMarketDescription() const
{
    // EN counts only as the result of the automatic choice; a user who picks EN directly gets
    // false.
    return m_market == BingRegionalSource::Auto && GetAutoRegionalBingMarket() == BingRegionalSource::EN;
}

void BingImageViewModel::SetSelectedRegionalSourceItem(int market)
{
    if (market != SelectedRegionalSourceItem())
        Store([&] { Settings::BingSettings().SetRegionalDailyImagesSource(static_cast<BingRegionalSource>(market)); });
}

void BingImageViewModel::SetSelectedPictureFormatItem(const QString& key)
{
    if (key != m_qualityKey)
        Store([&] { Settings::BingSettings().SetPictureQualityLevelKey(key); });
}

void BingImageViewModel::FollowSettings()
{
    // The base class goes first and may return early within its own method; the market and the
    // format are compared here regardless.
    DailySourceViewModel::FollowSettings();

    auto& settings = Settings::BingSettings();
    const bool isNewResolution = SetProperty(m_qualityKey, settings.PictureQualityLevelKey(),
                                             &BingImageViewModel::selectedPictureFormatItemChanged);
    if (isNewResolution) {
        // The optimal size must follow the new key before the fetch below starts.
        settings.SetOptimalPictureSize(GetBingFormatFromKey(m_qualityKey).Size);
        SetUpdating(m_isResolutionUpdating, true, &BingImageViewModel::isResolutionUpdatingChanged);
    }
    const bool isNewMarket = SetProperty(m_market, settings.RegionalDailyImagesSource(),
                                         &BingImageViewModel::selectedRegionalSourceItemChanged);
    if (isNewMarket) {
        // Worked out from m_market, so it has to come after the new market is set. Going from Auto
        // to another market always gives false.
        SetProperty(m_hasAutoMarketDescription, HasAutoMarketDescription(),
                    &BingImageViewModel::hasAutoMarketDescriptionChanged);
        SetUpdating(m_isMarketUpdating, true, &BingImageViewModel::isMarketUpdatingChanged);
    }
    // One run serves both changes, for instance when another settings store brings a new market
    // and a new format together.
    if (isNewResolution || isNewMarket)
        Run(UpdateSettingsAsync());
}

void BingImageViewModel::SetUpdating(bool& flag, bool value, void (BingImageViewModel::*changed)())
{
    // The combined state is compared before and after. If the resolution is already updating and
    // the market starts too, it stays true and isSettingsUpdatingChanged is not emitted.
    const bool wasUpdating = IsSettingsUpdating();
    SetProperty(flag, value, changed);
    if (IsSettingsUpdating() != wasUpdating)
        Q_EMIT isSettingsUpdatingChanged();
}

void BingImageViewModel::AdoptOutsideChanges()
{
    DailySourceViewModel::AdoptOutsideChanges();
    auto& settings = Settings::BingSettings();
    // The member still holds the value last shown, so a difference means a change made elsewhere.
    // This works only before FollowSettings overwrites the members.
    if (const auto market = settings.RegionalDailyImagesSource(); market != m_market)
        settings.SetRegionalDailyImagesSource(market);
    if (const QString key = settings.PictureQualityLevelKey(); key != m_qualityKey)
        settings.SetPictureQualityLevelKey(key);
}

QCoro::Task<> BingImageViewModel::UpdateSettingsAsync()
{
    // Runs on success and on an exception alike, so a failed fetch does not leave the page marked
    // as updating.
    const auto done = qScopeGuard([this] {
        SetUpdating(m_isMarketUpdating, false, &BingImageViewModel::isMarketUpdatingChanged);
        SetUpdating(m_isResolutionUpdating, false, &BingImageViewModel::isResolutionUpdatingChanged);
    });
    co_await Tasks::PicturesSyncTask::ExecuteAsync(PictureType::Bing);
    Tasks::PicturesSyncTask::Initialize();
}

} // namespace Orvinel::SolvaneApp::App
