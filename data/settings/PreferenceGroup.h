#pragma once

#include "data/settings/Preference.h"
#include "data/settings/RowValues.h"
#include "platform/base/OrderedMap.h"
#include "platform/settings/SettingsSection.h"

#include <functional>

namespace Orvinel::SolvaneApp::Data {

class Picture;

/// A settings group: one named section in the local store, and one in the roaming store. Nothing is cached, so a
/// read sees what any process wrote last. Reading a preference throws `WrongType` when a value of another
/// type is stored; the values that have no stored default then count as absent.
class PreferenceGroup {
public:
    PreferenceGroup(const PreferenceGroup&) = delete;
    PreferenceGroup& operator=(const PreferenceGroup&) = delete;
    virtual ~PreferenceGroup() = default;

    const QString& Name() const { return m_name; }

    bool IsRoamingEnabled() const;
    /// The copy that holds the preferences now.
    SettingsCopy ChosenCopy() const;
    /// Changes the roaming choice and takes along the rows of the group's table that are kept in the chosen copy, as
    /// one change, then reports the group. Tells whether the choice was another before.
    bool SelectStore(bool isRoamingEnabled);

    Platform::SettingsSection LocalSection() const;
    Platform::SettingsSection RoamingSection() const;
    Platform::SettingsSection SectionOf(SettingsCopy copy) const;

    /// The value, or null.
    Platform::SettingValue GetValue(SettingsCopy copy, const QString& key) const;
    /// Null or an empty text removes the key.
    void SetValue(SettingsCopy copy, const QString& key, const Platform::SettingValue& value,
                  bool treatBlankAsEmpty = true) const;
    void RemoveSetting(SettingsCopy copy, const QString& key) const;

    /// Reports the group's values, if this process wrote a preference since its last report.
    void SendTelemetryData();

    /// Every row of the table, read as `Get` reads each.
    template <typename... Rows>
    RowValues<std::tuple<const Rows&...>> ReadRows(const std::tuple<const Rows&...>& table) const
    {
        return {table,
                std::apply(
                    [&](const auto&... row) {
                        // Braces read the rows in the table's order.
                        return typename RowValues<std::tuple<const Rows&...>>::Values{Get(row)...};
                    },
                    table)};
    }

protected:
    /// A group that keeps only values of its own, which no change of the roaming choice moves.
    explicit PreferenceGroup(QString name);
    /// A group of the rows in `table`, which must outlive it.
    template <typename... Rows>
    PreferenceGroup(QString name, std::tuple<const Rows&...> table)
        : PreferenceGroup(std::move(name))
    {
        m_readMoved = [this, table] {
            Platform::SettingRecord moved;
            std::apply([&](const auto&... row) { (AddMoved(moved, row), ...); }, table);
            return moved;
        };
    }

    virtual void Report() const {}
    /// After a change of the roaming choice, and its report.
    virtual void RoamingChanged() {}
    /// A settings report's first property: whether the group roams.
    Properties RoamingProperties() const;
    void MarkDirty() const { m_isDirty = true; }

    template <typename Value>
    Value Get(const Preference<Value>& preference) const
    {
        const Platform::SettingValue stored = GetValue(CopyOf(preference.Copy), preference.Key);
        if (!stored.IsNull())
            return preference.Decode(stored);
        Set(preference, preference.Default);
        return preference.Default;
    }

    template <typename Value>
    void Set(const Preference<Value>& preference, const std::type_identity_t<Value>& value) const
    {
        SetValue(CopyOf(preference.Copy), preference.Key, Codec<Value>::Encode(value));
        MarkDirty();
    }

    /// A value that belongs to this device; none when it is absent or of another type.
    template <typename Value>
    std::optional<Value> GetLocal(const QString& key) const
    {
        return LocalSection().Get(key).TryAs<Value>();
    }

    template <typename Value>
    std::optional<Value> Get(const DeviceValue<Value>& value) const
    {
        return GetLocal<Value>(value.Key);
    }

    /// None removes the value.
    template <typename Value>
    void Set(const DeviceValue<Value>& value, const std::optional<std::type_identity_t<Value>>& stored) const
    {
        SetLocal(value.Key, stored);
        MarkDirty();
    }

    QString GetLocalText(const QString& key) const;
    void SetLocal(const QString& key, const Platform::SettingValue& value) const;

    /// Where a target's group and a daily source's keep the record of their current picture.
    static constexpr char CurrentPictureKey[] = "CurrentImage";

    /// Stores the picture, or removes it for null, and announces that.
    void SetPicture(const QString& key, const std::shared_ptr<Picture>& picture, PersonalizationTarget target) const;

    /// Adds the rows of the table that are reported in that report, in the table's order.
    template <typename... Rows>
    void AddReported(Properties& properties, const std::tuple<const Rows&...>& table,
                     ReportPart report = ReportPart::Settings) const
    {
        AddReported(properties, table, [&](const auto& row) { return Get(row); }, report);
    }

    /// As above, reading each reported row through `read`, for a group whose own read does more than the plain one.
    template <typename... Rows, typename Read>
        requires(!std::is_same_v<Read, ReportPart>)
    void AddReported(Properties& properties, const std::tuple<const Rows&...>& table, const Read& read,
                     ReportPart report = ReportPart::Settings) const
    {
        const auto add = [&](const auto& row) {
            if constexpr (requires { ReportedForm(read(row)); }) {
                if (row.ReportedIn == report)
                    properties.Set(row.ReportedName(), ReportedForm(read(row)));
            } else {
                Q_ASSERT_X(row.ReportedIn == ReportPart::NotReported || row.ReportedIn == ReportPart::AlertMinutes,
                           "AddReported", "a report has no form for this type");
            }
        };
        std::apply([&](const auto&... row) { (add(row), ...); }, table);
    }

    /// Adds the rows of the table that a report counts in minutes, in the table's order.
    template <typename... Rows>
    void AddReportedMinutes(OrderedMap<QString, double>& metrics, const std::tuple<const Rows&...>& table) const
    {
        const auto add = [&](const auto& row) {
            if constexpr (std::is_convertible_v<decltype(Get(row)), std::chrono::milliseconds>) {
                if (row.ReportedIn == ReportPart::AlertMinutes) {
                    const std::chrono::duration<double, std::chrono::minutes::period> minutes = Get(row);
                    metrics.Set(row.ReportedName(), minutes.count());
                }
            } else {
                Q_ASSERT_X(row.ReportedIn != ReportPart::AlertMinutes, "AddReportedMinutes", "no duration");
            }
        };
        std::apply([&](const auto&... row) { (add(row), ...); }, table);
    }

private:
    template <typename Value>
    void AddMoved(Platform::SettingRecord& moved, const Preference<Value>& preference)
    {
        if (preference.Copy == KeptIn::ChosenCopy)
            moved.Set(preference.Key, Codec<Value>::Encode(Get(Preference<Value>{preference.Key, preference.Default})));
    }

    template <typename Value>
    void AddMoved(Platform::SettingRecord&, const DeviceValue<Value>&)
    {
    }

    SettingsCopy CopyOf(KeptIn copy) const;

    QString m_name;
    /// Reads the rows that a change of the roaming choice takes along.
    std::function<Platform::SettingRecord()> m_readMoved = [] { return Platform::SettingRecord(); };
    /// A read that stores its default is a write too.
    mutable bool m_isDirty = false;
};

} // namespace Orvinel::SolvaneApp::Data
