#include "data/settings/Settings.h"

#include "platform/base/Exceptions.h"

namespace Orvinel::SolvaneApp::Data {
namespace {

template <typename Group, auto... Arguments>
Group& Instance()
{
    static Group group(Arguments...);
    return group;
}

} // namespace

PageStateSettings& Settings::PageStateSettings()
{
    return Instance<Data::PageStateSettings>();
}

GeneralSettings& Settings::GeneralSettings()
{
    return Instance<Data::GeneralSettings>();
}

NetworkSettings& Settings::NetworkSettings()
{
    return Instance<Data::NetworkSettings>();
}

TargetSettings& Settings::BackgroundSettings()
{
    return Instance<TargetSettings, PersonalizationTarget::Background>();
}

TargetSettings& Settings::LockScreenSettings()
{
    return Instance<TargetSettings, PersonalizationTarget::Lockscreen>();
}

BingSettings& Settings::BingSettings()
{
    return Instance<Data::BingSettings>();
}

WinSpotlightSettings& Settings::WinSpotlightSettings()
{
    return Instance<Data::WinSpotlightSettings>();
}

TasksSettings& Settings::TasksSettings()
{
    return Instance<Data::TasksSettings>();
}

PictureOverlaySettings& Settings::PictureOverlaySettings()
{
    return Instance<Data::PictureOverlaySettings>();
}

TargetSettings& Settings::For(PersonalizationTarget target)
{
    if (target == PersonalizationTarget::Background)
        return BackgroundSettings();
    if (target == PersonalizationTarget::Lockscreen)
        return LockScreenSettings();
    throw InvalidArgument("target");
}

DailySourceSettings& Settings::For(PictureType source)
{
    if (source == PictureType::Bing)
        return BingSettings();
    if (source == PictureType::WindowsSpotlight)
        return WinSpotlightSettings();
    throw InvalidArgument("source");
}

} // namespace Orvinel::SolvaneApp::Data
