#pragma once

#include "app/models/BindableBase.h"
#include "core/health/HealthEngine.h"

#include <QVariant>

namespace Orvinel::SolvaneApp::App {

/// A way out of a problem: to an address, or with a tag such as "m_network" to one of Solvane's pages.
struct HealthLink {
    Q_GADGET
    Q_PROPERTY(QString text MEMBER Text CONSTANT FINAL)
    Q_PROPERTY(QString address MEMBER Address CONSTANT FINAL)
    Q_PROPERTY(QString tag MEMBER Tag CONSTANT FINAL)

public:
    QString Text;
    QString Address;
    QString Tag;

    bool operator==(const HealthLink&) const = default;
};

/// One picture source below the network's row.
struct HealthRuleSubItem {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER Title CONSTANT FINAL)
    Q_PROPERTY(QString stateName MEMBER StateName CONSTANT FINAL)

public:
    QString Title;
    QString StateName;

    bool operator==(const HealthRuleSubItem&) const = default;
};

/// One row of the troubleshooting dialog.
class HealthRuleItem : public Orvinel::SolvaneApp::App::BindableBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The dialog makes its rows.")
    Q_PROPERTY(QString ruleName READ RuleName CONSTANT FINAL)
    Q_PROPERTY(QString title READ Title CONSTANT FINAL)
    Q_PROPERTY(QString stateName READ StateName NOTIFY stateNameChanged FINAL)
    Q_PROPERTY(QString stateDescription READ StateDescription NOTIFY stateDescriptionChanged FINAL)
    Q_PROPERTY(QString specificDescription READ SpecificDescription NOTIFY specificDescriptionChanged FINAL)
    Q_PROPERTY(QVariantList subStates READ SubStates NOTIFY subStatesChanged FINAL)
    Q_PROPERTY(QVariantList links READ Links NOTIFY linksChanged FINAL)

public:
    HealthRuleItem(QObject* dialog, Core::HealthRule rule);

    Core::HealthRule Rule() const { return m_rule; }
    QString RuleName() const;
    QString Title() const;
    QString StateName() const;
    QString StateDescription() const;
    QString SpecificDescription() const;
    QVariantList SubStates() const;
    QVariantList Links() const;

    /// Sub-states that are not named keep their state.
    void Apply(Core::HealthState state, const Core::HealthSubStates& subStates);
    void ResetToPending();

Q_SIGNALS:
    void stateNameChanged();
    void stateDescriptionChanged();
    void specificDescriptionChanged();
    void subStatesChanged();
    void linksChanged();

private:
    HealthLink FixLink() const;

    Core::HealthRule m_rule;
    Core::HealthState m_state = Core::HealthState::Pending;
    Core::HealthSubStates m_subStates;
    /// As last announced: it also reads the connection.
    QString m_stateDescription;
};

} // namespace Orvinel::SolvaneApp::App
