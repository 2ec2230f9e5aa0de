/*
 * Works the settings page that the background and the lock screen have in common, and checks what
 * reaches the desktop, the stored settings, the scheduled tasks and the telemetry. A choice in the
 * window takes effect through work that goes on after the click, so the tests settle the window
 * before they read a result. Two suites are driven by tables, one with a row for a picture source
 * and one with a row for a desktop; the other tests stand alone. Pictures are recognised by the
 * name of their landscape, which survives another fit or an overlay, while comparing pixels or
 * file paths shows that they were rendered again.
 */
#include "app/infrastructure/Navigation.h"
#include "app/shell/Pages.h"
#include "platform/background/TaskRegistrations.h"
#include "platform/settings/Database.h"
#include "platform/system/ChosenLanguage.h"
#include "tests/personalization/TargetPageFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/MockNetwork.h"
#include "tests/support/RefusedSettingWrites.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Orvinel::SolvaneApp::Testing {

namespace {

using namespace Data;
using namespace Platform;
using testing::IsEmpty;

using TargetPage = TargetPageFixture;

// One source as the user chooses it, with the state of the page and the system that has to follow.
struct SourceCase {
    // Goes into the names of the screenshots, so it has to be unique and fit for a file name.
    const char* Name;
    // The text of the entry in the `Source` box, which is how the test picks it.
    const char* Entry;
    PictureSourceOption Option;
    // A function because the answer may exist only during the test: `Spotlight` reads the picture
    // that is stored at the time of the call.
    std::function<QString()> Landscape;
    /// The task that keeps the picture changing.
    QStringList Tasks;
    /// Those of `Controls` that the page shows.
    QStringList Shown;
};

// The order matters. `Those` keeps it and string lists are compared by position, so a row's
// `Shown` has to name its controls in this same order.
const QStringList Controls{"Browse",    "PictureChoose", "UpdateNow",   "ChangeTiming", "SlideshowTiming",
                           "AddFolder", "Pause",         "ShowHistory", "PictureFit",   "Preview"};
const QStringList DailyControls{"UpdateNow", "ChangeTiming", "Pause", "ShowHistory", "PictureFit", "Preview"};
// A source that keeps one picture has nothing to update, time or pause, but lets the user choose
// another.
const QStringList OnePictureControls{"PictureChoose", "ShowHistory", "PictureFit", "Preview"};
const QString Sync = "PicturesSyncBackgroundTask";
const QString Slideshow = "SlideshowBackgroundTask";

const auto Bing = [] { return PictureServices::BingLandscape().Name; };

// Stands below the lists and names that it copies, since the constants of a file are initialised
// from top to bottom.
const SourceCase Sources[] = {
    {"Photo",
     "One of my pictures",
     PictureSourceOption::Photo,
     [] { return TestAlbum::Name(1); },
     {},
     {"Browse", "PictureFit", "Preview"}},
    {"Bing", "Bing", PictureSourceOption::Bing, Bing, {Sync}, DailyControls},
    {"Spotlight", "Windows Spotlight", PictureSourceOption::WindowsSpotlight, Spotlight, {Sync}, DailyControls},
    {"OneBing", "One picture from Bing", PictureSourceOption::OneBing, Bing, {}, OnePictureControls},
    {"OneSpotlight",
     "One picture from Windows Spotlight",
     PictureSourceOption::OneWindowsSpotlight,
     Spotlight,
     {},
     OnePictureControls},
    {"Slideshow",
     "Slideshow",
     PictureSourceOption::Slideshow,
     [] { return TestAlbum::Name(0); },
     {Slideshow},
     {"UpdateNow", "SlideshowTiming", "AddFolder", "Pause", "PictureFit", "Preview"}},
};

// Filters its own copy of the names and keeps their order. With Bing chosen, `Those({Sync,
// Slideshow}, IsRegistered)` gives `{Sync}`.
QStringList Those(QStringList names, const std::function<bool(const QString&)>& holds)
{
    names.removeIf(std::not_fn(holds));
    return names;
}

// Runs its tests once for each row of `Sources`, on whichever target's page the window shows.
class TargetSource : public TargetPageFixture, public testing::WithParamInterface<SourceCase> {
protected:
    void ChooseSource(const TestWindow& window) const
    {
        // Gives the slideshow something to play. It is made for the other sources too, and its
        // landscape 0 differs from the photo's landscape 1, so the one cannot pass for the other.
        MakePicture("Pictures/first.jpg", Landscape::All()[0].Draw({640, 360}));
        window.Choose("Source", GetParam().Entry);
        // Choosing this source brings no picture by itself; the user still has to browse for one.
        // The space and the "#" in the file's name have to survive the way to the desktop, where
        // an unescaped "#" would cut a URL short.
        if (GetParam().Option == PictureSourceOption::Photo)
            Browse(window, MakePicture("Photos/By the lake #1.jpg", Landscape::All()[1].Draw({640, 360})));
        window.Settle();
    }
};

TEST_P(TargetSource, OneChoiceChangesTheWallpaperAndSchedulesTheNextUntilItIsTakenBack)
{
    const TestWindow window;
    // Asks the window again at each call, so the same helper serves before and after the choice is
    // taken back.
    const auto shown = [&] { return Those(Controls, [&](const QString& name) { return window.Has(name); }); };
    const auto tasks = [] { return Those({Sync, Slideshow}, TaskRegistrations::IsRegistered); };
    window.SaveScreenshots("target-System");

    ChooseSource(window);
    EXPECT_EQ(m_background.Get(TargetRows::Source), GetParam().Option);
    EXPECT_EQ(Wallpaper(window), GetParam().Landscape());
    // The other target has to stay untouched.
    EXPECT_FALSE(m_desktop.LockScreen());
    EXPECT_EQ(tasks(), GetParam().Tasks);
    EXPECT_EQ(shown(), GetParam().Shown);
    EXPECT_TRUE(window.Property("Preview", "hasPicture").toBool());
    EXPECT_FALSE(window.Has("Problem"));
    window.SaveScreenshots(QString("target-") + GetParam().Name, 1300);

    // Taking the choice back stops the changes and hides the controls but leaves the wallpaper up:
    // the landscape is still the source's, while the record of the current picture, the tasks and
    // the controls are gone.
    window.Choose("Source", "Leave it to the system");
    EXPECT_EQ(Wallpaper(window), GetParam().Landscape());
    EXPECT_FALSE(m_background.CurrentImage());
    EXPECT_THAT(tasks(), IsEmpty());
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_THAT(m_telemetry.ErrorCodes(), IsEmpty());
}

TEST_P(TargetSource, TheLockScreenHasItsOwn)
{
    const TestWindow window("m_lockscreen");
    ChooseSource(window);

    EXPECT_EQ(PictureServices::Shown(m_desktop.LockScreen()), GetParam().Landscape());
    // The mirror of the test above: here the background has to stay without a picture and its
    // source at System.
    EXPECT_FALSE(m_desktop.Background());
    EXPECT_EQ(m_background.Get(TargetRows::Source), PictureSourceOption::System);

    // Chosen before the language changes, because the entry is found by its English text. From
    // here on the test only takes pictures of the page in German.
    window.Choose("PictureFit", "Fit");
    ChosenLanguage::Set("de");
    App::Navigation::Reload();
    window.Settle();
    window.SaveScreenshots(QString("lockscreen-de-") + GetParam().Name, 1300);
}

TEST_P(TargetSource, LookingAtEveryPageChangesNoPreferenceAndNoWallpaper)
{
    // A preference that is read for the first time is stored with its default, so there may be more rows afterwards.
    const auto preferences = [] {
        return Database::Settings().Run("SELECT * FROM setting WHERE store = 'roaming' OR container IN "
                                        "('BackgroundSettings', 'LockscreenSettings')");
    };
    // Both targets get a picture, since the paths of both are read below and a missing one could
    // not be dereferenced.
    for (const char* page : {"m_background", "m_lockscreen"}) {
        const TestWindow window(page);
        ChooseSource(window);
    }
    // Taken after both windows have closed, so that what they store on closing is part of the
    // state to compare with.
    const auto before = preferences();
    const auto pictures = std::pair(m_desktop.Background()->Path(), m_desktop.LockScreen()->Path());

    {
        const TestWindow window;
        // Shows the page twice, by navigation and by a refresh, because either could store or
        // apply something.
        const auto look = [&] {
            window.Screenshot();
            App::Navigation::RefreshCurrentView();
            window.Settle();
        };
        for (const App::Page& page : App::Pages::All()) {
            // An entry without a key is no page to navigate to.
            if (page.Key == Core::PageKey::None)
                continue;
            App::Navigation::Navigate(page.Type);
            look();
            // The overlay's settings take the place of the page's own controls, so they are a
            // further view to look at. That `Source` hides shows that the click has opened them.
            if (window.Has("PictureOverlaySettings")) {
                window.Click("PictureOverlaySettings");
                EXPECT_TRUE(window.Hides("Source"));
                look();
            }
        }
    }

    // Rows may be added, but a row that was there has to be found again unchanged, with its value.
    EXPECT_THAT(preferences(), testing::IsSupersetOf(before));
    // The user's photo is put on the screen again each time that its page is shown, in a new copy.
    if (GetParam().Option == PictureSourceOption::Photo)
        EXPECT_EQ(
            std::pair(PictureServices::Shown(m_desktop.Background()), PictureServices::Shown(m_desktop.LockScreen())),
            std::pair(GetParam().Landscape(), GetParam().Landscape()));
    else
        EXPECT_EQ(std::pair(m_desktop.Background()->Path(), m_desktop.LockScreen()->Path()), pictures);
}

// Three tests over six rows make eighteen runs.
INSTANTIATE_TEST_SUITE_P(, TargetSource, testing::ValuesIn(Sources), RowName);

TEST_F(TargetPage, ShowingThePageAgainPutsBackThePhotoThatAnotherProgramReplaced)
{
    const TestWindow window;
    window.Choose("Source", "One of my pictures");
    Browse(window, MakePicture("Photos/By the lake #1.jpg", Landscape::All()[1].Draw({640, 360})));
    ASSERT_EQ(Wallpaper(window), Landscape::All()[1].Name);

    // The desktop's setting holds a URL, not a path.
    const QString theirs =
        QUrl::fromLocalFile(MakePicture("theirs.jpg", Landscape::All()[2].Draw({640, 360})).Path()).toString();
    ASSERT_EQ(ChildProcess("gsettings", {"set", "org.gnome.desktop.background", "picture-uri", theirs}).WaitForExit(),
              0);
    // Makes sure that the foreign picture is really up; without this the last check could pass
    // with nothing put back.
    ASSERT_EQ(Wallpaper(window), Landscape::All()[2].Name);

    App::Navigation::RefreshCurrentView();
    EXPECT_EQ(Wallpaper(window), Landscape::All()[1].Name);
}

TEST_F(TargetPage, FitAndFillColorReachTheDesktop)
{
    const TestWindow window;
    // Samples a point 5% from the left and 25% from the top. On a screen of 16:9, say, a fitted
    // square covers the middle 56% of the width and leaves 22% on either side, so the point lies
    // in the band. When the square fills or is stretched over the screen, the same point falls
    // into its red upper left quarter.
    const auto band = [&] {
        window.Settle();
        return ColorAt(ReadPicture(*m_desktop.Background()), 0.05, 0.25);
    };
    window.Choose("Source", "One of my pictures");
    Browse(window, MakePicture("square.png", DrawQuarters({600, 600})));
    EXPECT_THAT(band(), IsAbout(Qt::red));
    // A picture that fills the screen leaves no band to colour, so the colour is not offered.
    EXPECT_FALSE(window.Has("FillColor"));

    window.Choose("PictureFit", "Fit");
    // No colour has been chosen yet, so this is the default.
    EXPECT_THAT(band(), IsAbout(Qt::black));

    const QColor chosen("#3070c0");
    window.Click("FillColor");
    window.Type("ColorCode", chosen.name() + "\n");
    window.Press(Qt::Key_Escape);
    // The colour may be stored a while after the typing, so the test waits for the setting before
    // it looks at the desktop.
    ASSERT_TRUE(Eventually([&] { return m_background.Get(TargetRows::FillColor) == chosen; }));
    EXPECT_THAT(band(), IsAbout(chosen));

    window.Choose("PictureFit", "Stretch");
    EXPECT_THAT(band(), IsAbout(Qt::red));
    // The picture keeps its 600 pixels here, so a wider screen shows bands again and the chosen
    // colour has to return.
    window.Choose("PictureFit", "Center");
    EXPECT_THAT(band(), IsAbout(chosen));
}

TEST_F(TargetPage, TwoTargetsWithOnePictureKeepTheirOwnFillColors)
{
    const std::tuple<PersonalizationTarget, const char*, QColor> targets[] = {
        {PersonalizationTarget::Background, "m_background", Qt::red},
        {PersonalizationTarget::Lockscreen, "m_lockscreen", Qt::blue},
    };
    // Bing has no square pictures, so its picture leaves bands on this screen.
    const TestWindow window;
    window.Settle();
    // Set before either picture is chosen, so both are rendered for a square: a landscape format
    // that is fitted into it leaves bands above and below.
    Settings::GeneralSettings().SetDisplaySize({1000, 1000});
    for (const auto& [target, page, color] : targets) {
        // Stored before the page is opened and the source chosen, so the first rendering already
        // uses the fit and the colour.
        Settings::For(target).Set(TargetRows::Fit, PictureFitOption::Fit);
        Settings::For(target).Set(TargetRows::FillColor, color);
        App::Navigation::TrySelectPage(page);
        window.Choose("Source", "Bing");
        window.Settle();
    }

    // Read after the lock screen's turn. If both targets shared one rendered file, the background
    // would be blue by now. A point 2% from both edges lies in the upper band.
    EXPECT_THAT(ColorAt(ReadPicture(*m_desktop.Background()), 0.02, 0.02), IsAbout(Qt::red));
    EXPECT_THAT(ColorAt(ReadPicture(*m_desktop.LockScreen()), 0.02, 0.02), IsAbout(Qt::blue));
}

TEST_F(TargetPage, ABurstOfChangesEndsOnTheLastEvenWhenTheWindowClosesAndTheServiceIsDown)
{
    // Declared outside the block because it is compared after the window has closed.
    QImage plain;
    {
        const TestWindow window;
        window.Choose("Source", "Bing");
        window.Settle();
        plain = ReadPicture(*m_desktop.Background());
        // Set once the picture is there, so the new look has to be made without fetching the
        // picture again.
        m_services.SetFault(ServiceFault::PictureMissing);

        window.TabTo("HasOverlayDescription");
        // An odd number of presses ends on the opposite state: the switch goes on, off, on, off,
        // on. The window closes right after the last one without being settled, so the unfinished
        // work has to be completed on closing.
        for (int presses = 0; presses < 5; ++presses)
            window.Press(Qt::Key_Space);
    }

    EXPECT_TRUE(m_background.Get(TargetRows::HasOverlay));
    // The landscape is the same but the pixels differ, so the overlay was drawn on the picture
    // that was already there.
    EXPECT_EQ(PictureServices::Shown(m_desktop.Background()), Bing());
    EXPECT_NE(ReadPicture(*m_desktop.Background()), plain);
    EXPECT_THAT(m_telemetry.ErrorCodes(), IsEmpty());
}

TEST_F(TargetPage, ANewLookReachesYesterdaysPictureWhenTodaysCannotBeFetched)
{
    const TestWindow window;
    window.Choose("Source", "Bing");
    const QString yesterdays = Wallpaper(window);
    const QImage plain = ReadPicture(*m_desktop.Background());

    // A day later another picture is due, and the service that would deliver it fails. The change
    // of look must not wait for it.
    m_clock.Advance(24h);
    m_services.SetFault(ServiceFault::ServerError);
    window.Click("HasOverlayDescription");
    EXPECT_EQ(Wallpaper(window), yesterdays);
    EXPECT_NE(ReadPicture(*m_desktop.Background()), plain);
}

TEST_F(TargetPage, AKeptPictureStaysWhenItIsRenderedAgainOnALaterDay)
{
    const TestWindow window;
    window.Choose("Source", "One picture from Bing");
    const QString kept = Wallpaper(window);
    // The path is kept because the landscape's name cannot show a new rendering; a different path
    // below does.
    const QString file = m_desktop.Background()->Path();

    m_clock.Advance(24h);
    window.Choose("PictureFit", "Stretch");
    // For this source a new day brings no new picture, so rendering again must not replace it.
    EXPECT_EQ(Wallpaper(window), kept);
    EXPECT_NE(m_desktop.Background()->Path(), file);

    window.Choose("Source", "One picture from Windows Spotlight");
    // Needed although `Wallpaper` settles as well: the two arguments of the check may be evaluated
    // in either order, and `Spotlight` reads the stored picture.
    window.Settle();
    EXPECT_EQ(Wallpaper(window), Spotlight());
}

TEST_F(TargetPage, TheUserIsToldWhyThePictureDidNotChangeAndCanTryAgain)
{
    const TestWindow window;
    // Settles first, so an old message is not taken for the answer to the latest click. Gives an
    // empty text when no problem is shown.
    const auto problem = [&] {
        window.Settle();
        return window.Has("Problem") ? window.Property("Problem", "message").toString().toStdString() : "";
    };

    m_services.SetFault(ServiceFault::ServerError);
    window.Choose("Source", "Bing");
    EXPECT_THAT(problem(), testing::HasSubstr("could not be fetched"));
    window.SaveScreenshots("target-problem");

    // The service works again before the desktop starts to refuse, so the message has to change to
    // the new cause.
    m_services.SetFault(ServiceFault::None);
    m_desktop.Refuse();
    window.Click("UpdateNow");
    EXPECT_THAT(problem(), testing::HasSubstr("the desktop did not keep"));

    m_desktop.Accept();
    window.Click("UpdateNow");
    EXPECT_EQ(problem(), "");
    EXPECT_EQ(Wallpaper(window), Bing());
    EXPECT_EQ(m_telemetry.LastEvent("UserAction.BackgroundSettings").Get("Action"), "BingUpdate");

    window.Choose("Source", "One of my pictures");
    // No file stands for a picker that was cancelled, which is no problem to report.
    Browse(window, std::nullopt);
    EXPECT_EQ(problem(), "");
    // A file that is no picture is turned down in a message of its own, and the earlier wallpaper
    // stays although the source is now the user's photo.
    Browse(window, MakeFile("broken.jpg"));
    EXPECT_TRUE(window.Shows("This file is damaged, or is no picture that Solvane can read."));
    window.Press(Qt::Key_Escape);
    EXPECT_EQ(Wallpaper(window), Bing());
}

TEST_F(TargetPage, AStoredFitThatCannotBeRenderedIsExplainedAndAnotherBringsThePicture)
{
    // Stored directly and before the window opens, as a value from an earlier session would be.
    m_background.Set(TargetRows::Fit, PictureFitOption::Span);
    const TestWindow window;
    window.Choose("Source", "Bing");
    window.Settle();
    EXPECT_TRUE(window.Property("Problem", "message").toString().contains("cannot tile or span"));

    window.Choose("PictureFit", "Fill");
    EXPECT_EQ(Wallpaper(window), Bing());
    EXPECT_FALSE(window.Has("Problem"));
}

TEST_F(TargetPage, SaysAtOnceThatADesktopIsNotSupported)
{
    // Has to precede the window, which reports the problem without any choice being made. The
    // temporary window lives until the end of the statement, so its property is read while it
    // exists.
    qputenv("XDG_CURRENT_DESKTOP", "Elsewhere");
    EXPECT_TRUE(TestWindow().Property("Problem", "message").toString().contains("“Elsewhere” is not supported"));
}

TEST_F(TargetPage, TheDetailsLeadToTheWebPageAndTheFile)
{
    // Records its argument instead of opening it. The text goes to a draft that is then renamed,
    // so a reader finds a whole file and never half an address.
    InstallFakeProgram("xdg-open", R"(printf %s "$1" > "$HOME/draft" && mv "$HOME/draft" "$HOME/opened")");
    // Polls, because the program runs in a process of its own. The file is overwritten by the next
    // call, so the comparison waits for the expected text and not just for a file.
    const auto opens = [](const QString& expected) {
        return Eventually([&] {
            QFile file(Home().FileNamed("opened").Path());
            return file.open(QIODevice::ReadOnly) && QString::fromUtf8(file.readAll()) == expected;
        });
    };
    // Changes one value in the record of the current picture and has the page read it again. There
    // has to be a current picture, since the record is dereferenced.
    const auto amend = [&](const char* key, const QString& value) {
        SettingRecord record = *m_background.CurrentPictureRecord();
        record.Set(key, value);
        m_background.SetCurrentPictureRecord(record);
        App::Navigation::RefreshCurrentView();
    };
    const TestWindow window;
    window.Choose("Source", "Bing");
    window.Settle();
    EXPECT_TRUE(window.Text("DescriptionLink").contains(PictureServices::BingLandscape().Title));

    amend("DescriptionLink", "https://lakes.example/");
    window.Click("DescriptionLink");
    EXPECT_TRUE(opens("https://lakes.example/"));
    // An address that names a local program must not become a link. The description stays, as
    // plain text.
    amend("DescriptionLink", "file:///usr/bin/true");
    EXPECT_FALSE(window.Has("DescriptionLink"));
    EXPECT_TRUE(window.Has("Description"));

    const File copy = MakeFile("Saved #1/a b.jpg");
    // The "#" and the space have to be encoded, or the path would end at "Saved ".
    amend("LocalFilePath", copy.Url().toString(QUrl::FullyEncoded));
    window.Click("OpenFile");
    // The button opens the folder that holds the copy, not the picture itself.
    EXPECT_TRUE(opens(copy.Parent().Path()));

    // The page still offers the button after the file has gone; the click finds that out and
    // withdraws it.
    copy.Delete();
    window.Click("OpenFile");
    EXPECT_TRUE(window.Hides("OpenFile"));
}

// The same window shows both pages in turn, so the setting is seen to affect one target and not
// the other.
TEST_F(TargetPage, HighContrastWithholdsTheLockScreensSettingsOnly)
{
    ASSERT_EQ(
        ChildProcess("gsettings", {"set", "org.gnome.desktop.a11y.interface", "high-contrast", "true"}).WaitForExit(),
        0);
    const TestWindow window("m_lockscreen");
    EXPECT_TRUE(window.Shows("HighContrastInfo"));
    EXPECT_FALSE(window.Has("Source"));

    App::Navigation::TrySelectPage("m_background");
    EXPECT_TRUE(window.Shows("Source"));
    EXPECT_FALSE(window.Has("HighContrastInfo"));
}

TEST_F(TargetPage, OnlyADailySourceWarnsOfAMeteredConnection)
{
    // Declared before the mock and the window, so it outlives both.
    const PrivateBus bus{QDBusConnection::SystemBus};
    MockNetwork network;
    network.Set({.metered = true});
    const TestWindow window;
    // With the source left to the system nothing is downloaded, so there is nothing to warn of.
    // The same holds for the slideshow below, which plays from folders.
    EXPECT_FALSE(window.Has("Banner"));
    window.Choose("Source", "Windows Spotlight");
    EXPECT_TRUE(window.Has("Banner"));
    window.Choose("Source", "Slideshow");
    EXPECT_FALSE(window.Has("Banner"));
}

TEST_F(TargetPage, TheChoicesSurviveTheRoamingSwitchAndAreReportedOnLeaving)
{
    TestAlbum::PlayOn(m_background, SlideshowTimingOption::OneHour);
    {
        const TestWindow window;
        // The clicks toggle: roaming goes off and shuffling comes on. Roaming is switched first,
        // so the report shows both that Slideshow outlived the switch and that later choices are
        // kept.
        window.Click("IsRoamingEnabled");
        window.Click("IsRandomSlideshow");
        window.Choose("SlideshowTiming", "Every 9 hours");
    }

    // Read after the block because the report is sent when the window closes.
    const Properties report = m_telemetry.LastEvent("SetSettings.Background");
    EXPECT_EQ(report.Get("IsRoamingEnabled"), "False");
    EXPECT_EQ(report.Get("Option"), "Slideshow");
    EXPECT_EQ(report.Get("IsRandomSlideshow"), "True");
    EXPECT_EQ(report.Get("SlideshowTimingOption"), "NineHours");
}

TEST_F(TargetPage, AChoiceGoesBackWhenItCannotBeStored)
{
    TestAlbum::PlayOn(m_background, SlideshowTimingOption::OneHour);
    const TestWindow window;
    window.Settle();
    // Takes a condition on the names of the settings whose writes fail. It starts after the window
    // has settled, so that the page's own first writes go through.
    const RefusedSettingWrites refused("IN ('IsRandomSlideshow', 'PictureFitOption', 'SlideshowDisabledDirectories')");

    window.Click("IsRandomSlideshow");
    EXPECT_TRUE(window.Text("Message").contains("disk full"));
    window.Press(Qt::Key_Escape);
    // The page has to show what is stored, not what was clicked.
    EXPECT_FALSE(window.IsChecked("IsRandomSlideshow"));
    window.Click("AlbumSwitch0");
    EXPECT_TRUE(window.Text("Message").contains("disk full"));
    window.Press(Qt::Key_Escape);
    EXPECT_TRUE(window.IsChecked("AlbumSwitch0"));

    window.Choose("PictureFit", "Fit");
    window.Press(Qt::Key_Escape);
    // Checked in the box and in the store, since either could have kept the refused value.
    EXPECT_EQ(window.Property("PictureFit", "displayText"), "Fill");
    EXPECT_EQ(m_background.Get(TargetRows::Fit), PictureFitOption::Fill);
}

// A desktop with the notice that the lock screen's page has to give there.
struct LockScreenCase {
    const char* Name;
    // The value of `XDG_CURRENT_DESKTOP`, which may be a list divided by colons, as in
    // "ubuntu:GNOME".
    const char* Desktop;
    /// How the notice begins; none where the lock screen shows the picture itself.
    const char* Notice;
};

const LockScreenCase LockScreens[] = {
    {"Plasma", "KDE", nullptr},
    {"Gnome", "ubuntu:GNOME", "This desktop’s lock screen shows your background, dimmed."},
    {"Xfce", "XFCE", "This desktop’s lock screen has no picture of its own."},
    {"Sway", "sway", "This desktop’s lock screen has no picture of its own."},
};

class LockScreenNotice : public TargetPageFixture, public testing::WithParamInterface<LockScreenCase> {
protected:
    // Runs before the body of the test, so a window opened there finds the desktop already named.
    LockScreenNotice() { qputenv("XDG_CURRENT_DESKTOP", GetParam().Desktop); }
};

TEST_P(LockScreenNotice, SaysWhatTheLockScreenMakesOfThePictureAndCopiesTheLink)
{
    {
        const TestWindow window;
        EXPECT_FALSE(window.Has("LockScreenNotice")) << "The background's page has nothing to say of the lock screen.";
    }
    const TestWindow window("m_lockscreen");
    // A null notice marks a desktop that needs none. It has to be sorted out first, as the text is
    // used for a comparison below.
    if (!GetParam().Notice) {
        EXPECT_FALSE(window.Has("LockScreenNotice"));
        return;
    }
    ASSERT_TRUE(window.Shows("LockScreenNotice"));
    EXPECT_TRUE(window.Property("LockScreenNotice", "message").toString().startsWith(GetParam().Notice));
    // The link follows the picture, so the page keeps offering one.
    EXPECT_TRUE(window.Has("Source"));
    EXPECT_EQ(window.Text("LockScreenLink"), "~/.local/share/solvane/applied/lockscreen");

    // The page shortens the home folder to "~", while the clipboard has to receive the full path,
    // which works outside a shell too.
    window.Click("CopyLockScreenLink");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Home().Path() + "/.local/share/solvane/applied/lockscreen");
}

INSTANTIATE_TEST_SUITE_P(, LockScreenNotice, testing::ValuesIn(LockScreens), RowName);

} // namespace

} // namespace Orvinel::SolvaneApp::Testing
