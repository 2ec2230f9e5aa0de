/*
 * Checks that settings roam between computers through one shared file, with folders under the
 * test's home standing in for the computers. A test starts a child process in one of these homes,
 * which compares the shared file at its start, carries out the listed actions and exits; the test
 * then reads that home's database and the shared file directly. The order of the runs matters,
 * because a home learns of another's change at its next start or through a running watch. The file
 * format is checked on its own first, with a table of broken inputs.
 */
#include "platform/settings/RoamingCopy.h"

#include "platform/agent/RoamingWatch.h"
#include "platform/settings/Database.h"
#include "platform/settings/RoamingFile.h"
#include "platform/settings/SettingsChanged.h"
#include "platform/settings/SettingsDraft.h"
#include "platform/settings/SettingsSection.h"
#include "platform/settings/StoredData.h"
#include "platform/settings/Transaction.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/TokenTable.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Testing.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <sys/stat.h>

#include <list>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Platform;
using Kind = RoamingFileContent::Kind;

// Two homes, as on two computers, whose sync service carries one folder between them.

Folder Shared()
{
    return Folder(Home().Path() + "/Sync/Solvane").Create();
}

Folder ConfigurationOf(const QString& home)
{
    return Folder(Format("{0}/{1}/.config/solvane", Home().Path(), home));
}

Folder HomeOf(const QString& name)
{
    const Folder home = Home().FolderNamed(name).Create();
    const File configuration = ConfigurationOf(name).Create().FileNamed("solvane.conf");
    // Each run asks for its home again, so the file is written just the first time. It points each
    // home at the same shared folder.
    if (!configuration.Exists())
        WriteAtomically(configuration, Format("[Roaming]\nFolder={0}\n", Shared().Path()).toUtf8());
    return home;
}

File SharedFile()
{
    return Shared().FileNamed(RoamingFile::Name);
}

/// Takes the home given first, and goes through the rest: "roaming Group/Key=value" and "local Group/Key=value" write
/// text, "token /path" adds a folder token, "version N" sets the data version, "watch" takes the file in as the agent
/// does until it is ended.
const ChildRole Computer("roaming-computer", [](const QStringList& arguments) {
    // Has to come before the store is opened, which would otherwise be the one in the home
    // inherited from the test.
    qputenv("HOME", QFile::encodeName(arguments[0]));
    // Opens the store even when no action follows, so that a run without actions still goes
    // through a program's start.
    Database::Settings();
    for (int index = 1; index < arguments.size(); index += 2) {
        const QString& action = arguments[index];
        // Actions come in pairs with their operand, except "watch", which stands last and has
        // none.
        const QString operand = index + 1 < arguments.size() ? arguments[index + 1] : QString();
        // "BingSettings/Market=de-DE" gives the container "BingSettings", the key "Market" and the
        // text "de-DE". Just the first '=' and the first '/' divide, so the text may hold more of
        // them.
        const QString path = operand.section('=', 0, 0);
        const SettingsSection root = action == "local" ? SettingsSection::Local() : SettingsSection::Roaming();
        if (action == "roaming" || action == "local")
            root.Section(path.section('/', 0, 0)).Set(path.section('/', 1), operand.section('=', 1));
        else if (action == "version")
            StoredData::SetVersion(operand.toUInt());
        else if (action == "token")
            TokenTable::Add(operand);
        else if (action == "watch") {
            const Subscription changes = StoredData::SettingsChanged().Subscribe([] { ChildRole::Say("changed"); });
            const RoamingWatch watch;
            // Said once the subscription and the watch are both in place, so a test that waits for
            // it can change the file without the change being missed.
            ChildRole::Say("watching");
            QCoreApplication::exec();
        }
    }
});

/// One program's run in that home: it compares the file at its start, and makes the changes.
int RunIn(const QString& home, QStringList actions = {}, QString* errors = nullptr)
{
    ChildProcess program(Computer, QStringList{HomeOf(home).Path()} + actions);
    const int code = program.WaitForExit();
    // Read after the exit, so that messages from the program's last moments are included.
    if (errors)
        *errors = program.Errors();
    return code;
}

