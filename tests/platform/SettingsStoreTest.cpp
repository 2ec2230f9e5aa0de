/*
 * Checks the settings store down to the rows of its table, from one process and from several at
 * once. Some tests write through a section and read the row by SQL, and others put a row in by SQL
 * and read it through a section, which pins down both the layout of the table and the types.
 * Sections, transactions and StoredData work on the same store in the test's home, so values
 * written by child processes can be read here after they exit.
 */
#include "platform/settings/Database.h"
#include "platform/settings/SettingsSection.h"
#include "platform/settings/StoredData.h"
#include "platform/settings/Transaction.h"
#include "platform/storage/TokenTable.h"
#include "platform/storage/XdgFolders.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Testing.h"

#include <list>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Platform;
using testing::ElementsAre;

SettingsSection Group()
{
    return SettingsSection::Local().Section("Group");
}

struct StoredCase {
    const char* Name;
    SettingValue Value;
    QString Type;
    QString Stored;
};

// The values sit where a conversion could go wrong. 4000000000 does not fit in a signed 32-bit
// number, 0.1f must not come out with the digits of a double, 100000.0 must not turn into an
// exponent, and 90 minutes are 5400000 milliseconds. The date keeps its offset, and each member of
// a composite carries its own type.
const StoredCase StoredCases[] = {
    {"Flag", false, "bool", "false"},
    {"Number", -7, "int32", "-7"},
    {"Unsigned", 4'000'000'000u, "uint32", "4000000000"},
    {"Long", int64_t{1} << 40, "int64", "1099511627776"},
    {"Single", 0.1f, "float", "0.1"},
    {"Double", 100000.0, "double", "100000"},
    {"Text", "Grüße; 'all'", "text", "Grüße; 'all'"},
    {"Span", std::chrono::milliseconds(90min), "timespan", "5400000"},
    {"Size", QSize(1920, 1080), "size", "1920x1080"},
    {"Date", QDateTime({2026, 3, 1}, {8, 30}, Qt::OffsetFromUTC, 3600), "datetime", "2026-03-01T08:30:00.000+01:00"},
    {"EarliestDate", QDateTime({1, 1, 1}, {0, 0}, Qt::UTC), "datetime", "0001-01-01T00:00:00.000Z"},
    {"Composite", SettingRecord{{"Name", "x"}, {"Link", {}}, {"Count", 2}}, "composite",
     R"({"Name":{"type":"text","value":"x"},"Link":{"type":"null","value":""},"Count":{"type":"int32","value":"2"}})"},
};

class StoredValue : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredValue, KeepsItsTypeInTheDocumentedRow)
{
    Group().Section("Inner").Set("Key", GetParam().Value);

    // One row is expected in the whole table, so the container "Group" on the way gets none of its
    // own.
    EXPECT_THAT(Database::Settings().Run("SELECT * FROM setting"),
                ElementsAre(QStringList{"local", "Group/Inner", "Key", GetParam().Type, GetParam().Stored}));
    EXPECT_EQ(Group().Section("Inner").Get("Key"), GetParam().Value);
}

INSTANTIATE_TEST_SUITE_P(, StoredValue, testing::ValuesIn(StoredCases), RowName);

TEST(SettingsStore, ARowThatDoesNotReadAsItsTypeIsText)
{
    // "[1x" reads as none of these types, and "unheard-of" is no type at all. The text must come
    // back unchanged instead of an error or a default value.
    for (const char* type : {"int32", "bool", "size", "datetime", "composite", "unheard-of"}) {
        Database::Settings().Run("REPLACE INTO setting VALUES('local', 'Group', 'Key', ?, '[1x')", {type});
        EXPECT_EQ(Group().Get("Key"), SettingValue("[1x")) << type;
    }
    EXPECT_THROW(Group().Get("Key").As<int32_t>(), WrongType);

    // "Count" could be read by itself, but the nesting in "Name" makes the whole record count as
    // text.
    const QString deep = R"({"Name": )" + DeeplyNestedJson() + R"(, "Count": {"type": "int32", "value": "2"}})";
    Database::Settings().Run("REPLACE INTO setting VALUES('local', 'Group', 'Key', 'composite', ?)", {deep});
    EXPECT_EQ(Group().Get("Key"), SettingValue(deep));
}

TEST(SettingsStore, ContainersNestAndStayApart)
{
    const auto local = SettingsSection::Local();
    Group().Section("Inner").Set("Key", 1);
    // The name begins with "Group", so a deletion that went by the bare beginning of the path
    // would take it along.
    local.Section("Group2").Set("Key", 2);
    SettingsSection::Roaming().Section("Group").Set("Key", 3);

    EXPECT_THAT(local.SectionNames(), ElementsAre("Group", "Group2"));
    EXPECT_THAT(Group().SectionNames(), ElementsAre("Inner"));
    // A section exists as soon as one below it holds a value, even if it has none itself.
    EXPECT_TRUE(Group().Exists() && Group().Values().IsEmpty());

    Group().Delete();
    EXPECT_THAT(local.SectionNames(), ElementsAre("Group2"));
    EXPECT_EQ(SettingsSection::Roaming().Section("Group").Get("Key"), SettingValue(3));
}

