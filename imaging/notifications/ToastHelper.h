#pragma once

#include "data/pictures/IPicture.h"
#include "platform/notifications/ToastNotification.h"

/// Solvane's notifications, and what their background buttons do. A toast that cannot be shown is no failure.
namespace Orvinel::SolvaneApp::Imaging::ToastHelper {

// What a click on a toast opens the window with. Each is its toast's tag too.
inline constexpr char DailyBingArgument[] = "daily-bing";
inline constexpr char DailyWinSpotlightArgument[] = "daily-winspot";
inline constexpr char AppUpdatesArgument[] = "app-updates";
inline constexpr char AppIssuesArgument[] = "app-issues";

/// Announces a daily picture, and gives the toast even when nothing could show it. None without a picture. Throws
/// `ArgumentException` for a local picture.
std::optional<Platform::ToastNotification>
PopCustomToastWithTextAndAction(const std::shared_ptr<Data::IPicture>& picture);

void PopToastAvailableUpdates(bool mandatory);

/// These two replace each other.
void PopToastIssuesFound();
void PopToastLimitedConnectionFound();

/// Whether the button's work succeeded. Throws `NotSupportedException` unless the argument is a background button's.
QCoro::Task<bool> ExecuteActionFromToastNotificationAsync(QString argument);

} // namespace Orvinel::SolvaneApp::Imaging::ToastHelper