/// "store Container/Key=value" for each row of the home's settings.db, sorted.
QStringList Stored(const QString& home, const QString& onlyStore = {})
{
    // Reads the home's file directly, because a SettingsSection in this process would show the
    // test's own home.
    Database database(ConfigurationOf(home).FileNamed("settings.db"), "");
    QStringList rows;
    for (const QStringList& row : database.Run("SELECT store, container, key, value FROM setting"))
        if (onlyStore.isEmpty() || row[0] == onlyStore)
            rows << Format("{0} {1}/{2}={3}", row[0], row[1], row[2], row[3]);
    // The query asks for no order, and the lists of two homes are compared as they stand.
    rows.sort();
    return rows;
}

// Tells whether a file was touched even if its bytes are the same: a replacement by a new file
// changes the inode, and a write in place changes the time.
struct FileIdentity {
    ino_t Inode;
    timespec Modified;

    bool operator==(const FileIdentity& other) const
    {
        return Inode == other.Inode && Modified.tv_sec == other.Modified.tv_sec
            && Modified.tv_nsec == other.Modified.tv_nsec;
    }
};

FileIdentity IdentityOf(const File& file)
{
    struct stat status{};
    stat(QFile::encodeName(file.Path()), &status);
    return {status.st_ino, status.st_mtim};
}

/// Both homes set up, at this build's data version.
void SetUpBoth()
{
    // A store without a data version sends nothing out, so each home gets one before a test writes
    // settings.
    ASSERT_EQ(RunIn("first", {"version", "45"}), 0);
    ASSERT_EQ(RunIn("second", {"version", "45"}), 0);
}

TEST(RoamingFile, WhatItWritesReadsBackAsTheSameValues)
{
    // The rows cover the top level with its empty container name, quotes, a line break, a
    // backslash and letters beyond ASCII, a nested container, and a composite whose JSON has to be
    // escaped within JSON.
    const RoamingSettings settings{
        .Version = 45,
        .Rows = {{"", "Top", "bool", "true"},
                 {"BingSettings", "Market", "text", "de-DE \"Süd\"\n\\"},
                 {"BingSettings", "Size", "size", "1920x1080"},
                 {"Group/Inner", "Record", "composite", R"({"Name":{"type":"text","value":"x"}})"}},
    };
    const QByteArray written = RoamingFile::Write(settings);

    const RoamingFileContent content = RoamingFile::Read(written);
    EXPECT_EQ(content.Outcome, Kind::Good) << content.Problem.toStdString();
    EXPECT_EQ(content.Settings, settings);
    // Four rows give four lines. The "type" inside the composite stands on that row's own line and
    // adds none.
    EXPECT_EQ(QString::fromUtf8(written).split('\n').filter("\"type\"").size(), 4) << "one value a line";
    // A file without rows is good too, so a store with nothing in it can roam.
    EXPECT_EQ(RoamingFile::Read(RoamingFile::Write({.Version = 1})).Outcome, Kind::Good);
}

struct FileCase {
    const char* Name;
    QByteArray Bytes;
    Kind Outcome;
};

// The cases built with Changed differ from this text in one place, so that a refusal can be put
// down to that place.
const QByteArray Good =
    R"({"format": "solvane-roaming-settings", "version": 45, "containers": {"G": {"K": {"type": "int32", "value": "7"}}}})";

// A text that does not occur leaves the bytes as they were, and the case would then test the good
// file. Whoever edits Good must keep the texts given here in step with it, spaces included.
QByteArray Changed(const char* from, const char* to)
{
    return QByteArray(Good).replace(from, to);
}

