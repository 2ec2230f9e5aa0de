/*
 * Sets pictures as background and lock screen and checks what each desktop was told and what is
 * kept on disk. Environment variables choose the desktop, so a test sets them before it sets a
 * picture. The desktops themselves are played by TestDesktop, fake programs that record their
 * arguments, mock services on a private bus, or real settings files. The usual check compares the
 * picture that a desktop names with the copy behind the link "background" or "lockscreen" in the
 * applied folder, and then counts the copies that are left there.
 */
#include "platform/desktop/Desktop.h"

#include "platform/desktop/DesktopCalls.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/XdgFolders.h"
#include "platform/system/IniFile.h"
#include "tests/support/FakeClock.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestDesktop.h"
#include "tests/support/TestPictures.h"
#include "tests/support/Testing.h"

#include <QDBusArgument>
#include <QLocalServer>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Platform;
using testing::HasSubstr;

// Each call writes the same file again, so a test that sets two pictures relies on the copies in
// the applied folder to tell them apart.
File Picture(QColor color = Qt::red)
{
    return MakePicture("cache/picture.jpg", DrawPlain({64, 48}, color));
}

bool SetBackground(const File& picture)
{
    return WaitFor(Desktop::TrySetBackgroundAsync(picture));
}

bool SetLockScreen(const File& picture)
{
    return WaitFor(Desktop::TrySetLockScreenAsync(picture));
}

// Follows the link to the copy in use. Where the name is no link, symLinkTarget gives an empty
// string, and the result is a File with an empty path.
File Linked(const QString& name = "background")
{
    return File(QFile::symLinkTarget(XdgFolders::Applied().FileNamed(name).Path()));
}

// Picks out the copies by the hyphen in their names, which the links "background" and "lockscreen"
// lack.
QStringList Copies()
{
    return XdgFolders::Applied().List().FileNames.filter("-");
}

// Converted because HasSubstr works on standard strings, not on QString.
std::string Problem()
{
    return Desktop::Problem().toStdString();
}

