#pragma once

#include "app/Enums.h"

#include <QUrl>
#include <QVariant>

/// How pages, dialogs and activations move the user about. A request made before the shell is ready waits for it.
namespace Orvinel::SolvaneApp::App::Navigation {

void Navigate(PageType page, const QVariant& parameter = {}, NavigationLevel level = NavigationLevel::Page);

/// Tells whether there was a way back.
bool GoBack();

/// Showing the update page switches this off; leaving it by any route switches it on again.
void SetBackAllowed(bool isAllowed);

/// Makes the present page anew, and reads the menu's texts again.
void Reload();
void RefreshMenu();
void RefreshCurrentView();

/// Shows the page of an identifier such as "m_bing", and ignores any other text.
void TrySelectPage(const QString& identifier);

void HandleNotificationButton(const QString& argument);
void OpenUrl(const QUrl& address);

/// Opens the desktop's settings for a key such as "SystemNetworkSettings", and reports the click.
void OpenSystemSetting(const QString& key);

/// What is due a moment after the window was first shown.
void CheckUpdatesAndIssues();

} // namespace Orvinel::SolvaneApp::App::Navigation
