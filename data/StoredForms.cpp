/*
 * Converts stored texts to colours, margins and font values and back, and turns timing options
 * into lengths of time. Readers give a default for a text of the wrong shape, whereas a colour or
 * margin of the right shape with bad digits throws. The time functions look their option up in the
 * two tables; one without a row adds nothing or gives 0.
 */
#include "data/StoredForms.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"

#include <cmath>

namespace Orvinel::SolvaneApp::Data {
namespace {

// A row has either days or months, never both. Months stay apart because their length depends on
// the date they are added to.
struct PauseDelay {
    PauseDelayOption Option;
    PauseDelayOption MoreOption;
    int Days = 0;
    int Months = 0;
};

constexpr PauseDelay PauseDelays[] = {
    {PauseDelayOption::TwoDays, PauseDelayOption::MoreTwoDays, 2},
    {PauseDelayOption::ThreeDays, PauseDelayOption::MoreThreeDays, 3},
    {PauseDelayOption::FourDays, PauseDelayOption::MoreFourDays, 4},
    {PauseDelayOption::FiveDays, PauseDelayOption::MoreFiveDays, 5},
    {PauseDelayOption::SixDays, PauseDelayOption::MoreSixDays, 6},
    {PauseDelayOption::OneWeek, PauseDelayOption::MoreOneWeek, 7},
    {PauseDelayOption::TwoWeeks, PauseDelayOption::MoreTwoWeeks, 14},
    {PauseDelayOption::ThreeWeeks, PauseDelayOption::MoreThreeWeeks, 21},
    {PauseDelayOption::OneMonth, PauseDelayOption::MoreOneMonth, 0, 1},
    {PauseDelayOption::TwoMonths, PauseDelayOption::MoreTwoMonths, 0, 2},
    {PauseDelayOption::ThreeMonths, PauseDelayOption::MoreThreeMonths, 0, 3},
};

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;

// In order of length, unlike the numbers of the enumeration. Hours and days convert to minutes
// without loss, so `days(1)` is held as 1440.
constexpr std::pair<SlideshowTimingOption, minutes> SlideshowIntervals[] = {
    {SlideshowTimingOption::FifteenMinutes, minutes(15)},
    {SlideshowTimingOption::ThirtyMinutes, minutes(30)},
    {SlideshowTimingOption::OneHour, hours(1)},
    {SlideshowTimingOption::TwoHours, hours(2)},
    {SlideshowTimingOption::ThreeHours, hours(3)},
    {SlideshowTimingOption::SixHours, hours(6)},
    {SlideshowTimingOption::NineHours, hours(9)},
    {SlideshowTimingOption::TwelveHours, hours(12)},
    {SlideshowTimingOption::EighteenHours, hours(18)},
    {SlideshowTimingOption::OneDay, days(1)},
    {SlideshowTimingOption::TwoDays, days(2)},
    {SlideshowTimingOption::ThreeDays, days(3)},
    {SlideshowTimingOption::FiveDays, days(5)},
    {SlideshowTimingOption::SevenDays, days(7)},
};

double ParseMargin(QString text)
{
    bool isNumber = false;
    // `replace` changes the parameter itself: "1,5" is parsed as 1.5, and the error quotes the
    // text with its dot.
    const double margin = text.replace(',', '.').toDouble(&isNumber);
    if (!isNumber || !std::isfinite(margin))
        throw FormatError(Format("'{0}' is not a margin.", text));
    return margin;
}

} // namespace

QColor StoredForms::GetColorFromHexString(const QString& text, bool withAlpha)
{
    const QString digits = QString(text).remove('#');
    if (!text.startsWith('#') || (digits.size() != 6 && digits.size() != 8))
        return withAlpha ? Qt::transparent : Qt::black;

    QColor color = QColor::fromString('#' + digits);
    if (!color.isValid())
        throw FormatError(Format("'{0}' is not a colour.", text));
    // An alpha given in the text is dropped here: "#80FF0000" becomes opaque red.
    if (!withAlpha)
        color.setAlpha(255);
    return color;
}

QString StoredForms::ToStringValue(const QColor& color)
{
    return color.name(QColor::HexArgb).toUpper();
}

QMarginsF StoredForms::GetThicknessFromString(const QString& text)
{
    const QStringList pieces = text.split('|');
    if (pieces.size() != 4)
        return {};
    return {ParseMargin(pieces[0]), ParseMargin(pieces[1]), ParseMargin(pieces[2]), ParseMargin(pieces[3])};
}

QString StoredForms::ToStringValue(const QMarginsF& thickness)
{
    return Format("{0}|{1}|{2}|{3}", thickness.left(), thickness.top(), thickness.right(), thickness.bottom());
}

FontStyle StoredForms::GetFontStyleFromString(const QString& text)
{
    for (const FontStyle style : {FontStyle::Italic, FontStyle::Oblique}) {
        if (text == ToText(style))
            return style;
    }
    return FontStyle::Normal;
}

FontWeight StoredForms::GetFontWeightFromString(const QString& text)
{
    // The length test keeps out forms that `toInt` would accept, such as "+400" or "0400". "350"
    // gives SemiLight; "450" has no key and gives Normal.
    const int number = text.size() == 3 ? text.toInt() : 0;
    return QMetaEnum::fromType<FontWeight>().valueToKey(number) ? static_cast<FontWeight>(number) : FontWeight::Normal;
}

QDateTime StoredForms::AddPauseDelay(const QDateTime& from, PauseDelayOption option)
{
    for (const PauseDelay& delay : PauseDelays) {
        // At a fixed offset a day is 24 hours, even where the local clock changes during the
        // pause. One month from 31 January ends on the last day of February.
        if (option == delay.Option || option == delay.MoreOption)
            return from.toOffsetFromUtc(from.offsetFromUtc()).addMonths(delay.Months).addDays(delay.Days);
    }
    // None and Resume have no row.
    return from;
}

int StoredForms::ToMinutes(SlideshowTimingOption option)
{
    for (const auto& [timing, interval] : SlideshowIntervals) {
        if (timing == option)
            return static_cast<int>(interval.count());
    }
    return 0;
}

} // namespace Orvinel::SolvaneApp::Data
