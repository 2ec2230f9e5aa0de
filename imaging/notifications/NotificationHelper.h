#pragma once

#include "data/pictures/Picture.h"
#include "platform/notifications/NotificationPayload.h"

/// Solvane's notifications, and what their background buttons do. A notification that cannot be shown is no failure.
namespace Orvinel::SolvaneApp::Imaging::NotificationHelper {

// What a click on a notification opens the window with. Each is its notification's tag too.
inline constexpr char DailyBingArgument[] = "daily-bing";
inline constexpr char DailyWinSpotlightArgument[] = "daily-winspot";
inline constexpr char AppUpdatesArgument[] = "app-updates";
inline constexpr char AppIssuesArgument[] = "app-issues";

/// Announces a daily picture, and gives the notification even when nothing could show it. None without a picture.
/// Throws `InvalidArgument` for a local picture.
std::optional<Platform::NotificationPayload> AnnouncePicture(const std::shared_ptr<Data::Picture>& picture);

void AnnounceUpdates(bool mandatory);

/// These two replace each other.
void AnnounceIssues();
void AnnounceLimitedConnection();

/// Whether the button's work succeeded. Throws `Unsupported` unless the argument is a background button's.
QCoro::Task<bool> ExecuteButtonAsync(QString argument);

} // namespace Orvinel::SolvaneApp::Imaging::NotificationHelper
