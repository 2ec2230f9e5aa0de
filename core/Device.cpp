#include "core/Device.h"

#include "platform/base/Text.h"
#include "platform/system/Globalization.h"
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

DeviceFormFactorType FormFactor()
{
    return DeviceFormFactorType::Desktop;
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

bool HasSoftwareNavigationBar()
{
    // No desktop that Solvane runs on draws one.
    return false;
}

QLocale CurrentCulture()
{
    return Globalization::FormattingLocale();
}

QLocale UserLocale()
{
    return QLocale(Globalization::Languages().constFirst());
}

QString CurrentCultureName()
{
    return Globalization::TagOf(CurrentCulture());
}

QString UserLocaleName()
{
    return Globalization::TagOf(UserLocale());
}

QString CountryCode()
{
    return Globalization::HomeRegion();
}

QString ContentCulture()
{
    QString region = CountryCode();
    for (const QString& tag : Globalization::Languages()) {
        if (EqualsIgnoringCase(tag.section('-', -1), region))
            return tag;
    }
    return region;
}

bool IsInChina()
{
    return CountryCode() == "CN" || CurrentCulture().territory() == QLocale::China;
}

QString LongDatePattern()
{
    return CurrentCulture().dateFormat(QLocale::LongFormat);
}

QString ShortTimePattern()
{
    return CurrentCulture().timeFormat(QLocale::ShortFormat);
}

} // namespace Orvinel::SolvaneApp::Core::Device
