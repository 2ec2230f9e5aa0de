#include "core/Device.h"
#include "data/settings/Settings.h"
#include "imaging/providers/BingPictureProvider.h"
#include "platform/base/Text.h"

namespace Orvinel::SolvaneApp::Imaging {

using namespace Data;

namespace {

struct Market {
    const char* Code;
    BingRegionalSource Region;
};

/// In the order in which the automatic choice tries them; the first is its last resort.
constexpr Market Markets[] = {
    {"en-WW", BingRegionalSource::EN}, {"en-US", BingRegionalSource::USA}, {"en-GB", BingRegionalSource::UK},
    {"en-AU", BingRegionalSource::AU}, {"ja-JP", BingRegionalSource::JP},  {"zh-CN", BingRegionalSource::CN},
    {"en-NZ", BingRegionalSource::NZ}, {"de-DE", BingRegionalSource::DE},  {"en-CA", BingRegionalSource::CA},
    {"fr-CA", BingRegionalSource::CA}, {"fr-FR", BingRegionalSource::FR},  {"en-IN", BingRegionalSource::IN},
    {"pt-BR", BingRegionalSource::BR}, {"es-ES", BingRegionalSource::ES},
};

} // namespace

PictureProviderBase::FormatTable BingPictureProvider::Formats()
{
    static const std::vector<PictureFormat> Table = [] {
        auto formats = FormatsOfSizes({
            {176, 220},  {220, 176},  {240, 240},  {240, 320},   {240, 400},   {320, 240},  {320, 320},
            {360, 480},  {400, 240},  {480, 360},  {480, 640},   {480, 800},   {640, 480},  {720, 1280},
            {768, 1024}, {768, 1280}, {768, 1366}, {800, 480},   {800, 600},   {1024, 768}, {1080, 1920},
            {1280, 720}, {1280, 768}, {1366, 768}, {1920, 1080}, {1920, 1200},
        });
        formats.push_back({"UHD", {3840, 2160}});
        return formats;
    }();
    return Table;
}

QSize BingPictureProvider::GetOptimalSize(QSize displaySize)
{
    return PictureProviderBase::GetOptimalSize(Formats(), displaySize);
}

bool BingPictureProvider::HasWatermark(const PictureFormat& format)
{
    return format.Size.height() == 1200;
}

std::optional<PictureFormat> BingPictureProvider::GetPreviousFormat(QSize size)
{
    const FormatTable formats = Formats();
    auto format = std::ranges::find(formats, size, &PictureFormat::Size);
    if (format == formats.end())
        return {};

    const bool avoidsWatermark =
        EqualsIgnoringCase(Settings::BingSettings().PictureQualityLevelKey(), "best_nowatermark");
    while (format != formats.begin()) {
        --format;
        if (HaveSameOrientation(format->Size, size) && !(avoidsWatermark && HasWatermark(*format)))
            return *format;
    }
    return {};
}

QString BingPictureProvider::RegionalLocaleName(BingRegionalSource source)
{
    if (source == BingRegionalSource::CA && Core::Device::CurrentLocaleName().startsWith("fr", Qt::CaseInsensitive))
        return "fr-CA";

    QStringList codes;
    for (const Market& market : Markets) {
        if (market.Region == source)
            return market.Code;
        codes << market.Code;
    }
    return ChooseLocale(codes);
}

BingRegionalSource BingPictureProvider::GetRegionalSource(const QString& market)
{
    for (const auto& [code, region] : Markets) {
        if (EqualsIgnoringCase(market, code))
            return region;
    }
    return BingRegionalSource::EN;
}

} // namespace Orvinel::SolvaneApp::Imaging
