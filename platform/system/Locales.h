#pragma once

#include <QLocale>
#include <QStringList>

/// The user's languages and region, read from the environment on every call. The C locale counts as en-US.

namespace Orvinel::SolvaneApp::Platform::Locales {

/// The locale of dates and numbers.
QLocale FormattingLocale();

/// The languages that the user reads, the preferred one first, as in "de-AT". Never empty.
QStringList Languages();

/// Where the user lives, as two capital letters.
QString HomeRegion();

/// As in "fr-FR".
QString TagOf(const QLocale& locale);

} // namespace Orvinel::SolvaneApp::Platform::Locales
