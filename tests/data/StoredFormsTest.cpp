/*
 * Fixes the texts and numbers in which settings are stored, and what malformed ones give. Some bad
 * input falls back to a default and some throws FormatError, and the tables tell which. Options
 * are checked by their stored numbers.
 */
#include "data/StoredForms.h"

#include "tests/support/Testing.h"

namespace Orvinel::SolvaneApp::Testing {

using namespace Data;
using namespace Data::StoredForms;

TEST(Codecs, ReadColours)
{
    const struct {
        const char* Text;
        QRgb WithAlpha;
        QRgb Opaque;
    } cases[] = {
        {"#80FF0001", 0x80FF0001, 0xFFFF0001},
        {"#ff00aB", 0xFFFF00AB, 0xFFFF00AB},
        {"##FF0000", 0xFFFF0000, 0xFFFF0000},
        {"FF0000", 0, 0xFF000000},
        {" #FF0000", 0, 0xFF000000},
        {"#FFF", 0, 0xFF000000},
        {"", 0, 0xFF000000},
    };
    for (const auto& [text, withAlpha, opaque] : cases) {
        // Six digits get the alpha FF. A text without its '#' or of the wrong length gives 0.
        EXPECT_EQ(GetColorFromHexString(text, true).rgba(), withAlpha) << text;
        EXPECT_EQ(GetColorFromHexString(text, false).rgba(), opaque) << text;
    }
    EXPECT_THROW(GetColorFromHexString("#GG0000", true), FormatError);
}

TEST(Codecs, AThicknessSurvivesAChangeOfLocale)
{
    const QMarginsF thickness(1.5, 2, 1000.25, 0);
    // German writes a decimal comma, so a conversion by the default locale would give "1,5".
    QLocale::setDefault(QLocale("de_DE"));

    EXPECT_EQ(ToStringValue(thickness), "1.5|2|1000.25|0");
    EXPECT_EQ(GetThicknessFromString("1.5|2|1000,25|0"), thickness);
    // A wrong number of parts gives zero margins; four parts with a bad number throw.
    for (const char* other : {"", "1|2|3", "1|2|3|4|5"})
        EXPECT_EQ(GetThicknessFromString(other), QMarginsF()) << other;
    for (const char* broken : {"1||3|4", "1|2|x|4", "nan|2|3|4"})
        EXPECT_THROW(GetThicknessFromString(broken), FormatError) << broken;
}

TEST(Codecs, UnknownFontTextsAreNormal)
{
    EXPECT_EQ(GetFontStyleFromString("Oblique"), FontStyle::Oblique);
    EXPECT_EQ(GetFontStyleFromString("italic"), FontStyle::Normal);
    EXPECT_EQ(GetFontWeightFromString("350"), FontWeight::SemiLight);
    // Weights are matched as exact text, so "0600" is not read as 600.
    for (const char* text : {"0600", "450", "600 ", ""})
        EXPECT_EQ(GetFontWeightFromString(text), FontWeight::Normal) << text;
}

TEST(Options, APauseEndsAfterCalendarTimeAtItsOwnOffset)
{
    const QDateTime from = QDateTime::fromString("2026-01-31T08:00:00+01:00", Qt::ISODate);
    const std::pair<int, const char*> ends[] = {
        {1, "02-02"},   {2, "02-03"},   {3, "02-04"},   {4, "02-05"},   {5, "02-06"},   {100, "02-07"},
        {101, "02-14"}, {102, "02-21"}, {200, "02-28"}, {201, "03-31"}, {202, "04-30"},
    };
    // Numbers 1 to 5 add 2 to 6 days, 100 to 102 add one to three weeks, and 200 to 202 add one to
    // three months, cut to the month's last day.
    for (const auto& [number, day] : ends) {
        // Each delay has a second number: 1 pairs with 300, and 100 with 400.
        const int more = number < 100 ? number + 299 : number + 300;
        for (const int option : {number, more}) {
            EXPECT_EQ(AddPauseDelay(from, static_cast<PauseDelayOption>(option)).toString(Qt::ISODate),
                      Format("2026-{0}T08:00:00+01:00", day))
                << option;
        }
    }
    EXPECT_EQ(AddPauseDelay(from, PauseDelayOption::Resume), from);
}

TEST(Options, StoredTimingNumbersGiveTheirIntervals)
{
    // The place in the list is the stored number, so 5 means 180 minutes.
    int number = 0;
    for (const int minutes : {15, 30, 60, 360, 1440, 180, 720, 120, 540, 1080, 2880, 4320, 7200, 10080, 0, 0, 0, 0})
        EXPECT_EQ(ToMinutes(static_cast<SlideshowTimingOption>(number++)), minutes);
}

} // namespace Orvinel::SolvaneApp::Testing
