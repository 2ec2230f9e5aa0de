#pragma once

#include <QCoroTask>
#include <QString>

/// Facts about the installed application and its release channel.

namespace Orvinel::SolvaneApp::Core::Application {

/// The overlay's font family until the user picks one, stored and reported as it is.
inline constexpr char DefaultOverlayFontFamily[] = "Segoe UI";
/// The general settings' key of the release channel that the window was told, which this layer reads on its own.
inline constexpr char AudienceKey[] = "Audience";

/// The processor that the programs were built for, as in "X64".
QString BuildPlatform();

/// As in "2.4.31".
QString ShortVersion();
/// As in "2.4.31.0".
QString Version();

/// The ring that this installation belongs to; empty when it names none. Never fails.
QString ReleaseChannel();
bool IsStable();

/// Whether a store has left its receipts in the local folder. Never fails.
QCoro::Task<bool> IsFromStoreAsync();

} // namespace Orvinel::SolvaneApp::Core::Application
