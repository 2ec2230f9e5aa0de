#include "personalization/viewmodels/TargetChoices.h"

#include "data/Enums.h"
#include "data/PictureFits.h"

namespace Orvinel::SolvaneApp::App::TargetChoices {

using namespace Data;
using ChoiceItems::Item;
using ChoiceItems::Named;
namespace Texts = Core::Texts;

Choices Sources()
{
    using enum PictureSourceOption;
    return {
        Item(System, Texts::Get("SourceItem_System")),
        Item(Photo, Texts::Get("SourceItem_Picture")),
        Item(Bing, Texts::Get("SourceItem_Bing")),
        Item(WindowsSpotlight, Texts::Get("SourceItem_WinSpotlight")),
        Item(OneBing, Texts::Get("SourceItem_OneBing")),
        Item(OneWindowsSpotlight, Texts::Get("SourceItem_OneWinSpotlight")),
        Item(Slideshow, Texts::Get("SourceItem_Slideshow")),
    };
}

Choices Fits()
{
    Choices items;
    for (const PictureFit& fit : PictureFits)
        if (fit.IsOffered)
            items.append(Item(fit.Option, Texts::Get(Format("PictureFitItem_{0}", fit.Option))));
    return items;
}

Choices SlideshowTimings()
{
    using enum SlideshowTimingOption;
    const auto minutes = [](int count) { return Texts::Get("TimingItem_InMinutes", count); };
    const auto hours = [](int count) { return Texts::Get("TimingItem_InHours", count); };
    const auto days = [](int count) { return Texts::Get("TimingItem_InDays", count); };
    return {
        Item(FifteenMinutes, minutes(15)),
        Item(ThirtyMinutes, minutes(30)),
        Item(OneHour, Texts::Get("TimingItem_OneHour")),
        Item(TwoHours, hours(2)),
        Item(ThreeHours, hours(3)),
        Item(SixHours, hours(6)),
        Item(NineHours, hours(9)),
        Item(TwelveHours, hours(12)),
        Item(EighteenHours, hours(18)),
        Item(OneDay, Texts::Get("TimingItem_OneDay")),
        Item(TwoDays, days(2)),
        Item(ThreeDays, days(3)),
        Item(FiveDays, days(5)),
        Item(SevenDays, days(7)),
        Item(SpecificTime, Texts::Get("TimeItem_SpecificTime")),
        Item(Startup, Texts::Get("TimingItem_Startup")),
        Item(UserPresent, Texts::Get("TimingItem_UserPresent")),
    };
}

Choices ChangeTimings()
{
    using enum PictureChangeTimingOption;
    return Named("TimeItem_{0}", {Automatic, SpecificTime});
}

Choices Pauses()
{
    using enum PauseDelayOption;
    const QString keyPattern = "PauseFor{0}/Text";
    Choices items = Named(keyPattern,
                          {TwoDays, ThreeDays, FourDays, FiveDays, SixDays, OneWeek, TwoWeeks, ThreeWeeks, OneMonth,
                           TwoMonths, ThreeMonths});
    items << Item(Resume, Texts::Get("PauseResume/Text"));
    items << Named(keyPattern,
                   {MoreTwoDays, MoreThreeDays, MoreFourDays, MoreFiveDays, MoreSixDays, MoreOneWeek, MoreTwoWeeks,
                    MoreThreeWeeks, MoreOneMonth, MoreTwoMonths, MoreThreeMonths});
    return items;
}

} // namespace Orvinel::SolvaneApp::App::TargetChoices
