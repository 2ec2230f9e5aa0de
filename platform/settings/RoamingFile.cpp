/*
 * Turns the rows of the roaming store into JSON text and back. Writing lays the text out by hand
 * from sorted rows. Reading checks the size, parses under a depth limit, then walks the tree from
 * the file through its containers to single values. The walk throws at the first thing it does not
 * expect, and the reader turns that into a bad outcome with its reason.
 */
#include "platform/settings/RoamingFile.h"

#include "platform/base/Text.h"
#include "platform/settings/SettingValue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace Orvinel::SolvaneApp::Platform {
namespace {

using Json = nlohmann::ordered_json;

constexpr char FormatName[] = "solvane-roaming-settings";

/// Some hundred values take some KiB. Anything far larger is not ours, and is not read into memory as a tree.
constexpr qsizetype LargestFile = 1 << 20;

/// The file, its containers, a container, a value.
constexpr int DeepestMember = 4;

// Thrown from the parser's callback to end the parse at once: returning false there would just
// drop the value and read on.
struct TooDeep {};

/// Thrown where the file holds what no writer of ours writes.
struct Unexpected {
    QString Problem;
};

QString Quoted(const QString& text)
{
    return QString::fromStdString(Json(text.toStdString()).dump());
}

// The empty path passes. Otherwise no part may be empty: "a/b" passes, while "/a", "a/" and "a//b"
// do not.
bool IsContainerPath(const QString& path)
{
    return path.isEmpty() || !path.split('/').contains(QString());
}

// The kind must match exactly: a version of -1 or 1.0 is no unsigned number. The reference points
// into the object and lives no longer than it.
const Json& Member(const Json& object, const char* name, Json::value_t type, const QString& where)
{
    const auto member = object.find(name);
    if (member == object.end() || member->type() != type)
        throw Unexpected{Format("{0} has no {1} of the expected kind", where, QString(name))};
    return *member;
}

// Counts without looking at names. Together with a `Member` call for each known name, it leaves no
// room for an unknown one.
void ExpectMembers(const Json& object, size_t count, const QString& where)
{
    if (object.size() != count)
        throw Unexpected{Format("{0} has members that do not belong there", where)};
}

RoamingRow ReadRow(const QString& container, const QString& key, const Json& stored)
{
    const QString where = Format("the value {0} of {1}", Quoted(key), Quoted(container));
    if (key.isEmpty() || !stored.is_object())
        throw Unexpected{Format("{0} is no value", where)};
    ExpectMembers(stored, 2, where);
    const auto type = QString::fromStdString(Member(stored, "type", Json::value_t::string, where).get<std::string>());
    const auto text = QString::fromStdString(Member(stored, "value", Json::value_t::string, where).get<std::string>());

    // Only what reads back as its type, in the very form that the store writes, is taken for a value of that type.
    const SettingValue value = SettingValue::Decode(type, text);
    // An int32 of "007" decodes to 7 and encodes as "7", so it is refused. An unknown type decodes
    // as text, and the type names then differ.
    if (value.IsNull() || value.TypeName() != type || value.Encode() != text)
        throw Unexpected{Format("{0} does not read as {1}", where, type)};
    return {container, key, type, text};
}

RoamingSettings ReadSettings(const Json& file)
{
    if (!file.is_object())
        throw Unexpected{"it holds no object"};
    const auto format = file.find("format");
    if (format == file.end() || *format != FormatName)
        throw Unexpected{"it is not Solvane's roaming settings"};
    ExpectMembers(file, 3, "the file");

    const Json& version = Member(file, "version", Json::value_t::number_unsigned, "the file");
    // Checked in 64 bits before narrowing: 4294967296 would otherwise become 0.
    if (version.get<uint64_t>() > std::numeric_limits<uint32_t>::max())
        throw Unexpected{"its data version is out of range"};

    RoamingSettings settings{.Version = version.get<uint32_t>()};
    for (const auto& [path, values] : Member(file, "containers", Json::value_t::object, "the file").items()) {
        const QString container = QString::fromStdString(path);
        // A container exists through its values alone, so the writer never writes an empty one.
        if (!IsContainerPath(container) || !values.is_object() || values.empty())
            throw Unexpected{Format("{0} is no container", Quoted(container))};
        for (const auto& [key, stored] : values.items())
            settings.Rows.push_back(ReadRow(container, QString::fromStdString(key), stored));
    }
    // The file may list its values in another order, and `RoamingCopy` compares these rows with
    // the store's sorted ones.
    std::sort(settings.Rows.begin(), settings.Rows.end());
    return settings;
}

} // namespace

QByteArray RoamingFile::Write(const RoamingSettings& settings)
{
    std::vector<RoamingRow> rows = settings.Rows;
    std::sort(rows.begin(), rows.end());

    QString text = Format("{\n  \"format\": \"{0}\",\n  \"version\": {1},\n  \"containers\": {", QString(FormatName),
                          settings.Version);
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        // Rows of one container must be adjacent, as the sort leaves them, or its name would be
        // written twice. Rows a/x, a/y and b/z open "a", add a comma, then close "a" and open "b".
        const bool opensContainer = row == rows.begin() || std::prev(row)->Container != row->Container;
        if (opensContainer)
            text += Format("{0}\n    {1}: {", row == rows.begin() ? "" : "\n    },", Quoted(row->Container));
        else
            text += ',';
        text += Format("\n      {0}: {\"type\": {1}, \"value\": {2}}", Quoted(row->Key), Quoted(row->Type),
                       Quoted(row->Value));
    }
    // Without rows the containers object is still open on its own line, and closes there as {}.
    text += rows.empty() ? "}\n}\n" : "\n    }\n  }\n}\n";
    return text.toUtf8();
}

RoamingFileContent RoamingFile::Read(const QByteArray& bytes)
{
    using Kind = RoamingFileContent::Kind;
    if (bytes.size() > LargestFile)
        return {.Outcome = Kind::Bad, .Problem = "it is far larger than roaming settings are"};

    // The outermost object has depth 0 and a value's "type" string depth 4, so one level more
    // stops the parse.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > DeepestMember)
            throw TooDeep();
        return true;
    };
    // Parse errors are caught before their base class, or a half-copied file could not be told
    // from a bad one. An empty file fails at byte 1 of 0, so it counts as incomplete.
    try {
        const Json file = Json::parse(bytes.begin(), bytes.end(), limitDepth);
        return {.Outcome = Kind::Good, .Settings = ReadSettings(file)};
    } catch (const Json::parse_error& error) {
        // A reader that meets the end of the text before the end of the object has a file that is still being copied.
        if (error.byte > static_cast<size_t>(bytes.size()))
            return {.Outcome = Kind::Incomplete, .Problem = "it ends too early"};
        return {.Outcome = Kind::Bad, .Problem = Format("it is no JSON at byte {0}", error.byte)};
    } catch (const Json::exception&) {
        return {.Outcome = Kind::Bad, .Problem = "it holds text that is no UTF-8"};
    } catch (const TooDeep&) {
        return {.Outcome = Kind::Bad, .Problem = "it nests deeper than roaming settings do"};
    } catch (const Unexpected& unexpected) {
        return {.Outcome = Kind::Bad, .Problem = unexpected.Problem};
    }
}

} // namespace Orvinel::SolvaneApp::Platform
