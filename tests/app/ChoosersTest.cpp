#include "platform/shell/Choosers.h"

#include "app/infrastructure/ThemeService.h"
#include "personalization/folders/AlbumCollection.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/PortalChoosers.h"
#include "platform/storage/XdgFolders.h"
#include "platform/system/TextCatalogue.h"
#include "tests/app/ProbePages.h"
#include "tests/app/TestWindow.h"
#include "tests/support/PortalStandIn.h"
#include "tests/support/PrivateBus.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlContext>
#include <QScopeGuard>

namespace Orvinel::SolvaneApp::Testing {

namespace {

using Platform::Choosers;
using Platform::Folder;
using testing::ElementsAre;
using testing::HasSubstr;

/// Qt Quick's dialog that is open over one of the windows.
QObject* FindDialog()
{
    // Only direct children of the windows are searched. The class is matched by name, as its
    // header is private to Qt, and visible leaves out a dialog that was closed but not destroyed.
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        for (QObject* child : window->children()) {
            if (child->inherits("QQuickAbstractDialog") && child->property("visible").toBool())
                return child;
        }
    }
    return nullptr;
}

// The dialog may come up some time after the request, so this waits for it. Throwing when none
// comes spares the callers a null check.
QObject& OpenDialog()
{
    if (!Eventually([] { return FindDialog() != nullptr; }))
        throw Exception("No dialog was opened.");
    return *FindDialog();
}

/// Picks the file or folder of the name in Qt's own dialog, or types the new name, and accepts.
void Enter(const TestWindow& window, const QString& name)
{
    QObject& dialog = OpenDialog();
    // The name is relative to the folder that the dialog opened in, so "Trips/photo.JPG" moves the
    // dialog from Pictures to Trips and selects photo.JPG there.
    const QFileInfo chosen(QDir(dialog.property("currentFolder").toUrl().toLocalFile()).filePath(name));
    // What the dialog draws belongs to its own QML, whose root holds the choice.
    QObject* drawn = qmlContext(&window.Find("dialogTitleBarLabel"))->contextObject();
    if (chosen.exists()) {
        drawn->setProperty("currentFolder", QUrl::fromLocalFile(chosen.path()));
        drawn->setProperty(chosen.isDir() ? "selectedFolder" : "selectedFile", QUrl::fromLocalFile(chosen.filePath()));
    } else {
        QQuickItem& field = window.Find("fileNameTextField");
        field.setProperty("text", chosen.fileName());
        // Setting the text from code does not count as finished typing, so the signal is given by
        // hand before the dialog is accepted.
        QMetaObject::invokeMethod(&field, "editingFinished");
    }
    QMetaObject::invokeMethod(drawn, "accept");
}

TEST(Choosers, StartInThePicturesAndGiveWhatWasChosen)
{
    const auto photo = MakeFile("Pictures/Trips/photo.JPG");
    const Folder pictures = photo.Parent().Parent();
    const ProbePages pages;
    const TestWindow window;
    const auto shows = [](const char* property) { return OpenDialog().property(property); };

    // The task is kept unfinished while the dialog is driven. Waiting for it right here would be
    // waiting for a choice that nobody makes.
    auto opened = Choosers::Current().ChooseFileAsync({".jpg"});
    EXPECT_EQ(shows("title"), "Choose a picture");
    EXPECT_EQ(shows("currentFolder").toUrl().toLocalFile(), pictures.Path());
    EXPECT_EQ(shows("nameFilters"), QStringList{"Pictures (*.jpg *.JPG)"});
    Enter(window, "Trips/photo.JPG");
    EXPECT_EQ(WaitFor(std::move(opened)), photo);

    auto folder = Choosers::Current().ChooseFolderAsync("Add");
    EXPECT_EQ(shows("title"), "Choose a folder");
    EXPECT_EQ(shows("acceptLabel"), "Add");
    Enter(window, "Trips");
    EXPECT_EQ(WaitFor(std::move(folder)), photo.Parent());

    auto saved = Choosers::Current().ChooseSaveFileAsync({{"JPEG", {".jpg"}}, {"PNG", {".png"}}}, "lake.jpg");
    EXPECT_EQ(shows("title"), "Save the picture");
    EXPECT_EQ(shows("selectedFile").toUrl().toLocalFile(), pictures.FileNamed("lake.jpg").Path());
    EXPECT_EQ(shows("nameFilters"), QStringList({"JPEG (*.jpg *.JPG)", "PNG (*.png *.PNG)"}));
    // No file "copy" exists in Pictures, so Enter types the name instead of selecting it, and the
    // result gets its extension: copy.jpg.
    Enter(window, "copy");
    EXPECT_EQ(WaitFor(std::move(saved)), pictures.FileNamed("copy.jpg"));

    auto cancelled = Choosers::Current().ChooseFileAsync({".jpg"});
    QMetaObject::invokeMethod(&OpenDialog(), "reject");
    EXPECT_FALSE(WaitFor(std::move(cancelled)));

    auto abandoned = Choosers::Current().ChooseFolderAsync("Add");
    OpenDialog();
    // Closing the application under an open dialog has to finish the task with nothing, or its
    // caller would wait for good.
    window.Application().Close(0);
    EXPECT_FALSE(WaitFor(std::move(abandoned)));
}

/// The window on a session bus where the portal's file chooser answers.
class PortalChooser : public testing::Test {
protected:
    // Needs a portal that has not been reset and at least one request.
    const PortalStandIn::Request& LastRequest() const { return m_portal->Requests().back(); }

