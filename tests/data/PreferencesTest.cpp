/*
 * Checks every preference listed in AllPreferences() against the same set of rules: which key and
 * copy it is stored in, how its default and another value are encoded, and what a roaming switch
 * or a value of the wrong type does to it. A Row hides the typed accessors behind two closures, so
 * one loop can drive flags, enums, colours and times alike, while Stored() looks at the raw value
 * past the accessors. The groups start out on the roaming copy, and SwitchAll() moves them between
 * the copies. Separate tests cover a switch that fails, writes from a second process and overlay
 * syncing.
 */
#include "data/settings/Settings.h"
#include "tests/data/StoredRows.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Testing.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Data;
using namespace Platform;
using enum PersonalizationTarget;

/// Where a preference is kept, and what a roaming switch does with it.
enum Place { Moved, LeftBehind, OnThisDevice };

// Describes one preference by its place, its two stored forms and closures over its accessors.
// IsOther() isn't a pure question: for a row with IsRead set, calling it also stores the default
// when nothing is there yet.
struct Row {
    QString Container;
    QString Key;
    Place Kept;
    SettingValue StoredDefault;
    SettingValue StoredOther;
    std::function<bool()> IsOther;
    std::function<void()> SetOther;
    /// Whether the program reads it through an accessor, which stores the default and checks the stored type.
    bool IsRead = true;
};

