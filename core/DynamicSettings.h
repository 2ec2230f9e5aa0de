#pragma once

#include <QCoroTask>

/// The switches that the web service hands out. They are never stored: each process starts from the defaults.
namespace Orvinel::SolvaneApp::Core::DynamicSettings {

/// Asks the service once, unless it is not set up, has already answered, or has failed too often. Never fails.
QCoro::Task<> EnsureInitializeAsync();

/// False until the service says otherwise.
bool IsDonationFromStoreEnabled();

} // namespace Orvinel::SolvaneApp::Core::DynamicSettings
