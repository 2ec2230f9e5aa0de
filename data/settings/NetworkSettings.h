#pragma once

#include "data/settings/PreferenceGroup.h"

namespace Orvinel::SolvaneApp::Data {

/// The user's rules on limited connections. Every write has the device judge its connection again.
class NetworkSettings : public PreferenceGroup {
public:
    NetworkSettings();

    bool DoNotUseCellularConnection() const;
    void SetDoNotUseCellularConnection(bool value);
    bool DoNotUseMeteredConnection() const;
    void SetDoNotUseMeteredConnection(bool value);

private:
    bool GetRule(const Preference<bool>& rule) const;
    void SetRule(const Preference<bool>& rule, bool value) const;
    void Report() const override;
    void RoamingChanged() override;
};

} // namespace Orvinel::SolvaneApp::Data