std::vector<Row> AllPreferences()
{
    std::vector<Row> rows;
    // `add` captures this by reference and copies it into the row at each call, so it must be set
    // before the first row of a group.
    QString container;
    // `subject` is what both accessors take first: the group, and for the overlay the target.
    const auto add = [&](auto subject, const QString& key, Place place, auto get, auto set, auto other,
                         const SettingValue& storedDefault, const SettingValue& storedOther) {
        // std::apply spreads the subject over the getter's parameters, and tuple_cat appends the
        // new value for the setter. A plain group gives get(group) and set(group, value), the
        // overlay get(overlay, target) and set(overlay, target, value). The closures copy what
        // they use, so they stay valid after this function returns.
        rows.push_back({container, key, place, storedDefault, storedOther,
                        [=] { return std::apply(get, subject) == other; },
                        [=] { std::apply(set, std::tuple_cat(subject, std::tuple(other))); }});
    };
    // A flag's other value is simply the opposite of its default, and both are stored as they are.
    const auto flag = [&](auto subject, const QString& key, Place place, auto get, auto set, bool byDefault) {
        add(subject, key, place, get, set, !byDefault, byDefault, !byDefault);
    };
    const auto text = [](const char* value) { return QString(value); };

    using G = GeneralSettings;
    const std::tuple general(&Settings::GeneralSettings());
    container = "GeneralSettings";
    add(general, "ApplicationTheme", OnThisDevice, &G::ThemeChoice, &G::SetThemeChoice, ThemeChoice::Dark, 500, 1);
    add(general, "PrivacyMode", OnThisDevice, &G::PrivacyMode, &G::SetPrivacyMode, Core::PrivacyMode::Basic, 2, 1);
    flag(general, "IsDonationMenuActivated", LeftBehind, &G::IsDonationMenuShown, &G::SetIsDonationMenuShown, true);

    using N = NetworkSettings;
    const std::tuple network(&Settings::NetworkSettings());
    container = "NetworkSettings";
    flag(network, "DoNotUseCellularConnection", Moved, &N::DoNotUseCellularConnection,
         &N::SetDoNotUseCellularConnection, false);
    flag(network, "DoNotUseMeteredConnection", LeftBehind, &N::DoNotUseMeteredConnection,
         &N::SetDoNotUseMeteredConnection, true);

    using T = TargetSettings;
    // A target's rows are read and written through the row itself.
    const auto get = [](const auto& row) { return [&row](const T* group) { return group->Get(row); }; };
    // The row is captured by reference, so what is passed here must outlive the returned vector; a
    // temporary would leave the closure dangling.
    const auto set = [](const auto& row) { return [&row](T* group, const auto& value) { group->Set(row, value); }; };
    for (const auto& [target, name] :
         {std::pair(Background, "BackgroundSettings"), {Lockscreen, "LockscreenSettings"}}) {
        const std::tuple group(&Settings::For(target));
        container = name;
        add(group, "SelectedOption", Moved, get(TargetRows::Source), set(TargetRows::Source),
            PictureSourceOption::Slideshow, 6, 3);
        add(group, "SlideshowTimingOption", Moved, get(TargetRows::Timing), set(TargetRows::Timing),
            SlideshowTimingOption::Startup, 2, 16);
        flag(group, "IsRandomSlideshow", Moved, get(TargetRows::IsRandom), set(TargetRows::IsRandom), false);
        flag(group, "IsRecursiveSlideshow", Moved, get(TargetRows::IsRecursive), set(TargetRows::IsRecursive), false);
        add(group, "PictureFitOption", Moved, get(TargetRows::Fit), set(TargetRows::Fit), PictureFitOption::Span, 0, 5);
        flag(group, "HasOverlayDescription", Moved, get(TargetRows::HasOverlay), set(TargetRows::HasOverlay), false);
        // Colours are stored as text with alpha first: 171 is AB in hexadecimal, so the opaque
        // QColor(1, 2, 171) becomes #FF0102AB.
        add(group, "FillColor", Moved, get(TargetRows::FillColor), set(TargetRows::FillColor), QColor(1, 2, 171),
            text("#FF000000"), text("#FF0102AB"));
        add(group, "ChangeTimeSelectedOption", LeftBehind, get(TargetRows::ChangeTiming), set(TargetRows::ChangeTiming),
            PictureChangeTimingOption::SpecificTime, 0, 1);
        // Times of day are stored in milliseconds, so the default of 7 hours is kept as
        // 25,200,000.
        add(group, "CustomChangeTime", LeftBehind, get(TargetRows::ChangeTime), set(TargetRows::ChangeTime), 9h,
            std::chrono::milliseconds(7h), std::chrono::milliseconds(9h));
    }

    using D = DailySourceSettings;
    for (const auto& [source, name] :
         {std::pair(PictureType::WindowsSpotlight, "WinSpotlightSettings"), {PictureType::Bing, "BingSettings"}}) {
        const std::tuple group(&Settings::For(source));
        container = name;
        // Only stored data still holds the tile choice, so the test reads and writes it as it is stored.
        flag(
            group, "IsAppTileUseDailyImage", Moved,
            [](const D* settings) {
                return settings->GetValue(settings->ChosenCopy(), "IsAppTileUseDailyImage")
                    .TryAs<bool>()
                    .value_or(false);
            },
            [](const D* settings, bool value) {
                settings->SetValue(settings->ChosenCopy(), "IsAppTileUseDailyImage", value);
            },
            false);
        // This applies to the row added last, so nothing may be added in between. The lambdas
        // above save no default and turn a value of another type into false, which the checks for
        // read rows would reject.
        rows.back().IsRead = false;
        flag(group, "IsThrowAlertWhenNewImageAvailableEnabled", Moved, &D::IsNewPictureAnnounced,
             &D::SetIsNewPictureAnnounced, false);
        flag(group, "IsAutosaveImage", Moved, &D::IsAutoSaveImage, &D::SetIsAutoSaveImage, false);
        add(group, "AlertSelectedOption", Moved, &D::AlertSelectedOption, &D::SetAlertSelectedOption,
            TimeAlertOption::SpecificTime, 0, 1);
        add(group, "CustomTimeForAlert", Moved, &D::CustomTimeForAlert, &D::SetCustomTimeForAlert, 9h,
            std::chrono::milliseconds(7h), std::chrono::milliseconds(9h));
    }
    using B = BingSettings;
    const std::tuple bing(&Settings::BingSettings());
    add(bing, "RegionalDailyImagesSource", Moved, &B::RegionalDailyImagesSource, &B::SetRegionalDailyImagesSource,
        BingRegionalSource::ES, 0, 13);
    add(bing, "PictureQualityLevelKey", LeftBehind, &B::PictureQualityLevelKey, &B::SetPictureQualityLevelKey, "best",
        text("auto"), text("best"));

    using O = PictureOverlaySettings;
    O* overlay = &Settings::PictureOverlaySettings();
    container = "PictureOverlaySettings";
    flag(std::tuple(overlay), "IsSyncSettingsEnabled", LeftBehind, &O::IsSyncSettingsEnabled,
         &O::SetIsSyncSettingsEnabled, true);
    // The first pair fixes the element type for both. Its name has to be a QString, because the
    // keys are built with + and two plain literals can't be joined that way.
    for (const auto& [target, name] : {std::pair(Background, text("Background")), {Lockscreen, "Lockscreen"}}) {
        const std::tuple group(overlay, target);
        add(group, name + "FontFamily", Moved, &O::FontFamily, &O::SetFontFamily, "Inter", text("Segoe UI"),
            text("Inter"));
        add(group, name + "FontWeight", Moved, &O::FontWeight, &O::SetFontWeight, FontWeight::ExtraBlack, text("600"),
            text("950"));
        add(group, name + "FontStyle", Moved, &O::FontStyle, &O::SetFontStyle, FontStyle::Italic, text("Normal"),
            text("Italic"));
        add(group, name + "FontSize", Moved, &O::FontSize, &O::SetFontSize, 10.5F, 24.F, 10.5F);
        add(group, name + "TextColor", Moved, &O::FontColor, &O::SetFontColor, QColor(1, 2, 3, 128), text("#FFFFFFFF"),
            text("#80010203"));
        add(group, name + "TextAlignment", Moved, &O::TextAlignment, &O::SetTextAlignment, TextAlignment::MiddleRight,
            6, 9);
        // The four margins are joined in the order left, top, right, bottom, so QMarginsF(1, 2, 3,
        // 4) gives 1|2|3|4.
        add(group, name + "TextThickness", Moved, &O::TextThickness, &O::SetTextThickness, QMarginsF(1, 2, 3, 4),
            text("90|60|90|160"), text("1|2|3|4"));
        flag(group, name + "HasShadowEffect", Moved, &O::HasShadowEffect, &O::SetHasShadowEffect, true);
        add(group, name + "ShadowAmount", Moved, &O::ShadowAmount, &O::SetShadowAmount, 5.F, 2.F, 5.F);
        add(group, name + "ShadowColor", Moved, &O::ShadowColor, &O::SetShadowColor, QColor(4, 5, 6, 7),
            text("#FF000000"), text("#07040506"));
    }
    return rows;
}

