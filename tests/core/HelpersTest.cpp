/*
 * Tests small helpers of the core: the release channel, settings values, date arithmetic, byte
 * counts, translated texts and user messages. Each test stands alone, and those with many cases
 * run through a local table of inputs and expected results. Several change state that the whole
 * process shares, such as the settings, the language or a static hook, so the order of steps
 * within a test matters.
 */
#include "core/Application.h"
#include "core/Extensions.h"
#include "core/StringHelper.h"
#include "core/Texts.h"
#include "core/UserMessages.h"
#include "tests/support/Testing.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Core;
using namespace Platform;

TEST(Application, TheRingIsTheAudienceOrElseTheFlight)
{
    // A text in Audience wins unless it is blank, and keeps its spaces; otherwise FlightID is
    // used, trimmed. The number 7 as an audience is passed over, while the flight 12 becomes "12".
    // With neither value the channel is empty and counts as stable.
    const struct {
        SettingValue Audience;
        SettingValue Flight;
        const char* Identifier;
        bool IsStable;
    } rows[] = {
        {{}, {}, "", true},
        {QString(" beta "), QString("stable"), " beta ", false},
        {QString("  "), QString(" Stable "), "Stable", true},
        {7, 12, "12", false},
        {QString(" STABLEstable"), {}, " STABLEstable", true},
        {QString("stable2"), {}, "stable2", false},
    };
    // Both settings are written for each row, so no value carries over from the row before.
    for (const auto& row : rows) {
        SettingsSection::Local().Section("GeneralSettings").Set("Audience", row.Audience);
        SettingsSection::Local().Section("WindowsFlightInfo").Set("FlightID", row.Flight);
        EXPECT_EQ(Application::ReleaseChannel(), row.Identifier);
        EXPECT_EQ(Application::IsStable(), row.IsStable) << row.Identifier;
    }
}

TEST(Extensions, AnEmptyValueRemovesItsKey)
{
    const struct {
        SettingValue Value;
        bool Trim;
        bool IsKept;
    } rows[] = {
        {{}, false, false},           {QString(""), false, false},   {QString("  "), true, false},
        {QString("  "), false, true}, {QString(" a "), true, true},  {0, true, true},
        {false, true, true},          {SettingRecord(), true, true},
    };
    const auto container = SettingsSection::Local().Section("Group");
    for (const auto& row : rows) {
        // The key holds a value beforehand, so a missing key afterwards proves that it was
        // removed. Zero, false and an empty record are kept. Trimming decides only whether a text
        // counts as empty: " a " is stored with its spaces.
        container.Set("Key", 1);
        Extensions::AddOrUpdate(container, "Key", row.Value, {.trim = row.Trim});
        EXPECT_TRUE(container.Get("Key") == (row.IsKept ? row.Value : SettingValue())) << "row " << &row - rows;
    }
}

TEST(Extensions, AddingSecondsNeverLeavesTheCalendar)
{
    const auto moment = [](const char* text) { return QDateTime::fromString(text, Qt::ISODateWithMs); };
    const QDateTime start = moment("2026-03-10T12:00:00+02:00");

    EXPECT_EQ(Extensions::SafeAddSeconds(start, -1.5), moment("2026-03-10T11:59:58.500+02:00"));
    // Results beyond the calendar are clamped one second inside its ends. These comparisons look
    // at the instant alone, so the offset is checked separately: 7200 seconds is the +02:00 of the
    // start.
    EXPECT_EQ(Extensions::SafeAddSeconds(start, 1e300), moment("9999-12-31T23:59:58.999Z"));
    EXPECT_EQ(Extensions::SafeAddSeconds(start, -1e300), moment("1970-01-01T00:00:01Z"));
    EXPECT_EQ(Extensions::SafeAddSeconds(start, -1e300).offsetFromUtc(), 7200);
}

TEST(Extensions, OnlyPagesHaveTiles)
{
    EXPECT_EQ(Extensions::ToPageId(PageKey::WinSpotlightImage), "m_winspotlight");
    EXPECT_THAT([] { Extensions::ToPageId(PageKey::None); }, testing::ThrowsMessage<Unsupported>("None"));
}

