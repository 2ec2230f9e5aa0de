#include "core/Device.h"

#include "platform/base/Text.h"
#include "platform/system/Locales.h"
#include "platform/system/SystemInfo.h"

namespace Orvinel::SolvaneApp::Core::Device {

using namespace Platform;

QString OSVersion()
{
    const QVersionNumber version = SystemInfo::Version();
    return Format("{0}.{1}.{2}.{3}", version.majorVersion(), version.minorVersion(), OSBuildNumber(),
                  OSRevisionNumber());
}

quint64 OSBuildNumber()
{
    return SystemInfo::Version().segmentAt(2);
}

quint64 OSRevisionNumber()
{
    return SystemInfo::Version().segmentAt(3);
}

QString OperatingSystem()
{
    return SystemInfo::OperatingSystem();
}

QString Manufacturer()
{
    return SystemInfo::Manufacturer();
}

QString Model()
{
    return SystemInfo::Model();
}

QSize DisplaySize()
{
    return DisplaySizeAction ? DisplaySizeAction() : QSize(0, 0);
}

QLocale CurrentLocale()
{
    return Locales::FormattingLocale();
}

QLocale UserLocale()
{
    return QLocale(Locales::Languages().constFirst());
}

QString CurrentLocaleName()
{
    return Locales::TagOf(CurrentLocale());
}

QString UserLocaleName()
{
    return Locales::TagOf(UserLocale());
}

QString CountryCode()
{
    return Locales::HomeRegion();
}

QString ContentLocale()
{
    QString region = CountryCode();
    for (const QString& tag : Locales::Languages()) {
        if (EqualsIgnoringCase(tag.section('-', -1), region))
            return tag;
    }
    return region;
}

bool IsInChina()
{
    return CountryCode() == "CN" || CurrentLocale().territory() == QLocale::China;
}

QString LongDatePattern()
{
    return CurrentLocale().dateFormat(QLocale::LongFormat);
}

QString ShortTimePattern()
{
    return CurrentLocale().timeFormat(QLocale::ShortFormat);
}

} // namespace Orvinel::SolvaneApp::Core::Device
