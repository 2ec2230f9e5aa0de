#pragma once

#include "app/dialogs/Dialog.h"
#include "app/dialogs/HealthRuleItem.h"
#include "app/models/ReadOnlyList.h"

namespace Orvinel::SolvaneApp::App {

/// Shows the health rules while they are checked.
class TroubleshootingDialogModel : public Orvinel::SolvaneApp::App::Dialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialogs are made by those who ask.")
    Q_PROPERTY(QQmlListProperty<Orvinel::SolvaneApp::App::HealthRuleItem> rules READ Rules CONSTANT FINAL)

public:
    /// While the viewer sets this, the network is checked even when no source needs it.
    static inline bool IsTroubleshootingFromViewer = false;

    /// A dialog whose check has begun.
    static std::shared_ptr<TroubleshootingDialogModel> Create();
    /// Checks again in the dialog that is open, or else shows a new one.
    static void ShowOrRerun();

    TroubleshootingDialogModel();

    QQmlListProperty<HealthRuleItem> Rules() { return ReadOnlyList<HealthRuleItem>(this, m_rules); }
    bool IsAcceptButtonEnabled() const override { return !m_isInProgress; }

    Q_INVOKABLE void followLink(const QString& address, const QString& tag);

private:
    bool HandlePress(DialogButton button) override;
    QCoro::Task<> RunTroubleshootingAsync(bool force);

    QList<HealthRuleItem*> m_rules;
    bool m_isInProgress = false;
    Subscription m_ruleChanged;
};

} // namespace Orvinel::SolvaneApp::App