TEST(StringHelper, WritesByteCountsInAFittingUnit)
{
    const auto friendly = [](quint64 value, const QString& unit = {}, int places = 2) {
        const auto size = StringHelper::GetFriendlyDisplaySizeValue(value, places, unit);
        return size.Number + ' ' + size.Unit;
    };
    // Units grow by 1024, but the next one is taken once the rounded number would reach 1000.
    // 1,023,994 / 1024 rounds to 999.99 and stays in KB, whereas 1,023,995 / 1024 would round to
    // 1000.00 and becomes 0.98 MB. Starting from "KB", 5,000,000,000 bytes stay at 4,768.37 MB.
    const std::tuple<quint64, const char*, const char*> rows[] = {
        {0, "", "0 bytes"},           {0, "MB", "0 MB"},
        {999, "", "999 bytes"},       {1000, "", "0.98 KB"},
        {1024, "", "1 KB"},           {1536, "", "1.50 KB"},
        {1'023'994, "", "999.99 KB"}, {1'023'995, "", "0.98 MB"},
        {5'000'000, "KB", "4.77 MB"}, {5'000'000'000, "KB", "4,768.37 MB"},
        {UINT64_MAX, "", "16.00 EB"},
    };
    for (const auto& [value, unit, text] : rows)
        EXPECT_EQ(friendly(value, unit), text);

    // Unit names are case-sensitive, and a bad argument is refused even for zero bytes.
    EXPECT_THROW(friendly(0, "mb"), InvalidArgument);
    EXPECT_THROW(friendly(0, "", -1), InvalidArgument);
    // The locale is read on each call, so this takes effect at once. It comes last because the
    // rows above expect a decimal point.
    qputenv("LC_TIME", "de_DE.UTF-8");
    EXPECT_EQ(friendly(1536), "1,50 KB");
}

TEST(Texts, ErrorsAreAMapOfTheirOwnInEachLanguage)
{
    // The guard captures the current language when it is created and restores it even if the test
    // leaves early.
    const auto restore = qScopeGuard([language = TextCatalogue::Language()] { TextCatalogue::SetLanguage(language); });
    const QString english = Texts::GetError("ErrorOccurred");
    EXPECT_FALSE(english.isEmpty());
    EXPECT_EQ(Texts::Get("NoSuchText", 1), "");

    TextCatalogue::SetLanguage("de");
    EXPECT_NE(Texts::GetError("ErrorOccurred"), english);
}

TEST(Texts, GiveQtsOwnInTheLanguageInUseOnceTheyAreIncluded)
{
    const auto restore = qScopeGuard([language = TextCatalogue::Language()] { TextCatalogue::SetLanguage(language); });
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    // German is chosen before Qt's texts are included, so the inclusion itself must pick up the
    // language in use. The later switches check that Qt's texts follow each change.
    TextCatalogue::SetLanguage("de");
    TextCatalogue::IncludeQtTexts();
    EXPECT_EQ(cancel(), "Abbrechen");
    TextCatalogue::SetLanguage("en");
    EXPECT_EQ(cancel(), "Cancel");
    TextCatalogue::SetLanguage("de");
    EXPECT_EQ(cancel(), "Abbrechen");
}

TEST(UserMessages, WaitsForTheHookAndPassesOnItsFailure)
{
    EXPECT_TRUE(UserMessages::ShowMessageAsync("Nobody", "listens").isReady());

    UserMessages::ShowMessageAction = [](const QString& title, const QString& message) {
        // The texts are captured by copy, since the references may no longer be valid when the
        // pool runs the lambda.
        return RunOnPool([=] { throw Exception(title + message); });
    };
    EXPECT_THAT([] { WaitFor(UserMessages::ShowMessageAsync("a", "b")); }, testing::ThrowsMessage<Exception>("ab"));
}

} // namespace

} // namespace Orvinel::SolvaneApp::Testing