// Incomplete is for bytes that more bytes could still make whole; Bad is for those that nothing
// added would mend. 4294967296 is one more than 32 unsigned bits hold. "07" would read as 7 but is
// refused, since the writer puts "7". The last case is good JSON followed by two million spaces,
// so its size alone condemns it.
const FileCase FileCases[] = {
    {"Good", Good, Kind::Good},
    {"Empty", "", Kind::Incomplete},
    {"HalfCopied", Good.left(Good.size() / 2), Kind::Incomplete},
    {"NotJson", "Dear diary", Kind::Bad},
    {"DamagedInTheMiddle", Changed(": {\"G\"", ": {\"G\"\x01"), Kind::Bad},
    {"TextAfterTheObject", Good + " }", Kind::Bad},
    {"NotUtf8", Changed("int32\", \"value\": \"7", "text\", \"value\": \"\xff"), Kind::Bad},
    {"AnotherFormat", Changed("solvane-roaming-settings", "someone-elses"), Kind::Bad},
    {"NoFormat", R"({"version": 45, "containers": {}})", Kind::Bad},
    {"AnArray", R"([1, 2])", Kind::Bad},
    {"AnExtraMember", Changed("\"version\"", "\"extra\": 1, \"version\""), Kind::Bad},
    {"NegativeVersion", Changed("45", "-45"), Kind::Bad},
    {"FractionalVersion", Changed("45", "45.5"), Kind::Bad},
    {"HugeVersion", Changed("45", "4294967296"), Kind::Bad},
    {"EmptyContainer", Changed(R"({"K": {"type": "int32", "value": "7"}})", "{}"), Kind::Bad},
    {"EmptyPathSegment", Changed("\"G\"", "\"G//H\""), Kind::Bad},
    {"EmptyKey", Changed("\"K\"", "\"\""), Kind::Bad},
    {"UnknownType", Changed("int32", "colour"), Kind::Bad},
    {"NullType", Changed(R"("int32", "value": "7")", R"("null", "value": "")"), Kind::Bad},
    {"ValueOfAnotherType", Changed("\"7\"", "\"seven\""), Kind::Bad},
    {"ValueNotAsStored", Changed("\"7\"", "\"07\""), Kind::Bad},
    {"ValueNotText", Changed("\"7\"", "7"), Kind::Bad},
    {"ValueWithAnExtraMember", Changed("\"value\": \"7\"", "\"value\": \"7\", \"when\": \"now\""), Kind::Bad},
    {"TooDeep", Changed("\"7\"", "[[[[[[\"7\"]]]]]]"), Kind::Bad},
    {"FarTooLarge", Good + QByteArray(2 << 20, ' '), Kind::Bad},
};

class RoamingFileRead : public testing::TestWithParam<FileCase> {};

TEST_P(RoamingFileRead, TakesOnlyWhatItsWriterWrites)
{
    const RoamingFileContent content = RoamingFile::Read(GetParam().Bytes);
    EXPECT_EQ(content.Outcome, GetParam().Outcome) << content.Problem.toStdString();
    // An incomplete file has a problem text as well; just a good one has none.
    EXPECT_EQ(content.Problem.isEmpty(), GetParam().Outcome == Kind::Good);
}

INSTANTIATE_TEST_SUITE_P(, RoamingFileRead, testing::ValuesIn(FileCases), RowName);

