#include "core/support/StoredState.h"

#include "core/telemetry/Telemetry.h"
#include "platform/base/Async.h"
#include "platform/base/Text.h"
#include "platform/storage/XdgFolders.h"

#include <nlohmann/json.hpp>

namespace Orvinel::SolvaneApp::Core {
namespace {

using namespace Platform;
using Json = nlohmann::ordered_json;

/// Adds all of the entries, or none.
void Merge(DiagnosticSection& state, const DiagnosticSection& entries)
{
    for (const auto& [key, value] : entries) {
        if (state.Contains(key) && state.Get(key) != value)
            throw InvalidArgument("key", Format("'{0}' occurs with two different values.", key));
    }
    for (const auto& [key, value] : entries)
        state.Set(key, value);
}

template <typename... Scalars>
std::optional<Json> ScalarOf(const SettingValue& value)
{
    std::optional<Json> scalar;
    ((value.TryAs<Scalars>() && (scalar = Json(value.As<Scalars>()))), ...);
    return scalar;
}

Json JsonOf(const SettingValue& value)
{
    if (value.IsNull())
        return nullptr;
    const auto composite = value.TryAs<SettingRecord>();
    if (!composite)
        return ScalarOf<bool, int32_t, uint32_t, int64_t, float, double>(value).value_or(
            value.ToString().toStdString());

    Json members = Json::object();
    for (const auto& [name, member] : *composite)
        members[name.toStdString()] = JsonOf(member);
    return members;
}

std::optional<QString> TextOf(const SettingValue& value)
{
    if (value.IsNull())
        return std::nullopt;
    return value.TryAs<SettingRecord>() ? QString::fromStdString(JsonOf(value).dump()) : value.ToString();
}

DiagnosticSection GetSectionState(const SettingsSection& section, const QString& name)
{
    DiagnosticSection state;
    for (const auto& [key, value] : section.Values())
        state.Set(IsBlank(name) ? key : name + '.' + key, TextOf(value));
    for (const QString& child : section.SectionNames())
        Merge(state, GetSectionState(section.Section(child), child));
    return state;
}

QString FileNamesOf(const Folder& folder)
{
    Json names = Json::array();
    for (const File& file : folder.Files())
        names.push_back(file.Name().toStdString());
    return QString::fromStdString(names.dump());
}

QCoro::Task<DiagnosticSection> GetFolderStateAsync(Folder folder)
{
    DiagnosticSection state;
    try {
        state.Set(folder.Name(), co_await RunOnPool([&] { return FileNamesOf(folder); }));
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::DBG002);
    }
    try {
        QStringList children = co_await RunOnPool([&] { return folder.List().FolderNames; });
        children.sort();
        for (const QString& child : std::as_const(children))
            Merge(state, co_await GetFolderStateAsync(folder.FolderNamed(child)));
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::DBG003);
    }
    co_return state;
}

} // namespace

DiagnosticSection GetSettingsSectionState(const SettingsSection& section)
{
    return GetSectionState(section, {});
}

QCoro::Task<DiagnosticSection> GetDiskStateAsync()
{
    DiagnosticSection state;
    for (const auto folder : {XdgFolders::LocalCache, XdgFolders::Local, XdgFolders::Roaming})
        Merge(state, co_await GetFolderStateAsync(folder()));
    co_return state;
}

} // namespace Orvinel::SolvaneApp::Core
