/*
 * Checks which telemetry events the settings groups send, and how stored values are spelled in
 * them. The tests write through a group's setters and let it report, either by SendTelemetryData()
 * or within a call such as SelectStore(). They then compare the recorder's event names, in the
 * order sent, or the properties of an event. A report also lists the properties that were left
 * alone, so the expected texts fix the defaults too.
 */
#include "data/settings/Settings.h"
#include "tests/support/TelemetryRecorder.h"
#include "tests/support/Testing.h"

namespace Orvinel::SolvaneApp::Testing {

using namespace Data;
using testing::ElementsAre;
using testing::IsEmpty;

class SettingsReports : public testing::Test {
protected:
    /// The event's properties as "name=value", joined by blanks.
    QString Reported(const QString& event) const
    {
        QStringList entries;
        // Where a test sends several events of one name, only the last is spelled.
        for (const auto& [name, value] : m_telemetry.LastEvent(event))
            entries << name + '=' + value;
        return entries.join(' ');
    }

    // Installed while the fixture is built, so the recorder is in place before the test's first
    // write.
    TelemetryRecorder& m_telemetry = TelemetryRecorder::Install();
};

TEST_F(SettingsReports, AGroupReportsOnceForEachSpellOfWrites)
{
    auto& group = Settings::LockScreenSettings();
    // None of these three calls leaves anything to report: the last local picture is not among the
    // reported properties, nothing is pending for the second call, and the third selects the store
    // that is already in use.
    group.SetLastLocalPicture("not a preference");
    group.SendTelemetryData();
    group.SelectStore(true);
    EXPECT_THAT(m_telemetry.EventNames(), IsEmpty());

    group.Set(TargetRows::Source, PictureSourceOption::OneBing);
    group.SendTelemetryData();
    // The first call has sent what was pending, so this one must send nothing.
    group.SendTelemetryData();
    EXPECT_THAT(m_telemetry.EventNames(), ElementsAre("SetSettings.Lockscreen"));
    // Only Option was written; the rest are defaults. A date that is not set is spelled as an
    // empty text.
    EXPECT_EQ(Reported("SetSettings.Lockscreen"),
              "IsRoamingEnabled=True Option=OneBing SlideshowTimingOption=OneHour IsRandomSlideshow=False "
              "IsRecursiveSlideshow=False PictureFitOption=Fill DelayUpdateExpireDate= HasOverlayDescription=False "
              "FillColor=#FF000000");
}

TEST_F(SettingsReports, ASwitchReportsItsGroup)
{
    // Leaving the default store is a change that a group reports by itself, without
    // SendTelemetryData().
    Settings::NetworkSettings().SelectStore(false);
    Settings::BingSettings().SelectStore(false);
    Settings::WinSpotlightSettings().SelectStore(false);
    Settings::PictureOverlaySettings().SelectStore(false);

    // Bing and WinSpotlight each add an event for their alert, and the overlay sends one for each
    // target, background first: 1 + 2 + 2 + 2 = 7 events from four calls.
    EXPECT_THAT(m_telemetry.EventNames(),
                ElementsAre("SetSettings.Network", "SetSettings.Bing", "SetSettings.Alert.Bing",
                            "SetSettings.WinSpotlight", "SetSettings.Alert.WinSpotlight",
                            "SetSettings.BackgroundPictureOverlay", "SetSettings.LockscreenPictureOverlay"));
    EXPECT_EQ(Reported("SetSettings.Network"), "IsRoamingEnabled=False UseWiFiOnly=False");
    EXPECT_EQ(
        Reported("SetSettings.Bing"),
        "IsRoamingEnabled=False IsAppTileUseDailyImage=False IsAutosaveImage=False RegionalDailyImageSource=Auto");
    EXPECT_EQ(
        Reported("SetSettings.Alert.WinSpotlight"),
        "IsThrowAlertWhenNewImageAvailableEnabled=False AlertSelectedOption=Automatic Metric.CustomTimeForAlert=420");
    // The overlay's properties carry their target as a prefix. Removing it leaves the bare names.
    EXPECT_EQ(Reported("SetSettings.LockscreenPictureOverlay").remove("Lockscreen"),
              "IsSyncSettingsEnabled=True FontFamily=Segoe UI FontWeight=600 FontStyle=Normal FontSize=24 "
              "TextAlignment=BottomRight TextThickness=90,60,90,160 TextColor=#FFFFFFFF HasShadowEffect=True "
              "ShadowAmount=2 ShadowColor=#FF000000");
}

TEST_F(SettingsReports, TheDisplaySizeIsReportedWhenItChangesAndAnOptimalSizeAlways)
{
    // This is the default size, so the call changes nothing and sends nothing. In the loop, the
    // first round changes the size and reports it, and the second finds it unchanged. The optimal
    // size is sent in both rounds, which gives one general event and two of Bing's.
    Settings::GeneralSettings().SetDisplaySize({1920, 1080});
    for (int round = 0; round < 2; ++round) {
        Settings::GeneralSettings().SetDisplaySize({2560, 1440});
        Settings::BingSettings().SetOptimalPictureSize({1366, 768});
    }

    EXPECT_THAT(m_telemetry.EventNames(),
                ElementsAre("SetSettings.General", "SetOptimalImgSize.Bing", "SetOptimalImgSize.Bing"));
    EXPECT_EQ(Reported("SetSettings.General"),
              "IsRoamingEnabled=True DisplaySize.Width=2560 DisplaySize.Height=1440 ApplicationTheme=Default "
              "IsDonationMenuActivated=True PrivacyMode=Full Audience=");
    EXPECT_EQ(Reported("SetOptimalImgSize.Bing"), "Metric.Width=1366 Metric.Height=768");
}

TEST_F(SettingsReports, OnlyARingOtherThanStableOverridesThePrivacyMode)
{
    auto& general = Settings::GeneralSettings();
    general.SetPrivacyMode(Core::PrivacyMode::Basic);
    // Case and surrounding blanks do not count: this is still the stable ring, so the mode stays
    // Basic.
    general.SetAudience(" sTable ");
    general.InitializePrivacy();
    EXPECT_EQ(general.PrivacyMode(), Core::PrivacyMode::Basic);

    general.SetAudience("beta");
    general.InitializePrivacy();
    general.InitializePrivacy();
    EXPECT_EQ(general.PrivacyMode(), Core::PrivacyMode::Full);
    // One event for the whole sequence: the repeated call finds the mode already at Full and must
    // not report again.
    EXPECT_THAT(m_telemetry.EventNames(), ElementsAre("SetSettings.General"));
}

TEST_F(SettingsReports, SpellEachKindOfStoredValueAsTheyAlwaysHave)
{
    // Each value set here differs from its default, so a setter without effect would show in the
    // report.
    auto& overlay = Settings::PictureOverlaySettings();
    overlay.SetIsSyncSettingsEnabled(false);
    overlay.SetFontFamily(PersonalizationTarget::Lockscreen, "Inter");
    overlay.SetFontWeight(PersonalizationTarget::Lockscreen, FontWeight::ExtraBlack);
    overlay.SetFontStyle(PersonalizationTarget::Lockscreen, FontStyle::Italic);
    overlay.SetFontSize(PersonalizationTarget::Lockscreen, 10.5F);
    overlay.SetTextAlignment(PersonalizationTarget::Lockscreen, TextAlignment::MiddleRight);
    // The order is left, top, right, bottom. Reports join the sides with commas, while the stored
    // form uses '|'.
    overlay.SetTextThickness(PersonalizationTarget::Lockscreen, {1, 2.5, 3, 4});
    // Alpha is the last argument but comes first in the text: 128 is hexadecimal 80, which gives
    // #80010203.
    overlay.SetFontColor(PersonalizationTarget::Lockscreen, QColor(1, 2, 3, 128));
    overlay.SetHasShadowEffect(PersonalizationTarget::Lockscreen, false);
    overlay.SendTelemetryData();
    auto& general = Settings::GeneralSettings();
    general.SetThemeChoice(ThemeChoice::Dark);
    general.SetIsDonationMenuShown(false);
    general.SetPrivacyMode(Core::PrivacyMode::Basic);
    general.SetAudience("beta");
    general.SendTelemetryData();

    EXPECT_EQ(Reported("SetSettings.LockscreenPictureOverlay"),
              "IsSyncSettingsEnabled=False LockscreenFontFamily=Inter LockscreenFontWeight=950 "
              "LockscreenFontStyle=Italic LockscreenFontSize=10.5 LockscreenTextAlignment=MiddleRight "
              "LockscreenTextThickness=1,2.5,3,4 LockscreenTextColor=#80010203 LockscreenHasShadowEffect=False "
              "LockscreenShadowAmount=2 LockscreenShadowColor=#FF000000");
    // One call reports both targets. The background was not written, so it shows its defaults,
    // apart from the sync switch that both share.
    EXPECT_EQ(Reported("SetSettings.BackgroundPictureOverlay"),
              "IsSyncSettingsEnabled=False BackgroundFontFamily=Segoe UI BackgroundFontWeight=600 "
              "BackgroundFontStyle=Normal BackgroundFontSize=24 BackgroundTextAlignment=BottomRight "
              "BackgroundTextThickness=90,60,90,160 BackgroundTextColor=#FFFFFFFF BackgroundHasShadowEffect=True "
              "BackgroundShadowAmount=2 BackgroundShadowColor=#FF000000");
    EXPECT_EQ(Reported("SetSettings.General"),
              "IsRoamingEnabled=True DisplaySize.Width=1920 DisplaySize.Height=1080 ApplicationTheme=Dark "
              "IsDonationMenuActivated=False PrivacyMode=Basic Audience=beta");
}

} // namespace Orvinel::SolvaneApp::Testing