// Reads the raw value without going through a group, so it neither stores a default nor checks a
// type. A missing key gives a null value.
SettingValue Stored(const Row& row, bool isRoaming)
{
    return (isRoaming ? SettingsSection::Roaming() : SettingsSection::Local()).Section(row.Container).Get(row.Key);
}

void SwitchAll(bool isRoamingEnabled)
{
    // GeneralSettings has no place here, so its rows stay visible whichever copy the other groups
    // use.
    Settings::NetworkSettings().SelectStore(isRoamingEnabled);
    Settings::BackgroundSettings().SelectStore(isRoamingEnabled);
    Settings::LockScreenSettings().SelectStore(isRoamingEnabled);
    Settings::BingSettings().SelectStore(isRoamingEnabled);
    Settings::WinSpotlightSettings().SelectStore(isRoamingEnabled);
    Settings::PictureOverlaySettings().SelectStore(isRoamingEnabled);
}

// Runs in a child process. It changes both the choice of copy and a value in that copy, so the
// parent has to notice the two together.
const ChildRole Writer("preferences-writer", [](const QStringList&) {
    Settings::BackgroundSettings().SelectStore(false);
    Settings::BackgroundSettings().Set(TargetRows::Fit, PictureFitOption::Tile);
});

} // namespace

TEST(Preferences, EachStoresItsDefaultAndItsValueUnderItsKeyInItsCopy)
{
    for (const Row& row : AllPreferences()) {
        SCOPED_TRACE((row.Container + '/' + row.Key).toStdString());
        const bool isRoaming = row.Kept != OnThisDevice;

        // This read must come first, since it is what stores the default that the next line
        // expects.
        EXPECT_FALSE(row.IsOther());
        EXPECT_EQ(Stored(row, isRoaming), row.IsRead ? row.StoredDefault : SettingValue());
        row.SetOther();
        EXPECT_TRUE(row.IsOther());
        EXPECT_EQ(Stored(row, isRoaming), row.StoredOther);
        EXPECT_TRUE(Stored(row, !isRoaming).IsNull());
    }
}

TEST(Preferences, TheRoamingSwitchTakesItsKeysThereAndBack)
{
    const std::vector<Row> rows = AllPreferences();
    for (const Row& row : rows)
        row.SetOther();

    // Local comes first because the values were just written to the roaming copy; the second round
    // brings them back.
    for (const bool isRoaming : {false, true}) {
        SwitchAll(isRoaming);
        for (const Row& row : rows) {
            SCOPED_TRACE(Format("{0}/{1}, roaming: {2}", row.Container, row.Key, isRoaming).toStdString());
            // A key that is left behind keeps its value in the roaming copy, so it reads as its
            // default while the local one is in use. DoNotUseMeteredConnection, for instance, was
            // set to false, reads true after the switch to local, and false again after the
            // return.
            const bool isOutOfSight = row.Kept == LeftBehind && !isRoaming && row.Container != "GeneralSettings";
            EXPECT_EQ(row.IsOther(), !isOutOfSight);
            if (row.Kept == Moved) {
                EXPECT_EQ(Stored(row, isRoaming), row.StoredOther);
                EXPECT_TRUE(Stored(row, !isRoaming).IsNull());
            }
        }
    }
}

