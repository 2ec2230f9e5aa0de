/*
 * Gathers small stateless helpers: a status test, page identifiers, date arithmetic that stays
 * within bounds, and storing a value or dropping its key. The AddOrUpdate overloads all end in
 * SetOrRemove, so one rule for emptiness covers properties, records and settings sections. Callers
 * can therefore pass optional values without testing them first.
 */
#include "core/Extensions.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"

namespace Orvinel::SolvaneApp::Core {

using namespace Platform;

namespace {

constexpr std::pair<PageKey, const char*> PageIds[] = {
    {PageKey::About, "m_about"},
    {PageKey::Background, "m_background"},
    {PageKey::Lockscreen, "m_lockscreen"},
    {PageKey::BingImage, "m_bing"},
    {PageKey::WinSpotlightImage, "m_winspotlight"},
    {PageKey::Network, "m_network"},
    {PageKey::Donation, "m_donation"},
    {PageKey::HealthIssues, "m_healthissues"},
    {PageKey::AppUpdate, "m_appupdate"},
};

// With trim a blank text is empty and its key goes; without it the blanks are stored. Only a text
// can be empty without being null.
bool IsEmpty(const SettingValue& value, Extensions::AddOptions options)
{
    if (const auto text = value.TryAs<QString>())
        return options.trim ? IsBlank(*text) : text->isEmpty();
    return value.IsNull();
}

template <typename Map, typename Value>
void SetOrRemove(Map& map, const QString& key, const Value& value, Extensions::AddOptions options)
{
    if (IsEmpty(value, options))
        map.Remove(key);
    else
        map.Set(key, value);
}

} // namespace

bool Extensions::IsSuccess(HttpStatusCode status)
{
    // Integer division keeps the hundreds: 204 gives 2, 304 gives 3.
    return static_cast<int>(status) / 100 == 2;
}

QString Extensions::ToPageId(PageKey page)
{
    for (const auto& [key, id] : PageIds) {
        if (key == page)
            return id;
    }
    // A page without a row in PageIds ends here, so a new PageKey needs one.
    throw Unsupported(ToText(page));
}

void Extensions::AddOrUpdate(Properties& map, const QString& key, const QString& value, AddOptions options)
{
    SetOrRemove(map, key, value, options);
}

void Extensions::AddOrUpdate(SettingRecord& map, const QString& key, const SettingValue& value, AddOptions options)
{
    SetOrRemove(map, key, value, options);
}

void Extensions::AddOrUpdate(const SettingsSection& container, const QString& key, const SettingValue& value,
                             AddOptions options)
{
    SetOrRemove(container, key, value, options);
}

QDateTime Extensions::SafeAddSeconds(const QDateTime& value, double seconds)
{
    const QDateTime earliest(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime latest(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC);
    const double milliseconds = seconds * 1000;
    if (milliseconds < static_cast<double>(value.msecsTo(earliest)))
        return value.addMSecs(value.msecsTo(QDateTime(QDate(1970, 1, 1), QTime(0, 0, 1))));
    // Comparing as doubles first means that qRound64 sees only sums that fit.
    if (milliseconds <= static_cast<double>(value.msecsTo(latest)))
        return value.addMSecs(qRound64(milliseconds));
    // From 23:59:59.000 on the last day, 5 seconds exceed the 999 ms left and give 23:59:58.999.
    return value.addMSecs(value.msecsTo(latest.addSecs(-1)));
}

} // namespace Orvinel::SolvaneApp::Core