    const Folder m_pictures = Platform::XdgFolders::Pictures().Create();
    const Folder m_trips = MakeFolder("Pictures/Trips");
    // The order of these members matters: the bus has to be there for the portal to join, and the
    // portal for the window to find. They are destroyed the other way round, the window first.
    const PrivateBus m_bus{QDBusConnection::SessionBus};
    // Optional so that a test can take the portal off the bus while the window stays.
    std::optional<PortalStandIn> m_portal{std::in_place};
    const ProbePages m_pages;
    const TestWindow m_window;
};

TEST_F(PortalChooser, ChoosesAFolderFromThePicturesUnderTheCommitText)
{
    m_portal->Queue({.Urls = {m_trips.Url().toString()}});
    EXPECT_EQ(WaitFor(Choosers::Current().ChooseFolderAsync("Add")), m_trips);

    const auto& request = LastRequest();
    EXPECT_EQ(request.Method, "OpenFile");
    EXPECT_EQ(request.Title, "Choose a folder");
    // A folder is asked for with the same method as a file, and only this option tells them apart.
    // The request for a picture has to leave it out.
    EXPECT_EQ(request.Options.value("directory"), true);
    EXPECT_EQ(request.Options.value("accept_label"), "Add");
    EXPECT_EQ(request.Options.value("modal"), true);
    EXPECT_EQ(request.CurrentFolder, m_pictures.Path());
    // Without a screen of X11 there is no window for the chooser to stand over.
    EXPECT_EQ(request.ParentWindow, "");
}

TEST_F(PortalChooser, OpensAPictureOfTheAcceptedTypesInEitherCase)
{
    const auto photo = MakeFile("Pictures/Trips/lake.JPG");
    m_portal->Queue({.Urls = {photo.Url().toString()}});
    EXPECT_EQ(WaitFor(Choosers::Current().ChooseFileAsync({".jpg", ".png"})), photo);

    const auto& request = LastRequest();
    EXPECT_EQ(request.Method, "OpenFile");
    EXPECT_EQ(request.Title, "Choose a picture");
    EXPECT_FALSE(request.Options.contains("directory"));
    EXPECT_THAT(request.Filters, ElementsAre("Pictures: *.jpg *.JPG *.png *.PNG"));
    EXPECT_EQ(request.CurrentFilter, "Pictures: *.jpg *.JPG *.png *.PNG");
}

TEST_F(PortalChooser, SavesUnderTheChosenNameWithTheSuggestedExtensionWhereItHasNone)
{
    // The chooser only asked whether to replace "kept", so the picture "kept.png" stays as it is.
    MakeFile("Pictures/Trips/kept.png", "earlier");
    // The suggested lake.png lends its extension only to a name without one: copy becomes
    // copy.png, while copy.jpg stays a JPEG and copy.PNG is recognised in capitals.
    const std::pair<QString, QString> names[]{
        {"copy", "copy.png"}, {"copy.jpg", "copy.jpg"}, {"copy.PNG", "copy.PNG"}, {"kept", "kept"}};
    for (const auto& [chosen, saved] : names) {
        m_portal->Queue({.Urls = {m_trips.FileNamed(chosen).Url().toString()}});
        const auto file = WaitFor(
            Choosers::Current().ChooseSaveFileAsync({{"JPEG", {".jpg", ".jpeg"}}, {"PNG", {".png"}}}, "lake.png"));
        EXPECT_EQ(file, m_trips.FileNamed(saved)) << chosen.toStdString();
        EXPECT_FALSE(file->Exists());
    }

    const auto& request = LastRequest();
    EXPECT_EQ(request.Method, "SaveFile");
    EXPECT_EQ(request.Title, "Save the picture");
    EXPECT_EQ(request.Options.value("current_name"), "lake.png");
    EXPECT_EQ(request.CurrentFolder, m_pictures.Path());
    EXPECT_THAT(request.Filters, ElementsAre("JPEG: *.jpg *.JPG *.jpeg *.JPEG", "PNG: *.png *.PNG"));
    // PNG is second in the list but current, as it fits the suggested lake.png.
    EXPECT_EQ(request.CurrentFilter, "PNG: *.png *.PNG");
}

TEST_F(PortalChooser, GivesNothingForACancelAndSaysWhatFailed)
{
    // Folder is empty where the task has to give nothing. A Failure with text means that the task
    // must throw, with that text in its message.
    struct Row {
        const char* Name;
        PortalStandIn::Answer Answer;
        std::optional<QString> Folder;
        const char* Failure = "";
    };
    const QString trips = m_trips.Url().toString();
    // Responses 1 and 2 both give nothing, and so does a success that names no folder. IsEarly
    // sends the answer ahead of the reply to the call, so it would be lost if the chooser began to
    // listen only after the reply.
    const Row rows[]{
        {"Cancelled", {.Response = 1}, std::nullopt},
        {"ChoseNothing", {.Response = 0}, std::nullopt},
        {"AnsweredBeforeTheReply", {.Urls = {trips}, .IsEarly = true}, m_trips.Path()},
        {"ClosedAnotherWay", {.Response = 2}, std::nullopt},
        {"ErrorReply", {.Error = "org.freedesktop.DBus.Error.Failed"}, std::nullopt, "cannot be shown"},
        {"NotOnThisComputer", {.Urls = {"sftp://host/Trips"}}, std::nullopt, "sftp://host/Trips, which is not on"},
    };
    for (const Row& row : rows) {
        m_portal->Queue(row.Answer);
        auto folder = Choosers::Current().ChooseFolderAsync("Add");
        if (*row.Failure) {
            try {
                WaitFor(std::move(folder));
                ADD_FAILURE() << row.Name << " did not fail";
            } catch (const Exception& error) {
                EXPECT_THAT(error.Message().toStdString(), HasSubstr(row.Failure)) << row.Name;
            }
        } else {
            const auto chosen = WaitFor(std::move(folder));
            EXPECT_EQ(chosen ? std::optional(chosen->Path()) : std::nullopt, row.Folder) << row.Name;
        }
    }
}

TEST_F(PortalChooser, EndsWithTheWindowAndFailsWithThePortal)
{
    m_portal->Queue({.IsSilent = true});
    auto abandoned = Choosers::Current().ChooseFolderAsync("Add");
    // Without this wait the window could close before the request has reached the portal, and the
    // test would not cover a chooser that is open.
    ASSERT_TRUE(Eventually([&] { return m_portal->Requests().size() == 1; }));
    m_window.Application().Close(0);
    EXPECT_FALSE(WaitFor(std::move(abandoned)));

    m_portal->Queue({.IsSilent = true});
    auto orphaned = Choosers::Current().ChooseFileAsync({".jpg"});
    ASSERT_TRUE(Eventually([&] { return m_portal->Requests().size() == 2; }));
    // The answer can no longer come, so the task has to fail instead of waiting on.
    m_portal.reset();
    try {
        WaitFor(std::move(orphaned));
        ADD_FAILURE() << "The chooser went, and nobody heard of it.";
    } catch (const Exception& error) {
        EXPECT_THAT(error.Message().toStdString(), HasSubstr("left the session bus"));
    }
}

TEST_F(PortalChooser, AddsTheChosenFolderAsAnAlbumAfterTheUsualChecks)
{
    const auto albums = App::MakeModel<App::AlbumCollection>();
    m_window.ShowControls("AlbumList { sources: albums; isRecursive: false }",
                          {{"albums", QVariant::fromValue(albums.get())}});

    m_portal->Queue({.Urls = {m_trips.Url().toString()}});
    m_window.Click("AddFolder");
    m_window.Settle();
    ASSERT_EQ(albums->rowCount(), 1);
    EXPECT_EQ(albums->Items().front()->Location(), m_trips.Path());

    // This folder was never made, yet the portal hands it over like the first. The refusal has to
    // come from the checks on adding an album, and the first album stays the only one.
    m_portal->Queue({.Urls = {Home().FolderNamed("Gone").Url().toString()}});
    m_window.Click("AddFolder");
    EXPECT_THAT(m_window.Text("Message").toStdString(), HasSubstr("not allowed"));
    m_window.Press(Qt::Key_Escape);
    m_window.Settle();
    EXPECT_EQ(albums->rowCount(), 1);
}

TEST_F(PortalChooser, OpensOneChooserAtATimeAndLeavesThePageAloneMeanwhile)
{
    const auto albums = App::MakeModel<App::AlbumCollection>();
    m_window.ShowControls("AlbumList { sources: albums; isRecursive: false }\n"
                          "CheckBox { id: probe; objectName: 'Probe' }\n"
                          "Shortcut { sequence: 'Ctrl+K'; onActivated: probe.text += 'k' }",
                          {{"albums", QVariant::fromValue(albums.get())}});
    // Proves that the shortcut works while no chooser is open; otherwise the unchanged "k" further
    // down would mean nothing.
    m_window.Press(Qt::Key_K, Qt::ControlModifier);
    ASSERT_EQ(m_window.Text("Probe"), "k");
    m_portal->Queue({.IsSilent = true});
    m_window.Click("AddFolder");
    ASSERT_TRUE(Eventually([&] { return m_portal->Requests().size() == 1; }));
    EXPECT_TRUE(Choosers::IsOpen());

    // The user clicks again while the chooser comes up, and the viewer asks to save, which the window refuses at once.
    m_window.Click("AddFolder");
    m_window.Click("Probe");
    EXPECT_FALSE(WaitFor(Choosers::Current().ChooseSaveFileAsync({{"JPEG", {".jpg"}}}, "lake.jpg")));
    EXPECT_EQ(m_portal->Requests().size(), 1U);
    EXPECT_FALSE(m_window.IsChecked("Probe"));
    // A shortcut, which goes past the window to the object that it belongs to, is kept from the page as well.
    m_window.Press(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(m_window.Text("Probe"), "k");

    // Closing the window closes its chooser, and the next one opens again: a request from the clicks would have come
    // before it.
    m_window.Application().Close(0);
    ASSERT_TRUE(Eventually([] { return !Choosers::IsOpen(); }));
    m_portal->Queue({.Urls = {m_trips.Url().toString()}});
    EXPECT_EQ(WaitFor(Choosers::Current().ChooseFolderAsync("Add")), m_trips);
    EXPECT_EQ(m_portal->Requests().size(), 2U);
}

/// Where no portal answers, or one too old to choose a folder, Qt's dialog does.
class WithoutPortal : public testing::TestWithParam<std::pair<const char*, unsigned>> {};

TEST_P(WithoutPortal, ChoosesInQtsDialog)
{
    const auto trips = MakeFolder("Pictures/Trips");
    const PrivateBus bus(QDBusConnection::SessionBus);
    std::optional<PortalStandIn> portal;
    // Version 0 stands for no portal at all. Either way this has to be settled before the window
    // is made.
    if (const unsigned version = GetParam().second)
        portal.emplace(version);
    const ProbePages pages;
    const TestWindow window;

    auto folder = Choosers::Current().ChooseFolderAsync("Add");
    Enter(window, "Trips");
    EXPECT_EQ(WaitFor(std::move(folder)), trips);
    // A portal that is too old must not even be sent a request.
    EXPECT_TRUE(!portal || portal->Requests().empty());
}

// Its texts are Qt's, in the language in use, and its colours the window's, which change with the theme.
TEST(QtsDialog, IsInTheWindowsLanguageAndColours)
{
    const PrivateBus bus(QDBusConnection::SessionBus);
    const ProbePages pages;
    const TestWindow window;
    // The language is read when the guard is made, ahead of the change, and set back however the
    // test ends, since the catalogue is shared with other tests.
    const auto restore = qScopeGuard(
        [language = Platform::TextCatalogue::Language()] { Platform::TextCatalogue::SetLanguage(language); });
    Platform::TextCatalogue::SetLanguage("de");
    App::ThemeService& theme = window.Application().Theme();
    theme.ApplyTheme(Data::ThemeChoice::Dark);

    auto folder = Choosers::Current().ChooseFolderAsync("Hinzufügen");
    OpenDialog();
    EXPECT_TRUE(window.Shows("Abbrechen"));
    // The palette is fetched once and read again after the second ApplyTheme, so the test shows an
    // open dialog changing its colours. Lightness runs from 0 to 255: the dark window has to be
    // under 100 and the light one over 200.
    const QObject* palette = window.Find("dialogTitleBarLabel").property("palette").value<QObject*>();
    const auto colour = [&](const char* group, const char* role) {
        return palette->property(group).value<QObject*>()->property(role).value<QColor>();
    };
    EXPECT_LT(colour("active", "window").lightness(), 100);
    theme.ApplyTheme(Data::ThemeChoice::Light);
    EXPECT_GT(colour("active", "window").lightness(), 200);
    // Disabled texts stay dimmed through the change.
    EXPECT_LT(colour("disabled", "text").alphaF(), colour("active", "text").alphaF());

    QMetaObject::invokeMethod(&OpenDialog(), "reject");
    EXPECT_EQ(WaitFor(std::move(folder)), std::nullopt);
}

// MinimumVersion has to be above 1 here, or the second row would pass 0 as well and start no
// portal. With the empty prefix a test is called WithoutPortal.ChoosesInQtsDialog/TooOld.
INSTANTIATE_TEST_SUITE_P(, WithoutPortal,
                         testing::Values(std::pair("NoneOnTheBus", 0U),
                                         std::pair("TooOld", Platform::PortalChoosers::MinimumVersion - 1)),
                         [](const auto& row) { return std::string(row.param.first); });

// One call to Set offers the picture and a text together. A program that takes only text gets the
// title and the link, each on a line of its own.
TEST(Clipboard, OffersThePictureAndItsTexts)
{
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    Platform::Clipboard::Set({.Picture = picture, .Title = "Lake", .Link = QUrl("https://example.org/")});

    EXPECT_EQ(QGuiApplication::clipboard()->image(), picture);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Lake\nhttps://example.org/");
}

} // namespace

} // namespace Orvinel::SolvaneApp::Testing