TEST(RoamingCopy, AWriteGoesOutOnceItHasReachedTheDiskAndNotBeforeTheStoreIsSetUp)
{
    const File file = RoamingCopy::Location();
    const SettingsSection roaming = SettingsSection::Roaming().Section("Group");
    // Held back but not lost: once the version is set, the file carries "Early" along with "Key",
    // although nobody writes it again.
    roaming.Set("Early", 1);
    EXPECT_FALSE(file.Exists()) << "a store without a data version has nothing to roam yet";

    StoredData::SetVersion(45);
    {
        Transaction transaction;
        roaming.Set("Key", 1);
        // Going out at this point would spread a value that could still be rolled back.
        EXPECT_FALSE(file.Exists());
        transaction.Commit();
    }
    EXPECT_TRUE(file.ReadAll().contains("\"Early\"") && file.ReadAll().contains("\"Key\""));
    {
        // Leaves its scope without a commit, so "Undone" must not turn up in the file later.
        const Transaction abandoned;
        roaming.Set("Undone", 1);
    }
    {
        SettingsDraft draft;
        roaming.Set("Drafted", 2);
        // Writes past the open draft into the store. The check that follows shows that this write
        // does not take the pending "Drafted" along.
        SettingsDraft::Bypass([] { SettingsSection::Local().Set("Elsewhere", 1); });
        EXPECT_FALSE(file.ReadAll().contains("Drafted"));
        // Commits the drafted values together with data version 46, and the file must show both.
        draft.Commit(46);
    }
    const QByteArray written = file.ReadAll();
    EXPECT_TRUE(written.contains("\"Drafted\"") && written.contains("\"version\": 46")) << written.toStdString();
    EXPECT_FALSE(written.contains("Undone") || written.contains("Elsewhere"));
}

TEST(RoamingCopy, AChangeOnOneComputerArrivesOnTheOtherAtItsStartAndNothingLocalTravels)
{
    SetUpBoth();
    // The second home starts with values of its own for both keys: the roaming one has to give way
    // to "de-DE" later, and the local one has to stay 800x600.
    ASSERT_EQ(RunIn("second", {"local", "GeneralSettings/DisplaySize=800x600", "roaming", "BingSettings/Market=it-IT"}),
              0);

    ASSERT_EQ(RunIn("first",
                    {"local", "GeneralSettings/DisplaySize=1920x1080", "token", "/home/first/Pictures", "roaming",
                     "BingSettings/Market=de-DE", "roaming", "PictureOverlaySettings/Font=Serif"}),
              0);
    const QByteArray travelling = SharedFile().ReadAll();
    EXPECT_TRUE(travelling.contains("de-DE") && travelling.contains("Serif"));
    // "PictureOverlaySettings" does travel but does not contain "Pictures", so that search can
    // find just the path of the token.
    EXPECT_FALSE(travelling.contains("1920x1080") || travelling.contains("Pictures")
                 || travelling.contains("DisplaySize"));

    ASSERT_EQ(RunIn("second"), 0);
    EXPECT_EQ(Stored("second"),
              (QStringList{"local GeneralSettings/DisplaySize=800x600", "roaming BingSettings/Market=de-DE",
                           "roaming PictureOverlaySettings/Font=Serif"}));
    // If taking in wrote the file again, the other computer would see a change, and the two could
    // answer each other without end.
    EXPECT_EQ(SharedFile().ReadAll(), travelling) << "taking in writes nothing back";
}

