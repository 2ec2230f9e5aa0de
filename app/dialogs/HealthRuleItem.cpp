/*
 * Turns the state of one health rule into the texts and links of a row. Texts are found by keys
 * built from rule and state, so a new rule or state needs matching entries. `Apply` is the way in
 * for changes: it stores the states and then emits signals for what differs.
 */
#include "app/dialogs/HealthRuleItem.h"

#include "app/helpers/Links.h"
#include "core/Device.h"
#include "core/Texts.h"

#include <utility>

namespace Orvinel::SolvaneApp::App {

using namespace Core;
using enum HealthRule;

namespace {

template <typename... Names>
QString TextOf(const QString& keyPattern, Names... names)
{
    return Texts::Get(Format(keyPattern, names...));
}

bool HasUsableConnection()
{
    return Device::Connectivity() != Platform::Connectivity::None && !Device::HasLimitedCellularNetwork()
        && !Device::HasLimitedNetwork();
}

HealthLink HelpLink(const QString& text)
{
    return {text, Links::FrequentlyAskedQuestions().toString()};
}

} // namespace

HealthRuleItem::HealthRuleItem(QObject* dialog, HealthRule rule)
    : BindableBase(dialog)
    , m_rule(rule)
{
    // Filled here so that the first `Apply` compares with the text the row already shows.
    m_stateDescription = StateDescription();
}

QString HealthRuleItem::RuleName() const
{
    return ToText(m_rule);
}

QString HealthRuleItem::Title() const
{
    return TextOf("HealthRule_Title_{0}", m_rule);
}

QString HealthRuleItem::StateName() const
{
    return ToText(m_state);
}

QString HealthRuleItem::StateDescription() const
{
    if (m_rule == NetworkConnection && m_state == HealthState::Warning)
        return TextOf("HealthRule_State_{0}_C1_{1}", m_state, m_rule);

    const auto isGood = [](const auto& source) { return source.second == HealthState::Good; };
    // One good source is enough, even if the others are bad: the network then works at least in
    // part, and the C2 text is chosen over the general one.
    if (m_rule == NetworkConnection && m_state == HealthState::Bad
        && (std::ranges::any_of(m_subStates, isGood) || HasUsableConnection()))
        return TextOf("HealthRule_State_{0}_C2_{1}", m_state, m_rule);
    return TextOf("HealthRule_State_{0}", m_state);
}

QString HealthRuleItem::SpecificDescription() const
{
    return TextOf("HealthRule_State_{0}_{1}", m_state, m_rule);
}

QVariantList HealthRuleItem::SubStates() const
{
    QVariantList items;
    for (const auto& [key, state] : m_subStates)
        items.append(QVariant::fromValue(HealthRuleSubItem{Texts::Get(key), ToText(state)}));
    return items;
}

HealthLink HealthRuleItem::FixLink() const
{
    const bool isBad = m_state == HealthState::Bad;
    HealthLink link{TextOf("HealthRule_LinkText_{0}", m_rule)};
    // Without a connection, Solvane's own rules are not what is wrong.
    if (!isBad || m_rule != NetworkConnection)
        link.Tag = TextOf("HealthRule_LinkTag_{0}", m_rule);
    // The address is a fallback, looked up only without a tag. A bad network rule always gets
    // here, because its tag was not filled in above.
    if (link.Tag.isEmpty()) {
        const bool isBackground = isBad && m_rule == BackgroundTasks;
        // Only a bad `BackgroundTasks` uses the Link11 key; with a warning it takes the common
        // one.
        link.Address = TextOf(isBackground ? "HealthRule_Link11_{0}" : "HealthRule_Link_{0}", m_rule);
    }
    return link;
}

QVariantList HealthRuleItem::Links() const
{
    QVariantList links;
    const auto add = [&](const HealthLink& link) {
        // A link that leads nowhere, with neither address nor tag, is left out of the row.
        if (!link.Address.isEmpty() || !link.Tag.isEmpty())
            links.append(QVariant::fromValue(link));
    };
    if (m_state == HealthState::Bad || m_state == HealthState::Warning)
        add(FixLink());
    if (m_state == HealthState::Bad && (m_rule == NetworkConnection || m_rule == BackgroundTasks))
        add(HelpLink(Texts::Get("FrequentlyAskedQuestionsHyperlink_Title")));
    return links;
}

void HealthRuleItem::Apply(HealthState state, const HealthSubStates& subStates)
{
    // Merged in a copy, so that `SetProperty` can still compare with the old sub-states. If two
    // sources are known and one is named, the other is carried over.
    HealthSubStates merged = m_subStates;
    for (const auto& [key, subState] : subStates)
        merged.Set(key, subState);
    SetProperty(m_subStates, merged, &HealthRuleItem::subStatesChanged);
    // `exchange` returns the old state, and the new one is in place before the signals go out. The
    // links depend on rule and state alone, so they are announced here.
    if (std::exchange(m_state, state) != state) {
        Q_EMIT stateNameChanged();
        Q_EMIT specificDescriptionChanged();
        Q_EMIT linksChanged();
    }
    // Comes last and even if the state is the same, since the text also depends on the sub-states
    // and the connection.
    SetProperty(m_stateDescription, StateDescription(), &HealthRuleItem::stateDescriptionChanged);
}

void HealthRuleItem::ResetToPending()
{
    HealthSubStates pending;
    // Each known source is named, because `Apply` would leave out-of-date results on those that
    // are not.
    for (const auto& source : m_subStates)
        pending.Set(source.first, HealthState::Pending);
    Apply(HealthState::Pending, pending);
}

} // namespace Orvinel::SolvaneApp::App
