#include "personalization/preview/LockScreenClock.h"

#include "core/Device.h"

#include <QRegularExpression>

namespace Orvinel::SolvaneApp::App::LockScreenClock {

using namespace Core;

namespace {

/// The year goes with the words that belong to it, as in "de 2026", "2026 г." and "2026年".
QString WithoutYear(const QString& pattern)
{
    // A field, and the literal text after it.
    static const QRegularExpression piece("(d+|M+|y+|^(?![dMy]))((?:'[^']*'|[^dMy'])*)");
    // What is written onto a field stays with it, as the dot in "26.".
    static const QRegularExpression suffix(R"(^(?:'[^']*'|[^\s,،'])*)", QRegularExpression::UseUnicodePropertiesOption);

    QString kept;
    QString separator;
    for (const QRegularExpressionMatch& match : piece.globalMatch(pattern)) {
        if (!match.captured(1).startsWith('y'))
            kept += std::exchange(separator, match.captured(2)) + match.captured(1);
        else if (match.capturedEnd() == pattern.size())
            separator = suffix.match(separator).captured();
    }
    return kept + separator;
}

} // namespace

QString ShortTime(const QDateTime& moment)
{
    // The designator leaves the text and not the pattern, without which Qt would count the hours to 24.
    const QLocale locale = Device::CurrentLocale();
    const QString designator = moment.time().hour() < 12 ? locale.amText() : locale.pmText();
    QString text = locale.toString(moment, Device::ShortTimePattern());
    for (const QChar blank : {u' ', u'\u00A0', u'\u202F'})
        text.remove(blank + designator, Qt::CaseInsensitive).remove(designator + blank, Qt::CaseInsensitive);
    return text.replace(':', u'\u2236');
}

QString LongDate(const QDateTime& moment)
{
    return Device::CurrentLocale().toString(moment.date(), WithoutYear(Device::LongDatePattern()));
}

} // namespace Orvinel::SolvaneApp::App::LockScreenClock
