#include "platform/system/Locales.h"

#include <QRegularExpression>

namespace Orvinel::SolvaneApp::Platform {
namespace {

const char FallbackTag[] = "en-US";

/// "de-AT" for "de_AT.UTF-8@euro"; empty for the C locale and for nonsense.
QString TagOfName(const QString& name)
{
    static const QRegularExpression pattern("^[a-z]{2,3}(_[A-Z]{2})?(?=$|[.@])");
    return pattern.match(name).captured().replace('_', '-');
}

/// QLocale::system() will not do: it names itself after the language of messages, whatever the formats are.
QString TagOfCategory(const char* category, const QString& fallback = FallbackTag)
{
    for (const char* variable : {"LC_ALL", category, "LANG"}) {
        if (qEnvironmentVariableIsEmpty(variable))
            continue;
        const QString tag = TagOfName(qEnvironmentVariable(variable));
        return tag.isEmpty() ? fallback : tag;
    }
    return fallback;
}

} // namespace

QLocale Locales::FormattingLocale()
{
    const QLocale locale(TagOfCategory("LC_TIME"));
    return locale.language() == QLocale::C ? QLocale(FallbackTag) : locale;
}

QStringList Locales::Languages()
{
    QStringList tags;
    for (const QString& name : qEnvironmentVariable("LANGUAGE").split(':'))
        tags.append(TagOfName(name));
    tags.append(TagOfCategory("LC_MESSAGES"));
    tags.removeAll(QString());
    tags.removeDuplicates();
    return tags;
}

QString Locales::HomeRegion()
{
    // Desktops that offer a choice of formats set LC_TIME but not always LC_ADDRESS, so LANG has the last word only.
    const bool hasAddress = !qEnvironmentVariableIsEmpty("LC_ADDRESS");
    const QString region = hasAddress ? TagOfCategory("LC_ADDRESS", {}).section('-', 1) : QString();
    return region.isEmpty() ? QLocale::territoryToCode(FormattingLocale().territory()) : region;
}

QString Locales::TagOf(const QLocale& locale)
{
    return locale.name().replace('_', '-');
}

} // namespace Orvinel::SolvaneApp::Platform
