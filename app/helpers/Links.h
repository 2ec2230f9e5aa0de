#pragma once

#include "platform/shell/SystemSettings.h"

#include <QUrl>

/// Where the window sends the user. When no program takes the request, the user is told.
namespace Orvinel::SolvaneApp::App::Links {

/// The help site for this version; empty when none is set up.
QUrl FrequentlyAskedQuestions();
/// The list of changes on that site.
QUrl Changelog();
QUrl TermsOfUse();
QUrl PreviewProgramme();

/// Opens an http or https address in the browser, and ignores any other: most addresses come from a server.
void Open(const QUrl& address);

/// Tells whether the desktop has a program for the page.
bool Open(Platform::SystemSettings::Page page);

} // namespace Orvinel::SolvaneApp::App::Links
