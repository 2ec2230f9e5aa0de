#pragma once

#include <QObject>

// Settings hold these as numbers, and reports as names: neither may change.
namespace Orvinel::SolvaneApp::Data {
Q_NAMESPACE
// Several enumerations have a Bing or a None, so layouts must say which: `Data.PictureType.Bing`.
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

/// Which copy of a settings group.
enum class SettingsCopy { Local, Roaming };
Q_ENUM_NS(SettingsCopy)

enum class ThemeChoice { Light, Dark, Default = 500 };
Q_ENUM_NS(ThemeChoice)

enum class PictureType { Bing, WindowsSpotlight, Local };
Q_ENUM_NS(PictureType)

enum class PersonalizationTarget { Background = 0, Lockscreen = 2, None = 500 };
Q_ENUM_NS(PersonalizationTarget)

/// Where a target takes its pictures from.
enum class PictureSourceOption { Photo, Bing, OneBing, Slideshow, OneWindowsSpotlight, WindowsSpotlight, System };
Q_ENUM_NS(PictureSourceOption)

enum class PictureFitOption { Fill, Fit, Stretch, Tile, Center, Span };
Q_ENUM_NS(PictureFitOption)

enum class PictureProviderDirection { Previous, Current, Next };
Q_ENUM_NS(PictureProviderDirection)

enum class SlideshowTimingOption {
    FifteenMinutes,
    ThirtyMinutes,
    OneHour,
    SixHours,
    OneDay,
    ThreeHours,
    TwelveHours,
    TwoHours,
    NineHours,
    EighteenHours,
    TwoDays,
    ThreeDays,
    FiveDays,
    SevenDays,
    SpecificTime,
    UserPresent,
    Startup,
};
Q_ENUM_NS(SlideshowTimingOption)

enum class PictureChangeTimingOption { Automatic, SpecificTime };
Q_ENUM_NS(PictureChangeTimingOption)

enum class TimeAlertOption { Automatic, SpecificTime };
Q_ENUM_NS(TimeAlertOption)

/// The "More" options prolong a pause that has already begun.
enum class PauseDelayOption {
    None,
    TwoDays,
    ThreeDays,
    FourDays,
    FiveDays,
    SixDays,
    OneWeek = 100,
    TwoWeeks,
    ThreeWeeks,
    OneMonth = 200,
    TwoMonths,
    ThreeMonths,
    MoreTwoDays = 300,
    MoreThreeDays,
    MoreFourDays,
    MoreFiveDays,
    MoreSixDays,
    MoreOneWeek = 400,
    MoreTwoWeeks,
    MoreThreeWeeks,
    MoreOneMonth = 500,
    MoreTwoMonths,
    MoreThreeMonths,
    Resume = 999,
};
Q_ENUM_NS(PauseDelayOption)

enum class BingRegionalSource { Auto, USA, UK, AU, JP, CN, NZ, DE, CA, FR, IN, BR, EN, ES };
Q_ENUM_NS(BingRegionalSource)

/// The place of the text overlay.
enum class TextAlignment {
    None,
    TopLeft,
    TopCenter,
    TopRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
};
Q_ENUM_NS(TextAlignment)

enum class FontStyle { Normal, Oblique, Italic };
Q_ENUM_NS(FontStyle)

/// The numbers are OpenType's, as are those of `QFont::Weight`.
enum class FontWeight {
    Thin = 100,
    ExtraLight = 200,
    Light = 300,
    SemiLight = 350,
    Normal = 400,
    Medium = 500,
    SemiBold = 600,
    Bold = 700,
    ExtraBold = 800,
    Black = 900,
    ExtraBlack = 950,
};
Q_ENUM_NS(FontWeight)

enum class DataMigrationStatus { Success, Failure };
Q_ENUM_NS(DataMigrationStatus)

enum class MigrationRecoveryStatus { Success, NotImplemented, Failure, RecoveryFailure };
Q_ENUM_NS(MigrationRecoveryStatus)

} // namespace Orvinel::SolvaneApp::Data
