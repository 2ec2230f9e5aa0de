#include "personalization/viewmodels/TargetChoices.h"

#include "data/Enums.h"

namespace Orvinel::SolvaneApp::App::TargetChoices {

using namespace Data;
using ChoiceItems::Item;
using ChoiceItems::Named;
namespace LocalizedStrings = Core::LocalizedStrings;

ComboBoxItems Sources()
{
    using enum PictureSourceOption;
    return {
        Item(System, LocalizedStrings::Get("SourceItem_System")),
        Item(Photo, LocalizedStrings::Get("SourceItem_Picture")),
        Item(Bing, LocalizedStrings::Get("SourceItem_Bing")),
        Item(WindowsSpotlight, LocalizedStrings::Get("SourceItem_WinSpotlight")),
        Item(OneBing, LocalizedStrings::Get("SourceItem_OneBing")),
        Item(OneWindowsSpotlight, LocalizedStrings::Get("SourceItem_OneWinSpotlight")),
        Item(Slideshow, LocalizedStrings::Get("SourceItem_Slideshow")),
    };
}

ComboBoxItems Fits()
{
    using enum PictureFitOption;
    return Named("PictureFitItem_{0}", {Fill, Fit, Stretch, Center});
}

ComboBoxItems SlideshowTimings()
{
    using enum SlideshowTimingOption;
    const auto minutes = [](int count) { return LocalizedStrings::Get("TimingItem_InMinutes", count); };
    const auto hours = [](int count) { return LocalizedStrings::Get("TimingItem_InHours", count); };
    const auto days = [](int count) { return LocalizedStrings::Get("TimingItem_InDays", count); };
    return {
        Item(FifteenMinutes, minutes(15)),
        Item(ThirtyMinutes, minutes(30)),
        Item(OneHour, LocalizedStrings::Get("TimingItem_OneHour")),
        Item(TwoHours, hours(2)),
        Item(ThreeHours, hours(3)),
        Item(SixHours, hours(6)),
        Item(NineHours, hours(9)),
        Item(TwelveHours, hours(12)),
        Item(EighteenHours, hours(18)),
        Item(OneDay, LocalizedStrings::Get("TimingItem_OneDay")),
        Item(TwoDays, days(2)),
        Item(ThreeDays, days(3)),
        Item(FiveDays, days(5)),
        Item(SevenDays, days(7)),
        Item(SpecificTime, LocalizedStrings::Get("TimeItem_SpecificTime")),
        Item(Startup, LocalizedStrings::Get("TimingItem_Startup")),
        Item(UserPresent, LocalizedStrings::Get("TimingItem_UserPresent")),
    };
}

ComboBoxItems ChangeTimings()
{
    using enum PictureChangeTimingOption;
    return Named("TimeItem_{0}", {Automatic, SpecificTime});
}

ComboBoxItems Pauses()
{
    using enum PauseDelayOption;
    const QString keyPattern = "PauseFor{0}/Text";
    ComboBoxItems items = Named(keyPattern,
                                {TwoDays, ThreeDays, FourDays, FiveDays, SixDays, OneWeek, TwoWeeks, ThreeWeeks,
                                 OneMonth, TwoMonths, ThreeMonths});
    items << Item(Resume, LocalizedStrings::Get("PauseResume/Text"));
    items << Named(keyPattern,
                   {MoreTwoDays, MoreThreeDays, MoreFourDays, MoreFiveDays, MoreSixDays, MoreOneWeek, MoreTwoWeeks,
                    MoreThreeWeeks, MoreOneMonth, MoreTwoMonths, MoreThreeMonths});
    return items;
}

} // namespace Orvinel::SolvaneApp::App::TargetChoices
