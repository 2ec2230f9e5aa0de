#pragma once

#include <QByteArray>
#include <QCoroTask>

/// The switches that the web service hands out. They are never stored: each process starts from the defaults.
namespace Orvinel::SolvaneApp::Core::DynamicSettings {

/// Asks the service once, unless it is not set up, has already answered, or has failed too often. Never fails.
QCoro::Task<> EnsureInitializeAsync();

/// What the service's reply says of donations through the store. Throws for a reply that is no JSON.
bool ReadIsDonationFromStoreEnabled(const QByteArray& body);

/// False until the service says otherwise.
bool IsDonationFromStoreEnabled();

} // namespace Orvinel::SolvaneApp::Core::DynamicSettings
