/*
 * Declares the page for the network rules, which shows a snapshot of the settings together with
 * the state of the cellular connection. Setters write through Store, which then renews the
 * snapshot and emits a signal for each value that differs.
 */
#pragma once

#include "app/models/BaseNetworkViewModel.h"

namespace Orvinel::SolvaneApp::App {

/// The user's rules on metered and cellular connections.
class NetworkViewModel : public Orvinel::SolvaneApp::App::BaseNetworkViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell makes a page's view model.")
    Q_PROPERTY(bool hasCellularConnectivity READ HasCellularConnectivity NOTIFY hasCellularConnectivityChanged FINAL)
    Q_PROPERTY(
        bool isRoamingEnabled READ IsRoamingEnabled WRITE SetIsRoamingEnabled NOTIFY isRoamingEnabledChanged FINAL)
    Q_PROPERTY(bool doNotUseCellularConnection READ DoNotUseCellularConnection WRITE SetDoNotUseCellularConnection
                   NOTIFY doNotUseCellularConnectionChanged FINAL)
    Q_PROPERTY(bool doNotUseMeteredConnection READ DoNotUseMeteredConnection WRITE SetDoNotUseMeteredConnection NOTIFY
                   doNotUseMeteredConnectionChanged FINAL)

public:
    NetworkViewModel();

    bool HasCellularConnectivity() const { return m_values.HasCellularConnectivity; }

    bool IsRoamingEnabled() const { return m_values.IsRoamingEnabled; }
    // Unlike the two rules below, this is stored without comparing it first, and it may bring in
    // other values for them.
    void SetIsRoamingEnabled(bool value);

    bool DoNotUseCellularConnection() const { return m_values.DoNotUseCellularConnection; }
    void SetDoNotUseCellularConnection(bool value);

    bool DoNotUseMeteredConnection() const { return m_values.DoNotUseMeteredConnection; }
    void SetDoNotUseMeteredConnection(bool value);

    void Refresh() override;
    void SendTelemetryData() override;

Q_SIGNALS:
    void hasCellularConnectivityChanged();
    void isRoamingEnabledChanged();
    void doNotUseCellularConnectionChanged();
    void doNotUseMeteredConnectionChanged();

private:
    // Read fills this by position, and four bools in a row would accept a swapped order silently,
    // so the fields and that list must change together.
    struct Values {
        bool HasCellularConnectivity;
        bool IsRoamingEnabled;
        bool DoNotUseCellularConnection;
        bool DoNotUseMeteredConnection;

        bool operator==(const Values&) const = default;
    };

    static Values Read();
    // Replaces m_values, so Refresh has to compare it with the settings before calling this.
    void ShowStored();
    void Store(const std::function<void()>& write);

    // The banner belongs here whatever the rules are, as long as there is a limit to report.
    bool IsNotLimitedConnectionRequired() const override { return true; }
    QString HelpLinkTag() const override { return {}; }

    Values m_values;
};

} // namespace Orvinel::SolvaneApp::App
