/*
 * Operates the overlay settings page and checks what is stored, which targets are rendered again
 * and how the text looks in the pictures. A test that needs rendering applies a picture with
 * UseBing, opens the page with Open, changes controls and then reads Stored, Updates or pixels.
 * Open clears the telemetry, so Updates lists only what happened since. Both targets share one
 * look unless syncing is turned off, which is why a change on one target's page is often expected
 * for both.
 */
#include "app/infrastructure/Navigation.h"
#include "data/settings/Settings.h"
#include "imaging/PersonalizationHelper.h"
#include "imaging/pictures/StoredTextOverlay.h"
#include "platform/settings/Database.h"
#include "platform/system/ChosenLanguage.h"
#include "tests/app/TestWindow.h"
#include "tests/support/FakeClock.h"
#include "tests/support/PictureServices.h"
#include "tests/support/RefusedSettingWrites.h"
#include "tests/support/TelemetryRecorder.h"
#include "tests/support/TestDesktop.h"
#include "tests/support/TestPictures.h"

#include <QFontDatabase>

namespace Orvinel::SolvaneApp::Testing {

namespace {

using namespace Data;
using enum PersonalizationTarget;
using testing::ElementsAre;
using testing::IsEmpty;

/// Where the picture has this colour, which no landscape has.
QRect AreaOf(const QImage& picture, QColor color)
{
    // Starts empty and grows by one pixel at a time into the box around all matches. Without a
    // match it stays empty, which callers test with isEmpty. One stray match would widen it.
    QRect area;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // The differences of the three channels are added up, which lets slightly altered
            // pixels pass. Against pure green, (10, 235, 10) differs by 10 + 20 + 10 = 40 and
            // counts, while (30, 225, 30) differs by 90 and does not.
            if (qAbs(qRed(pixel) - color.red()) + qAbs(qGreen(pixel) - color.green())
                    + qAbs(qBlue(pixel) - color.blue())
                < 60)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

class PictureOverlayPage : public testing::Test {
protected:
    void UseBing(PersonalizationTarget target, bool hasDescription = true) const
    {
        // Source and overlay rows must be written before the picture is applied, because the
        // rendering depends on them.
        Settings::For(target).Set(TargetRows::Source, PictureSourceOption::Bing);
        Settings::For(target).Set(TargetRows::HasOverlay, hasDescription);
        // A failed ASSERT leaves only this helper. The test that called it goes on.
        ASSERT_TRUE(WaitFor(Imaging::PersonalizationHelper::UseDailyImageAsAsync(target, PictureType::Bing, false)));
    }

    void Open(PersonalizationTarget target) const
    {
        App::Navigation::Navigate(App::PageType::PictureOverlayPage, QVariant::fromValue(target),
                                  App::NavigationLevel::SubPage);
        // Waits until the page is there and has come to rest. Clearing the telemetry earlier could
        // leave events of the opening among those a test counts.
        ASSERT_TRUE(m_window.Shows("FontFamily"));
        m_window.Settle();
        m_telemetry.Clear();
    }

    void ChooseColor(const QString& picker, const QString& code) const
    {
        m_window.Click(picker);
        // The line break confirms the code, which may come with or without the leading "#". Escape
        // then closes the picker, and waiting for that keeps the next click from landing on it.
        m_window.Type("ColorCode", code + '\n');
        m_window.Press(Qt::Key_Escape);
        ASSERT_TRUE(m_window.Hides("ColorCode"));
    }

    QStringList Updates() const
    {
        // Settling first lets pending renderings finish. The list is not cleared afterwards, so a
        // second call in the same test repeats the earlier entries.
        m_window.Settle();
        QStringList actions;
        for (const auto& event : m_telemetry.Events()) {
            if (event.Name == "UserAction.PictureOverlaySettings")
                actions << event.Values.Get("Action");
        }
        return actions;
    }

    QImage Sample() const { return m_window.Property("Sample", "picture").value<QImage>(); }
    static auto Stored(PersonalizationTarget target) { return Imaging::StoredTextOverlay(target, {}); }

    // Members are built in this order, so clock, desktop and services are in place before the
    // window comes up, and they outlive it.
    const FakeClock& m_clock = FakeClock::Install();
    const TestDesktop m_desktop;
    const PictureServices m_services;
    const TestWindow m_window{"m_network"};
    TelemetryRecorder& m_telemetry = TelemetryRecorder::Install();
    PictureOverlaySettings& m_overlay = Settings::PictureOverlaySettings();
};

TEST_F(PictureOverlayPage, EveryControlStoresItsValueForBothTargets)
{
    Open(Lockscreen);
    const QStringList families = m_window.Property("FontFamily", "model").toStringList();
    // Picks a family other than the one displayed, so that the choice is a real change and its
    // storing can be seen.
    const QString family =
        families.first() == m_window.Property("FontFamily", "displayText") ? families.last() : families.first();
    m_window.Choose("FontFamily", family);
    m_window.TabTo("FontSize");
    m_window.Press(Qt::Key_Right);
    m_window.Choose("FontWeight", "Light");
    m_window.Choose("FontStyle", "Italic");
    ChooseColor("FontColor", "12ab34");
    m_window.Click("ShadowHeader");
    ChooseColor("ShadowColor", "#000080");
    m_window.TabTo("ShadowSize");
    m_window.Press(Qt::Key_Left);
    // Turned off last, because size and colour of the shadow cannot be edited once the effect is
    // off.
    m_window.Click("HasShadowEffect");
    m_window.Choose("TextAlignment", "Middle left");
    m_window.Click("MarginsHeader");
    m_window.Type("positionLeft", "1\n");
    m_window.Type("positionTop", "2\n");
    m_window.Type("positionRight", "3\n");
    m_window.Type("positionBottom", "1400\n");

    // The page was opened for the lock screen only. The margins stand in the order left, top,
    // right, bottom, and the shadow keeps its edited size and colour although it is off.
    const Imaging::PictureTextOverlayOptions expected{{},
                                                      family,
                                                      25,
                                                      FontStyle::Italic,
                                                      FontWeight::Light,
                                                      TextAlignment::MiddleLeft,
                                                      {1, 2, 3, 1400},
                                                      QColor("#12ab34"),
                                                      false,
                                                      1.5,
                                                      QColor("#000080")};
    EXPECT_EQ(Stored(Lockscreen), expected);
    EXPECT_EQ(Stored(Background), expected);
    EXPECT_FALSE(m_window.Find("ShadowSize").isEnabled());
    EXPECT_FALSE(m_window.Find("ShadowColor").isEnabled());

    App::Navigation::GoBack();
    // The settings are reported when the page is left.
    EXPECT_TRUE(m_telemetry.EventNames().contains("SetSettings.LockscreenPictureOverlay"));
}

TEST_F(PictureOverlayPage, ASwitchGoesBackWhenItsValueCannotBeStored)
{
    Open(Background);
    // Set up after opening and limited to one key, so that the page loads normally and just this
    // switch fails to store.
    const RefusedSettingWrites refused("LIKE '%HasShadowEffect%'");

    m_window.Click("ShadowHeader");
    m_window.Click("HasShadowEffect");
    EXPECT_TRUE(m_window.Text("Message").contains("disk full"));
    // The click had turned the switch off. It must return to on, or it would show a value that was
    // never stored.
    EXPECT_TRUE(m_window.IsChecked("HasShadowEffect"));
    EXPECT_TRUE(Stored(Background).HasShadowEffect);
}

TEST_F(PictureOverlayPage, ABurstOfChangesRendersTwiceAndEndsOnTheLastAlsoWhenThePageIsLeft)
{
    // A colour of its own makes the text measurable before the change. The green set later tells
    // the new rendering from this one.
    m_overlay.SetFontColor(Background, Qt::magenta);
    UseBing(Background);
    UseBing(Lockscreen);
    const QRect before = AreaOf(ReadPicture(*m_desktop.Background()), Qt::magenta);
    Open(Background);

    // Without a turn of the event loop, so that all come while the first is being rendered.
    auto* model = m_window.Property("ContentHost", "item").value<QObject*>()->property("model").value<QObject*>();
    // Sizes 25 to 48 are 24 changes, and alignment and colour make it 26.
    for (int size = 25; size <= 48; ++size)
        model->setProperty("fontSize", size);
    model->setProperty("selectedTextAlignment", int(TextAlignment::TopLeft));
    model->setProperty("fontColor", QColor(Qt::green));
    App::Navigation::GoBack();

    // Two renderings for two targets: the first change starts one, and the other 25 are gathered
    // into a second. Updates also waits for both to finish, so the files may only be read after
    // it.
    EXPECT_THAT(Updates(),
                ElementsAre("Update.Background", "Update.Lockscreen", "Update.Background", "Update.Lockscreen"));
    for (const auto& file : {m_desktop.Background(), m_desktop.LockScreen()}) {
        const QRect text = AreaOf(ReadPicture(*file), Qt::green);
        // The tolerances leave room for the shape of the letters in whichever font is used. The
        // height shows that the last size won, not one from the middle of the burst.
        EXPECT_NEAR(text.left(), 90, 10);
        EXPECT_NEAR(text.top(), 70, 20);
        EXPECT_GT(text.height(), 1.5 * before.height());
    }
}

TEST_F(PictureOverlayPage, OpeningAndLeavingChangesNothingEvenWithAFontThatIsMissing)
{
    m_overlay.SetFontFamily(Background, "No Such Family");
    m_overlay.SetFontWeight(Background, FontWeight::Black);
    m_overlay.SetFontSize(Background, 200);
    // Reports the changes made so far, so that an event found after leaving could only come from
    // the page.
    m_overlay.SendTelemetryData();
    UseBing(Background);
    const auto before = std::tuple(Stored(Background), Stored(Lockscreen), m_desktop.Background());

    Open(Background);
    // The box falls back to a family that exists, and the weight box stays blank. Neither may be
    // written back as if the user had chosen it.
    EXPECT_TRUE(QFontDatabase::hasFamily(m_window.Property("FontFamily", "displayText").toString()));
    EXPECT_EQ(m_window.Property("FontWeight", "displayText"), "");
    // Loads the page a second time, which must store as little as the first.
    App::Navigation::RefreshCurrentView();
    App::Navigation::GoBack();

    EXPECT_THAT(Updates(), IsEmpty());
    EXPECT_EQ(std::tuple(Stored(Background), Stored(Lockscreen), m_desktop.Background()), before);
    EXPECT_FALSE(m_telemetry.EventNames().contains("SetSettings.BackgroundPictureOverlay"));
}

TEST_F(PictureOverlayPage, TheTargetsStayApartThroughARoamingSwitchUntilTheyAreJoined)
{
    // From here on each target has a look of its own.
    m_overlay.SetIsSyncSettingsEnabled(false);
    UseBing(Background);
    UseBing(Lockscreen);
    Open(Lockscreen);

    m_window.Click("IsRoamingEnabled");
    m_window.Choose("FontStyle", "Italic");
    // The roaming switch must not join the targets as a side effect: only the lock screen is
    // rendered, and the background keeps its style.
    EXPECT_THAT(Updates(), ElementsAre("Update.Lockscreen"));
    EXPECT_FALSE(m_overlay.IsSyncSettingsEnabled());
    EXPECT_EQ(m_overlay.FontStyle(Background), FontStyle::Normal);

    m_window.Click("IsApplySettingsToAllOptions");
    // The first entry is still the one from above. Joining renders both targets, and the
    // background takes over the style of the page that is open.
    EXPECT_THAT(Updates(), ElementsAre("Update.Lockscreen", "Update.Background", "Update.Lockscreen"));
    EXPECT_EQ(m_overlay.FontStyle(Background), FontStyle::Italic);
}

TEST_F(PictureOverlayPage, RendersNothingWithoutADescriptionOrOnAPictureThatIsNotOurs)
{
    // With the description off for the page's own target, nothing is rendered, not even the lock
    // screen, which does have one.
    UseBing(Background, false);
    UseBing(Lockscreen);
    Open(Background);
    EXPECT_TRUE(m_window.Has("DescriptionIsOff"));
    m_window.Choose("FontStyle", "Italic");
    EXPECT_THAT(Updates(), IsEmpty());

    Settings::For(Background).Set(TargetRows::HasOverlay, true);
    Settings::For(Background).Set(TargetRows::Source, PictureSourceOption::System);
    // The rows were changed behind the page's back, so it is loaded again before the next choice.
    App::Navigation::RefreshCurrentView();
    m_window.Choose("FontStyle", "Normal");
    // The background now shows a picture from the system, which must not be replaced. The shared
    // look still reaches the lock screen.
    EXPECT_THAT(Updates(), ElementsAre("Update.Lockscreen"));
}

TEST_F(PictureOverlayPage, SaysSoWhileTheDesktopRefusesThePicture)
{
    UseBing(Background);
    Open(Background);
    // Refused only now, because UseBing needs the desktop to accept its picture.
    m_desktop.Refuse();
    m_window.Click("HasShadowEffect");
    EXPECT_TRUE(m_window.Shows("DesktopProblem"));

    m_desktop.Accept();
    // Any further change renders again, and its success takes the notice away.
    m_window.Click("HasShadowEffect");
    EXPECT_TRUE(m_window.Hides("DesktopProblem"));
}

TEST_F(PictureOverlayPage, TheSampleAndThePreviewFollowTheLook)
{
    UseBing(Background);
    Open(Background);
    const auto preview = [&] { return m_window.Property("PictureImage", "picture").value<QImage>(); };
    // Makes sure that green found later comes from the text and not from the picture.
    EXPECT_TRUE(AreaOf(preview(), Qt::green).isEmpty());

    ChooseColor("FontColor", "00ff00");
    const QRect small = AreaOf(Sample(), Qt::green);
    // The click moves the slider to a larger size, so the small text has to be measured before it.
    m_window.Click("FontSize");
    m_window.Settle();
    EXPECT_FALSE(small.isEmpty());
    EXPECT_GT(AreaOf(Sample(), Qt::green).height(), 1.5 * small.height());
    EXPECT_FALSE(AreaOf(preview(), Qt::green).isEmpty());

    m_overlay.SetFontSize(Background, 96);
    App::Navigation::RefreshCurrentView();
    m_window.Resize(420);
    // The second argument asks for a rectangle strictly inside: text that touches the edge would
    // count as cut off. A large font in a narrow window is the hard case.
    EXPECT_TRUE(Sample().rect().contains(AreaOf(Sample(), Qt::green), true));
}

TEST_F(PictureOverlayPage, TheSampleIsDrawnAgainForTheRoomThatItIsGiven)
{
    Open(Background);
    const auto room = [&] {
        // The item's size can be fractional, while an image has whole pixels, so it is rounded
        // before comparing.
        return QSizeF(m_window.Property("Sample", "width").toReal(), m_window.Property("Sample", "height").toReal())
            .toSize();
    };
    const QSize wide = room();
    EXPECT_EQ(Sample().size(), wide);

    m_window.Resize(420);
    m_window.Settle();
    // Without a real change of room, the comparison below would hold even for a sample that was
    // never redrawn.
    ASSERT_NE(room(), wide);
    EXPECT_EQ(Sample().size(), room());
}

TEST_F(PictureOverlayPage, TheColorPickerKeepsItsHueThroughGreyAndWorksFromTheKeyboard)
{
    Open(Background);
    m_window.Reach("FontColor");
    m_window.TabTo("FontColor");
    m_window.Press(Qt::Key_Space);
    m_window.Click("ColorHue");
    // White has no hue, so the colour itself cannot remember the click. The picker has to keep the
    // hue on its own until a shade is chosen.
    EXPECT_EQ(m_overlay.FontColor(Background), Qt::white);

    m_window.Click("ColorShade");
    // The kept hue shows here: hue 180 at half saturation and half brightness gives 128 for green
    // and blue and half of that, 64, for red.
    EXPECT_THAT(m_overlay.FontColor(Background), IsAbout(QColor(64, 128, 128)));
    m_window.Press(Qt::Key_Up);
    // Brightness was about 128, so a value above 130 proves that the key raised it.
    EXPECT_GT(m_overlay.FontColor(Background).value(), 130);

    // An incomplete code is left in the field. The preset chosen next must replace it.
    m_window.Type("ColorCode", "12\n");
    m_window.Click("#e5484d");
    EXPECT_EQ(m_overlay.FontColor(Background), QColor("#e5484d"));
    EXPECT_EQ(m_window.Text("ColorCode"), "#E5484D");
    m_window.Screenshot("color-picker");
    m_window.Press(Qt::Key_Escape);
    EXPECT_EQ(m_window.Focused(), "FontColor");
}

TEST_F(PictureOverlayPage, NamesEveryChoiceInEachLanguage)
{
    UseBing(Lockscreen);
    // The language is set before opening, so that the page is built with it, and the page is left
    // again before the next round.
    for (const QString language : {"en", "de"}) {
        Platform::ChosenLanguage::Set(language);
        Open(Lockscreen);
        // Compares whole entries, so this fails when a choice has an empty name.
        for (const char* box : {"FontStyle", "FontWeight", "TextAlignment"})
            EXPECT_FALSE(m_window.Property(box, "model").toStringList().contains(""));
        m_window.Click("MarginsHeader");
        m_window.Click("ShadowHeader");
        m_window.SaveScreenshots("overlay-" + language, 1560);
        App::Navigation::GoBack();
    }
}

} // namespace

} // namespace Orvinel::SolvaneApp::Testing