TEST(RoamingCopy, AChangeArrivesThroughTheAgentsWatchAndIsAnnounced)
{
    SetUpBoth();
    ChildProcess agent(Computer, {HomeOf("second").Path(), "watch"});
    // The agent compares the file at its start too. Waiting here makes sure that the next change
    // reaches it through the watch.
    ASSERT_TRUE(agent.WaitForOutput("watching"));

    ASSERT_EQ(RunIn("first", {"roaming", "BingSettings/Market=fr-FR"}), 0);
    ASSERT_TRUE(agent.WaitForOutput("changed"));
    EXPECT_EQ(Stored("second"), (QStringList{"roaming BingSettings/Market=fr-FR"}));

    // A sync service that writes in place: the watch sees each close, and waits for the whole file.
    const QByteArray next = QByteArray(SharedFile().ReadAll()).replace("fr-FR", "pt-PT");
    // Opened and truncated by hand, because WriteAtomically would never show the watch a file that
    // is half there.
    QFile inPlace(SharedFile().Path());
    ASSERT_TRUE(inPlace.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Half a file reads as Incomplete, so it may be neither taken in nor set aside. The checks for
    // a ".damaged" file and for error output further down would show either mistake.
    inPlace.write(next.left(next.size() / 2));
    inPlace.close();
    ASSERT_TRUE(inPlace.open(QIODevice::Append));
    inPlace.write(next.mid(next.size() / 2));
    inPlace.close();
    ASSERT_TRUE(Eventually([] { return Stored("second").contains("roaming BingSettings/Market=pt-PT"); }));
    // The announcement follows the commit that the line above has already seen.
    ASSERT_TRUE(Eventually([&] { return agent.Output().count("changed") >= 2; }));
    // One announcement for "fr-FR" and one for "pt-PT"; a third would mean that the half file had
    // been announced as well.
    EXPECT_EQ(agent.Output().count("changed"), 2);
    EXPECT_FALSE(Shared().FileNamed(QString(RoamingFile::Name) + ".damaged").Exists());
    EXPECT_TRUE(agent.Errors().isEmpty()) << agent.Errors().toStdString();
}

TEST(RoamingCopy, NothingIsWrittenWhenNothingChanged)
{
    SetUpBoth();
    ASSERT_EQ(RunIn("first", {"roaming", "BingSettings/Market=de-DE", "roaming", "BingSettings/Count=2"}), 0);
    const FileIdentity before = IdentityOf(SharedFile());

    // None of these three runs changes a roaming value: the first repeats one and adds a local
    // setting, the second just takes the file in, and the third sets the 2 that its home has
    // already received.
    ASSERT_EQ(RunIn("first", {"roaming", "BingSettings/Market=de-DE", "local", "PageState/Page=3"}), 0);
    ASSERT_EQ(RunIn("second"), 0);
    ASSERT_EQ(RunIn("second", {"roaming", "BingSettings/Count=2"}), 0);

    EXPECT_EQ(IdentityOf(SharedFile()), before);
    EXPECT_FALSE(QFileInfo::exists(Shared().FileNamed(QString(RoamingFile::Name) + ".damaged").Path()));
}

TEST(RoamingCopy, TheLastWriterWins)
{
    SetUpBoth();
    ASSERT_EQ(RunIn("first", {"roaming", "BingSettings/Market=de-DE", "roaming", "BingSettings/Count=1"}), 0);
    // This run takes in the first home's values at its start and then changes Count. Without that
    // order its file would lack Market, and the first home would lose it.
    ASSERT_EQ(RunIn("second", {"roaming", "BingSettings/Count=2"}), 0);
    ASSERT_EQ(RunIn("first"), 0);

    const QStringList expected{"roaming BingSettings/Count=2", "roaming BingSettings/Market=de-DE"};
    EXPECT_EQ(Stored("first"), expected);
    EXPECT_EQ(Stored("second"), expected);
}

TEST(RoamingCopy, ComputersThatChangeItAtOnceEndAlike)
{
    SetUpBoth();
    // A list builds each process object in place and never moves it, as a growing vector would
    // have to.
    std::list<ChildProcess> writers;
    for (const QString home : {"first", "second"}) {
        QStringList actions;
        // Each round writes a key of this home's own, the key "Last" that both homes contend for,
        // and a local key that must not travel. The 30 rounds account for the 30 local rows at the
        // end.
        for (int round = 0; round < 30; ++round)
            actions << "roaming" << Format("BingSettings/{0}-{1}={1}", home, round) << "roaming"
                    << Format("BingSettings/Last={0}", home) << "local" << Format("PageState/{0}-{1}={1}", home, round);
        writers.emplace_back(Computer, QStringList{HomeOf(home).Path()} + actions);
    }
    // The waiting starts after both are running, so that their writes overlap.
    for (ChildProcess& writer : writers)
        ASSERT_EQ(writer.WaitForExit(), 0) << writer.Errors().toStdString();

    // The next start of each takes in what the other wrote last.
    ASSERT_EQ(RunIn("first"), 0);
    ASSERT_EQ(RunIn("second"), 0);
    const QStringList first = Stored("first", "roaming");
    EXPECT_EQ(first, Stored("second", "roaming"));
    const RoamingFileContent content = RoamingFile::Read(SharedFile().ReadAll());
    // The two stores could agree with each other and still differ from the file, so its rows are
    // counted too.
    EXPECT_EQ(static_cast<qsizetype>(content.Settings.Rows.size()), first.size());
    // Which home wins depends on timing, so either name will do.
    EXPECT_TRUE(first.contains("roaming BingSettings/Last=first")
                || first.contains("roaming BingSettings/Last=second"));
    EXPECT_EQ(Stored("first", "local").size(), 30);
    EXPECT_EQ(Stored("second", "local").size(), 30);
}

struct SetAsideCase {
    const char* Name;
    QByteArray Bytes;
    // Part of the message that the program has to print for this case.
    QString Reason;
};

// The first case puts a control character into the middle of the format's name, which JSON does
// not allow there. The last is a good file in all but its version, one above the 45 that the home
// has.
const SetAsideCase SetAsideCases[] = {
    {"Damaged", Good.left(30) + "\x01" + Good.mid(30), "no JSON"},
    {"NotOurs", R"({"format": "notes", "version": 45, "containers": {}})", "not Solvane's"},
    {"FromANewerDataVersion", Changed("45", "46"), "newer data version 46"},
};

class RoamingCopySetsAside : public testing::TestWithParam<SetAsideCase> {};

TEST_P(RoamingCopySetsAside, AFileThatItCannotTakeInAndCostsNoSetting)
{
    SetUpBoth();
    ASSERT_EQ(RunIn("second", {"local", "PageState/Page=3", "roaming", "BingSettings/Market=de-DE"}), 0);
    // Replaces the file that the run before has just written, so the next start finds something it
    // did not write itself.
    WriteAtomically(SharedFile(), GetParam().Bytes);

    QString errors;
    ASSERT_EQ(RunIn("second", {}, &errors), 0);

    // One line break means one message: the file is reported once and not again later in the same
    // run.
    EXPECT_EQ(errors.count('\n'), 1) << errors.toStdString();
    EXPECT_TRUE(errors.contains(GetParam().Reason) && errors.contains("It is kept as settings.json.damaged"))
        << errors.toStdString();
    EXPECT_EQ(Shared().FileNamed("settings.json.damaged").ReadAll(), GetParam().Bytes);
    // The file is moved, not copied, so the next start does not meet the same bytes again.
    EXPECT_FALSE(SharedFile().Exists());
    EXPECT_EQ(Stored("second"), (QStringList{"local PageState/Page=3", "roaming BingSettings/Market=de-DE"}));

    // The next change puts a good copy back for the others.
    ASSERT_EQ(RunIn("second", {"roaming", "BingSettings/Market=es-ES"}), 0);
    EXPECT_TRUE(SharedFile().ReadAll().contains("es-ES"));
}

INSTANTIATE_TEST_SUITE_P(, RoamingCopySetsAside, testing::ValuesIn(SetAsideCases), RowName);

TEST(RoamingCopy, ANewComputerTakesWhatRoamsAndAnOlderDataVersionWaitsForItsWriter)
{
    SetUpBoth();
    ASSERT_EQ(RunIn("first", {"roaming", "BingSettings/Market=de-DE"}), 0);

    // This run creates the home itself, and nothing has set a data version there; the file is
    // taken in all the same.
    ASSERT_EQ(RunIn("third"), 0);
    EXPECT_EQ(Stored("third"), (QStringList{"roaming BingSettings/Market=de-DE"}));

    ASSERT_EQ(RunIn("second", {"roaming", "BingSettings/Market=it-IT", "version", "46"}), 0);
    // Version 44 is behind the 46 of this home. Such a file is left where it is, unlike one from a
    // newer version, which is set aside.
    WriteAtomically(SharedFile(), Changed("45", "44"));
    QString errors;
    ASSERT_EQ(RunIn("second", {}, &errors), 0);
    EXPECT_EQ(Stored("second"), (QStringList{"roaming BingSettings/Market=it-IT"}));
    EXPECT_EQ(SharedFile().ReadAll(), Changed("45", "44"));
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
}

TEST(RoamingCopy, AHalfCopiedFileWaitsUntilItIsWhole)
{
    SetUpBoth();
    ASSERT_EQ(RunIn("second", {"roaming", "BingSettings/Market=de-DE"}), 0);
    ASSERT_EQ(RunIn("first", {"roaming", "BingSettings/Market=fr-FR"}), 0);
    const QByteArray whole = SharedFile().ReadAll();
    // Without its last five bytes the JSON is not closed, so the file counts as incomplete and not
    // as bad.
    WriteAtomically(SharedFile(), whole.left(whole.size() - 5));

    QString errors;
    ASSERT_EQ(RunIn("second", {}, &errors), 0);
    EXPECT_EQ(Stored("second"), (QStringList{"roaming BingSettings/Market=de-DE"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
    EXPECT_EQ(SharedFile().ReadAll(), whole.left(whole.size() - 5)) << "nothing is written over a copy in progress";

    // The cut file must not have been noted as already seen, or the whole one could be passed
    // over.
    WriteAtomically(SharedFile(), whole);
    ASSERT_EQ(RunIn("second"), 0);
    EXPECT_EQ(Stored("second"), (QStringList{"roaming BingSettings/Market=fr-FR"}));
}

/// Enough rows that an import takes long enough to be killed in the middle. The sanitized build reads them some forty
/// times slower, so fewer do there.
#if __has_feature(address_sanitizer)
constexpr qsizetype ImportedRows = 1500;
#else
constexpr qsizetype ImportedRows = 9000;
#endif

TEST(RoamingCopy, AKilledImportLeavesTheOldValuesOrTheNewOnes)
{
    SetUpBoth();
    // The arriving file lacks this key, so it must be gone after the import: 9000 rows mean the
    // new state, 9001 would mean a mixture.
    ASSERT_EQ(RunIn("second", {"roaming", "Old/Key=old"}), 0);
    RoamingSettings arriving{.Version = 45};
    for (qsizetype row = 0; row < ImportedRows; ++row)
        arriving.Rows.push_back({"New", Format("Key{0}", row), "text", QString(60, u'n')});
    const QByteArray bytes = RoamingFile::Write(arriving);
    // A file that the reader refuses would never start an import, and there would be nothing to
    // kill.
    ASSERT_EQ(RoamingFile::Read(bytes).Outcome, Kind::Good);

    // SQLite appends changed pages to this log, so its growth shows how far the import has come.
    const QString log = ConfigurationOf("second").FileNamed("settings.db-wal").Path();
    // Each round lets the log grow further before the kill, from the first bytes to more than a
    // megabyte.
    for (const qint64 killAt : {0, 4096, 65536, 1 << 20}) {
        WriteAtomically(SharedFile(), bytes);
        const qint64 logBefore = QFileInfo(log).size();
        ChildProcess program(Computer, {HomeOf("second").Path()});
        // The program may finish before its log has grown that far, so its end also stops the
        // wait.
        EXPECT_TRUE(Eventually([&] { return !program.IsRunning() || QFileInfo(log).size() > logBefore + killAt; }));
        program.Kill();
        program.WaitForExit();

        // Opening the database makes SQLite recover: committed pages in the log count and the rest
        // are dropped. The rows are therefore those that the next program would see.
        const QStringList rows = Stored("second");
        EXPECT_TRUE(rows == QStringList{"roaming Old/Key=old"} || rows.size() == ImportedRows) << rows.size();
        // Once the new rows are in, a later round would have nothing left to import.
        if (rows.size() == ImportedRows)
            break;
    }
    // What was cut short is taken in at the next start.
    ASSERT_EQ(RunIn("second"), 0);
    EXPECT_EQ(Stored("second").size(), ImportedRows);
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