/// A folder name that means something in every language that a desktop speaks.
void UseAwkwardDataFolder()
{
    // The raw string keeps each character as it stands. The %41, for one, would turn into an A if
    // the path were put into a URL unencoded and decoded later.
    qputenv("XDG_DATA_HOME", MakeFolder(R"(dä ta'"; $(id) \ #%41,)").Path().toUtf8());
}

/// Stands in for a program, and writes its arguments into a file of that name, one a line.
File Record(const QString& program, const QByteArray& then = {})
{
    InstallFakeProgram(program, R"(printf '%s\n' "$@" > "$HOME/${0##*/}"; )" + then);
    return Home().FileNamed(program);
}

TEST(Desktop, ShowsItsOwnCopyUnderANewNameEachTime)
{
    const TestDesktop desktop;
    ASSERT_TRUE(SetLockScreen(Picture(Qt::blue)));
    ASSERT_TRUE(SetBackground(Picture(Qt::red)));
    const File first = desktop.Background().value();

    const File cached = Picture(Qt::green);
    ASSERT_TRUE(SetBackground(cached));
    // With the source gone, the pictures read below can only come from the copies.
    cached.Delete();

    EXPECT_NE(desktop.Background(), first);
    EXPECT_EQ(desktop.Background(), Linked("background"));
    EXPECT_EQ(desktop.LockScreen(), Linked("lockscreen"));
    EXPECT_THAT(ColorAt(ReadPicture(Linked("background"))), IsAbout(Qt::green));
    EXPECT_THAT(ColorAt(ReadPicture(Linked("lockscreen"))), IsAbout(Qt::blue));
    // Three pictures were set, but the copy of the red one is gone, which leaves one for each
    // link.
    EXPECT_EQ(Copies().size(), 2);
}

TEST(Desktop, KeepsTheOldPictureWhenTheNewOneIsBrokenOrRefused)
{
    const TestDesktop desktop;
    ASSERT_TRUE(SetBackground(Picture()));
    const File shown = Linked();

    const QByteArray jpeg = Encode(DrawQuarters({640, 480}));
    const QByteArray png = Encode(DrawQuarters({640, 480}), "png");
    // Puts a segment behind the first two bytes that holds the JPEG end marker ffd9, as an
    // embedded thumbnail would. Cut short, such a file still has an end marker in it, so finding
    // one is no proof that the picture is whole.
    const QByteArray withThumbnailEnd = jpeg.left(2) + QByteArray::fromHex("ffe10006ffdaffd9") + jpeg.mid(2);
    for (const QByteArray& broken :
         {QByteArray(), QByteArray("<html>"), jpeg.chopped(500), withThumbnailEnd.chopped(500), png.chopped(500)}) {
        EXPECT_FALSE(SetBackground(MakeFile("broken.jpg", broken)));
        EXPECT_THAT(Problem(), HasSubstr("broken.jpg is missing or damaged"));
    }
    EXPECT_FALSE(SetBackground(Home().FileNamed("missing.jpg")));

    desktop.Refuse();
    EXPECT_FALSE(SetBackground(Picture(Qt::green)));
    EXPECT_THAT(Problem(), HasSubstr("did not keep the setting org.gnome.desktop.background picture-uri"));
    EXPECT_EQ(desktop.Background(), shown);
    EXPECT_EQ(Linked(), shown);
    // The copy made for the refused green picture must be gone again, while the one still shown
    // stays.
    EXPECT_EQ(Copies(), QStringList{shown.Name()});

    desktop.Accept();
    // Bytes behind the end of the picture are no damage, so a file need not finish with its end
    // marker.
    EXPECT_TRUE(SetBackground(MakeFile("whole.jpg", withThumbnailEnd + "a camera's trailer")));
    // A success clears the message of the failure before it.
    EXPECT_EQ(Problem(), "");
}

TEST(Desktop, KeepsACopyThatWasTakenInPart)
{
    const TestDesktop desktop;
    ASSERT_TRUE(SetBackground(Picture()));
    const File darkPicture = Linked();
    desktop.Refuse({"picture-uri-dark"});

    // Each attempt fails as a whole, yet picture-uri takes the new copy while picture-uri-dark
    // still names the first. Both copies are in use and must stay; nothing else may be left after
    // two attempts.
    EXPECT_FALSE(SetBackground(Picture()));
    EXPECT_FALSE(SetBackground(Picture()));
    EXPECT_THAT(Copies(), testing::UnorderedElementsAre(darkPicture.Name(), desktop.Background()->Name()));
}

TEST(Desktop, HandsOverJpegOrPngNamedAfterTheContent)
{
    const TestDesktop desktop;
    // The file is called picture.gif in each round, so the extension can only come from the
    // content. A format other than JPEG and PNG, here BMP, is handed over as PNG.
    for (const auto& [format, extension] : {std::pair{"jpeg", ".jpg"}, {"png", ".png"}, {"bmp", ".png"}}) {
        ASSERT_TRUE(SetBackground(MakeFile("picture.gif", Encode(DrawQuarters({64, 48}), format))));
        EXPECT_EQ(Linked().FileType(), extension);
        EXPECT_THAT(ReadPicture(Linked()), HasQuarters());
    }
}

TEST(Desktop, EndsWithOneWholePictureWhenManyAreSetAtOnce)
{
    const TestDesktop desktop;
    const File picture = Picture();
    // All six tasks are created before the first one is waited for, so that their steps can
    // overlap.
    std::vector<QCoro::Task<bool>> attempts;
    for (int count = 0; count < 6; ++count)
        attempts.push_back(Desktop::TrySetBackgroundAsync(picture));
    for (auto& attempt : attempts)
        EXPECT_TRUE(WaitFor(std::move(attempt)));

    EXPECT_EQ(Copies(), QStringList{desktop.Background()->Name()});
}

const struct SchemaCase {
    const char* Name;
    const char* Desktop;
    const char* Background;
    // Each of these must name the copy; the lock screen's schema is checked under the first one
    // only.
    QStringList Keys;
    // Null where there is no lock screen schema to check.
    const char* LockScreen = nullptr;
} SchemaCases[] = {
    {"Gnome",
     "pop:GNOME",
     "org.gnome.desktop.background",
     {"picture-uri", "picture-uri-dark"},
     "org.gnome.desktop.screensaver"},
    {"Cinnamon", "X-Cinnamon", "org.cinnamon.desktop.background", {"picture-uri"}},
    {"Mate", "MATE", "org.mate.background", {"picture-filename"}, "org.mate.screensaver"},
};

class DesktopSchemas : public testing::TestWithParam<SchemaCase> {
protected:
    static QString GSettings(const QStringList& arguments)
    {
        return WaitFor(DesktopCalls::RunAsync("gsettings", arguments)).trimmed();
    }

    static File Stored(const QString& schema, const QString& key)
    {
        // gsettings prints a string in quotes and with backslash escapes. The first and last
        // characters are cut off, then the escapes are undone. A key with "uri" in its name holds
        // a file URL, while picture-filename holds a plain path.
        const QString value =
            GSettings({"get", schema, key}).mid(1).chopped(1).replace("\\\"", "\"").replace("\\\\", "\\");
        return File(key.contains("uri") ? QUrl(value).toLocalFile() : value);
    }
};

TEST_P(DesktopSchemas, NameTheCopy)
{
    const SchemaCase& row = GetParam();
    qputenv("XDG_CURRENT_DESKTOP", row.Desktop);
    UseAwkwardDataFolder();
    // A plain colour, where the schema has that choice.
    WaitFor(DesktopCalls::TryRunAsync("gsettings", {"set", row.Background, "picture-options", "none"}));

    ASSERT_TRUE(SetBackground(Picture()));
    ASSERT_TRUE(SetLockScreen(Picture()));

    for (const QString& key : row.Keys)
        EXPECT_EQ(Stored(row.Background, key).Path(), Linked().Path());
    // The option was set to 'none' above, so 'zoom' shows that setting a picture also turns on its
    // display.
    EXPECT_EQ(GSettings({"get", row.Background, "picture-options"}), "'zoom'");
    // The link is made for every row, also for Cinnamon, which has no lock screen schema here.
    EXPECT_TRUE(Linked("lockscreen").Exists());
    if (row.LockScreen)
        EXPECT_EQ(Stored(row.LockScreen, row.Keys.first()).Path(), Linked("lockscreen").Path());
}

INSTANTIATE_TEST_SUITE_P(, DesktopSchemas, testing::ValuesIn(SchemaCases), RowName);

// DISPLAY is set in each row but the last, so the other variables decide. Sway's name or socket
// goes before it and i3 gets the X program, while a name such as "river" with WAYLAND_DISPLAY, or
// "Enlightenment", gets none in spite of it.
const struct ChoiceCase {
    const char* Name;
    Properties Environment;
    /// The program that is asked, or the reason why none is.
    const char* Program;
    // Empty where a program is asked, and HasSubstr then accepts any message.
    const char* Reason = "";
} ChoiceCases[] = {
    {"SwayByName", {{"XDG_CURRENT_DESKTOP", "sway:wlroots"}, {"DISPLAY", ":9"}}, "swaymsg"},
    {"SwayBySocket", {{"SWAYSOCK", "/socket"}, {"DISPLAY", ":9"}}, "swaymsg"},
    {"WindowManager", {{"XDG_CURRENT_DESKTOP", "i3"}, {"DISPLAY", ":9"}}, "xwallpaper"},
    {"OtherCompositor",
     {{"XDG_CURRENT_DESKTOP", "river"}, {"DISPLAY", ":9"}, {"WAYLAND_DISPLAY", "w"}},
     nullptr,
     "“river” is not supported"},
    {"CoveredRootWindow",
     {{"XDG_CURRENT_DESKTOP", "Enlightenment"}, {"DISPLAY", ":9"}},
     nullptr,
     "“Enlightenment” is not supported"},
    {"Console", {}, nullptr, "No supported desktop"},
};

using DesktopChoice = testing::TestWithParam<ChoiceCase>;

TEST_P(DesktopChoice, FollowsTheEnvironment)
{
    const ChoiceCase& row = GetParam();
    for (const auto& [name, value] : row.Environment)
        qputenv(qPrintable(name), value.toUtf8());
    // Both programs are installed in each case, so the records show which one was called and that
    // the other was not. Where none is expected, neither record may exist.
    const File records[] = {Record("swaymsg"), Record("xwallpaper")};

    EXPECT_EQ(Desktop::IsSupported(), row.Program != nullptr);
    EXPECT_EQ(SetBackground(Picture()), row.Program != nullptr);
    EXPECT_THAT(Problem(), HasSubstr(row.Reason));
    for (const File& record : records)
        EXPECT_EQ(record.Exists(), record.Name() == row.Program);
}

INSTANTIATE_TEST_SUITE_P(, DesktopChoice, testing::ValuesIn(ChoiceCases), RowName);

TEST(Desktop, NamesEverySupportedDesktopWhereNoneIsFound)
{
    // How each desktop announces itself, and how the messages name it.
    const std::pair<const char*, const char*> desktops[] = {
        {"GNOME", "GNOME"}, {"KDE", "Plasma"}, {"XFCE", "Xfce"},           {"X-Cinnamon", "Cinnamon"}, {"MATE", "MATE"},
        {"LXQt", "LXQt"},   {"LXDE", "LXDE"},  {"Budgie:GNOME", "Budgie"}, {"sway", "sway"},
    };
    // Under Wayland, an unknown compositor has no root window to fall back on.
    qputenv("WAYLAND_DISPLAY", "w");
    for (const auto& [desktop, name] : desktops) {
        qputenv("XDG_CURRENT_DESKTOP", desktop);
        EXPECT_TRUE(Desktop::IsSupported()) << desktop;
        for (const char* unsupported : {"river", ""}) {
            // Both an unknown name and an empty one must give a message that lists this row's
            // desktop; over the outer loop, that covers the whole table.
            qputenv("XDG_CURRENT_DESKTOP", unsupported);
            EXPECT_THAT(Problem(), HasSubstr(name)) << unsupported;
        }
    }
}

// In the shell code of Saves, ${1#*=} cuts the first argument up to its first equals sign, so
// --set-wallpaper=/a/b.jpg gives /a/b.jpg. The code writes to $file, which the test defines in
// front of it.
const struct PcmanfmCase {
    const char* Name;
    const char* Desktop;
    const char* Program;
    /// Saves the picture that it is given, as the desktop would, in a file under the configuration folder.
    const char* Saves;
    const char* SettingsFile;
} PcmanfmCases[] = {
    // QSettings quotes a value with a comma, and escapes inside the quotes.
    {"Lxqt", "LXQt", "pcmanfm-qt",
     R"sh(path=$(printf %s "${1#*=}" | sed 's/[\\"]/\\&/g'); )sh"
     R"sh(printf '[Behavior]\nUseTrash=true\n\n[Desktop]\nWallpaper="%s"\nWallpaperMode=none\n' "$path" > "$file")sh",
     "pcmanfm-qt/lxqt/settings.conf"},
    // GLib escapes only the backslash here.
    {"Lxde", "LXDE", "pcmanfm",
     R"sh(printf '[*]\nwallpaper_mode=stretch\nwallpaper=%s\n' "$(printf %s "${1#*=}" | sed 's/\\/\\\\/g')" > "$file")sh",
     "pcmanfm/LXDE/desktop-items-0.conf"},
};

using PcmanfmDesktop = testing::TestWithParam<PcmanfmCase>;

/// A socket file as a program that has ended leaves it: bound, and nobody listens.
void LeaveSocketFile(const QString& path)
{
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    const QByteArray name = QFile::encodeName(path);
    // The path must fit with one byte to spare for the zero that ends it, which the zeroed struct
    // supplies.
    ASSERT_LT(name.size(), sizeof(address.sun_path));
    std::ranges::copy(name, address.sun_path);
    const int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
    // bind creates the file, and closing the descriptor does not remove it.
    EXPECT_EQ(bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    close(descriptor);
}

/// Another program's socket that listens under the same name in the abstract namespace, where no file holds it.
int ListenInAbstractNamespace(const QString& path)
{
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    const QByteArray name = QFile::encodeName(path);
    // A zero as the first byte marks a name in Linux's abstract namespace, so the name itself
    // starts at the second byte.
    std::ranges::copy(name, address.sun_path + 1);
    const int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
    // The length must be exact, because no zero ends an abstract name: with the full size of the
    // struct, the zeros behind it would be part of the name. For a name of 20 bytes this gives 2
    // for the family, 1 for the leading zero and 20, so 23.
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    EXPECT_EQ(bind(descriptor, reinterpret_cast<const sockaddr*>(&address), size), 0);
    EXPECT_EQ(listen(descriptor, 1), 0);
    // The caller has to close the descriptor, which ends the listening.
    return descriptor;
}

TEST_P(PcmanfmDesktop, HandsThePictureToTheRunningDesktopOnly)
{
    const PcmanfmCase& row = GetParam();
    const FakeClock& clock = FakeClock::Install();
    const PrivateBus bus(QDBusConnection::SessionBus);
    qputenv("XDG_CURRENT_DESKTOP", row.Desktop);
    qputenv("DISPLAY", ":9");
    const QString runtime = MakeFolder("run time").Path();
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    UseAwkwardDataFolder();
    const QString configuration = MakeFolder(".config").Path();
    qputenv("XDG_CONFIG_HOME", configuration.toUtf8());
    const File settings(configuration + '/' + row.SettingsFile);
    const QByteArray save = Format(R"(file="{0}"; mkdir -p "${file%/*}"; {1})", settings.Path(), row.Saves).toUtf8();
    const File record = Record(row.Program, save);

    // One that found no desktop to talk to would become the desktop itself. A desktop that has ended leaves its socket.
    const QString socket = runtime + "/pcmanfm-socket--9";
    LeaveSocketFile(socket);
    const int another = ListenInAbstractNamespace(socket);
    EXPECT_FALSE(SetBackground(Picture()));
    close(another);
    EXPECT_THAT(Problem(), HasSubstr(Format("{0} is not running", row.Program).toStdString()));
    EXPECT_FALSE(record.Exists());
    // A desktop that is not there is waited for, with 40 recorded pauses, before the attempt gives
    // up.
    EXPECT_EQ(clock.Delays().size(), 40);

    const MockService pcmanfmQt(QDBusConnection::SessionBus, "org.pcmanfm.PCManFM",
                                {"org.pcmanfm.PCManFM", "/org/pcmanfm/Application", "org.pcmanfm.Application"});
    QLocalServer pcmanfm;
    // The file left from before still occupies the path, and listening there would fail.
    QLocalServer::removeServer(socket);
    ASSERT_TRUE(pcmanfm.listen(socket));
    // pcmanfm takes any connection as a command, and opens a window for an empty one.
    int connections = 0;
    QObject::connect(&pcmanfm, &QLocalServer::newConnection, [&] { ++connections; });
    ASSERT_TRUE(SetBackground(Picture()));
    EXPECT_EQ(connections, 0);

    const QString path = Linked().Path();
    // The awkward folder name arrives unchanged, since the path is passed as an argument and needs
    // no quoting.
    EXPECT_EQ(record.ReadAll(), Format("--set-wallpaper={0}\n--wallpaper-mode=stretch\n", path).toUtf8());

    // A desktop that takes the command and saves nothing has not shown the picture.
    InstallFakeProgram(row.Program, "exit 0");
    EXPECT_FALSE(SetBackground(Picture()));
    EXPECT_THAT(Problem(), HasSubstr("did not keep the setting"));
    // After the failure the link is back at, or has never left, the copy that was saved before.
    EXPECT_EQ(Linked().Path(), path);
}

INSTANTIATE_TEST_SUITE_P(, PcmanfmDesktop, testing::ValuesIn(PcmanfmCases), RowName);

// An empty notice is expected for KDE alone, where the locker's own configuration gets the
// picture, as a later test shows.
const struct LockScreenCase {
    const char* Desktop;
    const char* Notice;
} LockScreenCases[] = {
    {"KDE", ""},
    {"GNOME", "LockScreenNotice/DimmedBackground"},
    {"Budgie:GNOME", "LockScreenNotice/DimmedBackground"},
    {"MATE", "LockScreenNotice/LinkOnly"},
    {"X-Cinnamon", "LockScreenNotice/DimmedBackground"},
    {"XFCE", "LockScreenNotice/LinkOnly"},
    {"LXQt", "LockScreenNotice/LinkOnly"},
    {"LXDE", "LockScreenNotice/LinkOnly"},
    {"sway", "LockScreenNotice/LinkOnly"},
    {"i3", "LockScreenNotice/LinkOnly"},
    {"river", "LockScreenNotice/LinkOnly"},
};

TEST(Desktop, SaysWhatEachLockScreenShows)
{
    qputenv("DISPLAY", ":9");
    for (const LockScreenCase& row : LockScreenCases) {
        qputenv("XDG_CURRENT_DESKTOP", row.Desktop);
        EXPECT_EQ(Desktop::LockScreenNotice(), row.Notice) << row.Desktop;
    }
    // No lock screen has been set in this test, so the path is given whether or not the link
    // exists yet.
    EXPECT_EQ(Desktop::LockScreenLink(), XdgFolders::Applied().FileNamed("lockscreen").Path());
}

TEST(Desktop, SaysWhichProgramIsMissingOrWhatItAnswered)
{
    qputenv("DISPLAY", ":9");
    // The search path holds this one folder, so a real xwallpaper on the machine cannot be found.
    qputenv("PATH", MakeFolder("bin").Path().toUtf8());
    EXPECT_FALSE(SetBackground(Picture()));
    EXPECT_THAT(Problem(), HasSubstr("needs the program xwallpaper"));

    InstallFakeProgram("xwallpaper", "echo cannot connect >&2; exit 1");
    EXPECT_FALSE(SetBackground(Picture()));
    // The program's error output appears in the brackets, without its line end.
    EXPECT_THAT(Problem(), HasSubstr("xwallpaper refused it (cannot connect)"));
    EXPECT_THAT(Copies(), testing::IsEmpty());
}

TEST(Desktop, WaitsForSwayAndGivesItAPathThatNeedsNoQuoting)
{
    const FakeClock& clock = FakeClock::Install();
    qputenv("SWAYSOCK", "/socket");
    UseAwkwardDataFolder();
    // The first call finds no file "up", creates it and fails, like a sway that is not ready;
    // later calls find it and succeed.
    const File record = Record("swaymsg", R"([ -e "$HOME/up" ] || { touch "$HOME/up"; exit 1; })");

    ASSERT_TRUE(SetBackground(Picture()));

    const QString path = Home().Path() + "/solvane-applied/" + Linked().Name();
    // The record has a single line, so the whole command came as one argument. The quoted path
    // leads through the home and not through the awkward data folder, whose own quotes would end
    // the string early.
    EXPECT_EQ(record.ReadAll(), Format("output * bg \"{0}\" fill\n", path).toUtf8());
    EXPECT_TRUE(File(path).Exists());
    EXPECT_EQ(clock.Delays().size(), 1);
}

TEST(Desktop, WaitsBrieflyForPlasma)
{
    const FakeClock& clock = FakeClock::Install();
    const PrivateBus bus(QDBusConnection::SessionBus);
    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    UseAwkwardDataFolder();

    const QDateTime start = Clock::Now();
    EXPECT_FALSE(SetBackground(Picture()));
    EXPECT_THAT(Problem(), HasSubstr("org.kde.plasmashell is not running"));
    // Both times are read while the fake clock is installed, so the 20 seconds are those of the
    // recorded delays and not of real waiting.
    EXPECT_EQ(start.secsTo(Clock::Now()), 20);

    // A shell that has its desktops by the third call, and minds a string that ends early.
    const MockService shell(QDBusConnection::SessionBus, "org.kde.plasmashell",
                            {"org.kde.plasmashell", "/PlasmaShell", "org.kde.PlasmaShell"});
    // The method's body is Python. The address must be a file URL free of quotes, backslashes and
    // spaces, so the awkward folder name has to arrive encoded. The counter makes the first two
    // calls answer 'starting' and the third 'kept'.
    shell.Call("/PlasmaShell", MockService::MockInterface, "AddMethod", {"", "evaluateScript", "s", "s", R"(
import re
assert re.search(r'address = "file:[^"\\\s]+\.jpg";', args[0])
self.count = getattr(self, 'count', 0) + 1
ret = 'kept' if self.count == 3 else 'starting')"});
    // The clock still holds the delays of the failed attempt above, so only the difference counts:
    // three calls have two pauses between them.
    const size_t delays = clock.Delays().size();
    EXPECT_TRUE(SetBackground(Picture()));
    EXPECT_EQ(clock.Delays().size() - delays, 2);
}

TEST(Desktop, WritesThePlasmaLockersConfigurationUnlessItIsLocked)
{
    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    const File file = MakeFile(".config/kscreenlockerrc", "[Daemon]\nTimeout=7\n");

    ASSERT_TRUE(SetLockScreen(Picture()));
    const File shown = Linked("lockscreen");
    // KDE writes nested groups as [Greeter][Wallpaper] and so on, which a plain INI reader sees as
    // one group whose name contains the inner brackets.
    EXPECT_EQ(ReadIniGroup(file.Path(), "Greeter][Wallpaper][org.kde.image][General").Get("Image"),
              shown.Url().toString());
    EXPECT_EQ(ReadIniGroup(file.Path(), "Daemon").Get("Timeout"), "7");

    // KDE marks an entry with [$i] as immutable. The attempt has to fail, and the copy that the
    // file names has to stay.
    WriteAtomically(file, file.ReadAll().replace("Image=", "Image[$i]="));
    EXPECT_FALSE(SetLockScreen(Picture()));
    EXPECT_EQ(Copies(), QStringList{shown.Name()});
}

TEST(Desktop, SetsEveryXfceMonitorAndWorkspace)
{
    const PrivateBus bus(QDBusConnection::SessionBus);
    qputenv("XDG_CURRENT_DESKTOP", "XFCE");
    InstallFakeProgram("xrandr", R"(printf 'Monitors: 1\n 0: +*eDP-1 1920/344x1080/193+0+0  eDP-1\n')");
    const QString path = "/org/xfce/Xfconf";
    const MockService xfconf(QDBusConnection::SessionBus, "org.xfce.Xfconf",
                             {"org.xfce.Xfconf", path, "org.xfce.Xfconf"});
    const auto add = [&](const QVariantList& method) {
        xfconf.Call(path, MockService::MockInterface, "AddMethod", method);
    };
    // The mock keeps the properties of each channel in a dictionary under the channel's name and
    // returns all of them, whatever path is asked for.
    add({"", "GetAllProperties", "ss", "a{sv}", "ret = self.__dict__.setdefault(args[0], {})"});
    add({"", "SetProperty", "ssv", "", "self.__dict__.setdefault(args[0], {})[args[1]] = args[2]"});
    const QString unplugged = "/backdrop/screen0/monitorHDMI-1/workspace2/";
    const QString connected = "/backdrop/screen0/monitoreDP-1/workspace0/";
    // This monitor is missing from the output of xrandr and known only by this stored property,
    // whereas eDP-1 is listed there and has nothing stored yet.
    xfconf.Call(path, "org.xfce.Xfconf", "SetProperty",
                {"xfce4-desktop", unplugged + "image-style", QVariant::fromValue(QDBusVariant(3))});

    ASSERT_TRUE(SetBackground(Picture()));

    const QVariantList stored = xfconf.Call(path, "org.xfce.Xfconf", "GetAllProperties", {"xfce4-desktop", "/"});
    // Both monitors get the picture. The style 3 that was already stored is kept, and only the
    // monitor without one gets 5.
    EXPECT_EQ(qdbus_cast<QVariantMap>(stored.first()),
              QVariantMap({{connected + "last-image", Linked().Path()},
                           {connected + "image-style", 5},
                           {unplugged + "last-image", Linked().Path()},
                           {unplugged + "image-style", 3}}));
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