TEST(Preferences, ASwitchThatFailsChangesNothing)
{
    auto& group = Settings::BackgroundSettings();
    group.Set(TargetRows::Source, PictureSourceOption::Bing);
    const QStringList before = StoredRows();
    // The test stored the source but no fill colour, yet the switch tries to insert FillColor too,
    // and the trigger refuses exactly that row. The switch has to undo whatever it had written or
    // removed by then, or the rows would differ below.
    Database::Settings().Run("CREATE TRIGGER refuse BEFORE INSERT ON setting WHEN new.store = 'local'"
                             " AND new.key = 'FillColor' BEGIN SELECT RAISE(ABORT, 'refused'); END");

    EXPECT_THROW(group.SelectStore(false), DatabaseException);
    EXPECT_EQ(StoredRows(), before);
}

TEST(Preferences, WritesOfAnotherProcessAreReadAtOnce)
{
    const auto& group = Settings::BackgroundSettings();
    // Reading before the child runs gives this process a chance to hold on to an old value, which
    // the last check would reveal.
    EXPECT_EQ(group.Get(TargetRows::Fit), PictureFitOption::Fill);

    // If the child fails, nothing was written and the checks below would mean nothing, so the test
    // ends here.
    ASSERT_EQ(ChildProcess(Writer).WaitForExit(), 0);
    EXPECT_FALSE(group.IsRoamingEnabled());
    EXPECT_EQ(group.Get(TargetRows::Fit), PictureFitOption::Tile);
}

TEST(Preferences, AValueOfAnotherTypeFailsTheReadAndStays)
{
    for (const Row& row : AllPreferences()) {
        if (!row.IsRead)
            continue;
        SCOPED_TRACE((row.Container + '/' + row.Key).toStdString());
        const bool isRoaming = row.Kept != OnThisDevice;
        (isRoaming ? SettingsSection::Roaming() : SettingsSection::Local()).Section(row.Container).Set(row.Key, 0.5);

        // Keys with these endings fall back to their default when the stored value can't be
        // understood, while the rest throw. FontFamily is text as well but isn't among them.
        // FontSize and ShadowAmount throw too, because they are kept as float and 0.5 is a double.
        const bool readsAnyText = row.Key.endsWith("Color") || row.Key.endsWith("Weight") || row.Key.endsWith("Style")
            || row.Key.endsWith("Thickness");
        if (readsAnyText)
            EXPECT_FALSE(row.IsOther());
        else
            EXPECT_THROW(row.IsOther(), WrongType);
        // Neither way of reading may repair the row: the unusable value has to be there
        // afterwards.
        EXPECT_EQ(Stored(row, isRoaming), SettingValue(0.5));
    }
}

TEST(Preferences, SyncingCopiesOneTargetsOverlayOntoTheOther)
{
    auto& overlay = Settings::PictureOverlaySettings();
    std::vector<Row> rows = AllPreferences();
    // This leaves the ten overlay rows of each target and drops IsSyncSettingsEnabled, which
    // belongs to neither.
    std::erase_if(
        rows, [](const Row& row) { return !row.Key.startsWith("Background") && !row.Key.startsWith("Lockscreen"); });
    const auto changed = [&] { return std::ranges::count_if(rows, [](const Row& row) { return row.IsOther(); }); };
    for (const Row& row : rows) {
        if (row.Key.startsWith("Lockscreen"))
            row.SetOther();
    }

    // The argument names the target to copy from. None copies nothing, so just the ten lock screen
    // rows differ from their defaults; copying from the lock screen brings the count to 20.
    overlay.SyncSettings(None);
    EXPECT_EQ(changed(), 10);
    overlay.SyncSettings(Lockscreen);
    EXPECT_EQ(changed(), 20);

    // The lock screen still has Inter at this point. Copying the blank name from the background
    // must not keep Inter or pass the blanks on, but lead back to the default font.
    overlay.SetFontFamily(Background, "  ");
    overlay.SyncSettings(Background);
    EXPECT_EQ(overlay.FontFamily(Lockscreen), "Segoe UI");
}

} // namespace Orvinel::SolvaneApp::Testing
