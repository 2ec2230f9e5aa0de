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

PageStateSettingsContainer& Settings::PageStateSettingsContainer()
{
    return Instance<Data::PageStateSettingsContainer>();
}

GeneralSettingsContainer& Settings::GeneralSettingsContainer()
{
    return Instance<Data::GeneralSettingsContainer>();
}

NetworkSettingsContainer& Settings::NetworkSettingsContainer()
{
    return Instance<Data::NetworkSettingsContainer>();
}

TargetSettingsContainer& Settings::BackgroundSettingsContainer()
{
    return Instance<TargetSettingsContainer, PersonalizationTarget::Background>();
}

TargetSettingsContainer& Settings::LockScreenSettingsContainer()
{
    return Instance<TargetSettingsContainer, PersonalizationTarget::Lockscreen>();
}

BingSettingsContainer& Settings::BingSettingsContainer()
{
    return Instance<Data::BingSettingsContainer>();
}

WinSpotlightSettingsContainer& Settings::WinSpotlightSettingsContainer()
{
    return Instance<Data::WinSpotlightSettingsContainer>();
}

TasksSettingsContainer& Settings::TasksSettingsContainer()
{
    return Instance<Data::TasksSettingsContainer>();
}

PictureOverlaySettingsContainer& Settings::PictureOverlaySettingsContainer()
{
    return Instance<Data::PictureOverlaySettingsContainer>();
}

TargetSettingsContainer& Settings::For(PersonalizationTarget target)
{
    if (target == PersonalizationTarget::Background)
        return BackgroundSettingsContainer();
    if (target == PersonalizationTarget::Lockscreen)
        return LockScreenSettingsContainer();
    throw InvalidArgument("target");
}

DailySourceSettingsContainer& Settings::For(PictureType source)
{
    if (source == PictureType::Bing)
        return BingSettingsContainer();
    if (source == PictureType::WindowsSpotlight)
        return WinSpotlightSettingsContainer();
    throw InvalidArgument("source");
}

} // namespace Orvinel::SolvaneApp::Data