TEST(SettingsStore, OnlyCommittedTransactionsCount)
{
    {
        Transaction outer;
        Group().Set("Kept", 1);
        {
            // Its end undoes "Undone" alone; "Kept", written earlier in the outer transaction,
            // survives.
            const Transaction inner;
            Group().Set("Undone", 1);
        }
        outer.Commit();
    }
    {
        // A removal and the data version are rolled back as well, not just values that were set.
        const Transaction abandoned;
        Group().Remove("Kept");
        StoredData::SetVersion(45);
    }

    EXPECT_EQ(Group().Values(), (SettingRecord{{"Kept", 1}}));
    EXPECT_EQ(StoredData::Version(), 0u);
}

const ChildRole Writer("settings-writer", [](const QStringList& arguments) {
    for (int round = 0; round < 25; ++round) {
        Group().Set(Format("{0}-{1}", arguments[0], round), round);
        Transaction transaction;
        // The read belongs in the same transaction as the write: if two processes both read 7,
        // both would write 8 and one step would be lost. A missing "Sum" counts as 0.
        Group().Set("Sum", Group().Get("Sum").TryAs<int32_t>().value_or(0) + 1);
        transaction.Commit();
    }
});

TEST(SettingsStore, ProcessesThatCreateAndWriteItAtOnceLoseNothing)
{
    // The test leaves the store alone until the children have ended, so they also compete to
    // create it.
    std::list<ChildProcess> writers;
    for (int writer = 0; writer < 6; ++writer)
        writers.emplace_back(Writer, QStringList{ToText(writer)});
    for (ChildProcess& writer : writers)
        EXPECT_EQ(writer.WaitForExit(), 0);

    EXPECT_EQ(Group().Get("Sum"), SettingValue(6 * 25));
    // Six writers with 25 keys each make 150, and "Sum" is one more.
    EXPECT_EQ(Group().Values().Count(), 6 * 25 + 1);
}

TEST(SettingsStore, AFileThatIsNoDatabaseIsSetAsideAndNeverOverwritten)
{
    const QByteArray letter = QByteArray("Dear diary. ").repeated(500);
    // Takes the first name that a damaged file would get, so the new one has to move on to "(2)"
    // and leave this one as it is.
    const File earlier = MakeFile(".config/solvane/settings.db.damaged", "earlier");
    MakeFile(".config/solvane/settings.db", letter);

    ChildProcess program(Writer, {"only"});

    EXPECT_EQ(program.WaitForExit(), 0);
    EXPECT_TRUE(program.Errors().contains("It is kept as settings.db (2).damaged")) << program.Errors().toStdString();
    EXPECT_EQ(earlier.Parent().FileNamed("settings.db (2).damaged").ReadAll(), letter);
    EXPECT_EQ(earlier.ReadAll(), "earlier");
    // After setting the file aside, the program went on with a fresh store and finished its 25
    // rounds.
    EXPECT_EQ(Group().Get("Sum"), SettingValue(25));
}

TEST(SettingsStore, ItsLogStaysSmallWhileAProgramKeepsItOpen)
{
    // Each commit adds a page or more to the log, and this process, like the agent, never closes the file.
    const QString value(1000, u'x');
    // The values alone come to 1200000 characters, so a log that was never written back would
    // exceed the limit of 1048576 bytes.
    for (int key = 0; key < 1200; ++key)
        Group().Set(ToText(key), value);

    const QFileInfo log(XdgFolders::Configuration().FileNamed("settings.db-wal").Path());
    EXPECT_LT(log.size(), 1 << 20);
    EXPECT_EQ(Group().Values().Count(), 1200);
}

TEST(SettingsStore, ClearingRemovesOnlyTheApplicationsOwnData)
{
    const File holiday = MakeFile("Pictures/holiday.jpg");
    const File applied = MakeFile(".local/share/solvane/applied/shown.jpg");
    const File cached = MakeFile(".local/share/solvane/local/Bing/today.jpg");
    // The link lies in a folder that gets cleared and points out of it. Clearing must not follow
    // it and delete the pictures there.
    QFile::link(holiday.Parent().Path(), XdgFolders::Local().FileNamed("link").Path());
    Group().Set("Key", 1);
    SettingsSection::Roaming().Set("Key", 1);
    StoredData::SetVersion(46);

    StoredData::Clear();

    EXPECT_FALSE(SettingsSection::Local().Exists() || SettingsSection::Roaming().Exists() || cached.Exists());
    EXPECT_EQ(StoredData::Version(), 0u);
    EXPECT_TRUE(holiday.Exists() && applied.Exists() && XdgFolders::Configuration().FileNamed("solvane.conf").Exists());
}

TEST(TokenTable, APathKeepsOneTokenThatFitsInAStoredList)
{
    const QString token = TokenTable::Add("/photos/a;b");

    EXPECT_EQ(TokenTable::Add("/photos/a;b"), token);
    // Paths on Linux distinguish capitals, so this is another folder and needs a token of its own.
    EXPECT_NE(TokenTable::Add("/photos/A;b"), token);
    EXPECT_FALSE(token.contains(';') || token.contains("$v1"));
    EXPECT_EQ(TokenTable::Find(token), "/photos/a;b");
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
