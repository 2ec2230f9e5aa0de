/*
 * Connects the lower layers to the picture code through function hooks, and has the pictures
 * updated when the display size changes. A caller of these hooks depends on Initialize having run
 * first.
 */
#include "imaging/Startup.h"

#include "core/support/Feedback.h"
#include "data/pictures/PictureFactory.h"
#include "data/settings/SettingsEvents.h"
#include "imaging/CacheHelper.h"
#include "imaging/PictureProviderSettingsHelper.h"
#include "imaging/pictures/PictureLoader.h"
#include "imaging/providers/BingPictureProvider.h"
#include "imaging/providers/WinSpotlightPictureProvider.h"
#include "platform/base/Async.h"

namespace Orvinel::SolvaneApp::Imaging::Startup {
namespace {

QCoro::Task<Core::DiagnosticData> GetProvidersDiagnosticDataAsync()
{
    // The sections stand or fall together: if the second provider throws, the Bing section already
    // gathered is dropped as well.
    try {
        Core::DiagnosticData sections;
        // The temporary pointer lives until the whole expression is done, so the provider outlasts
        // the wait.
        sections.Set("Bing", co_await std::make_shared<BingPictureProvider>()->GetDiagnosticDataAsync());
        sections.Set("Windows Spotlight",
                     co_await std::make_shared<WinSpotlightPictureProvider>()->GetDiagnosticDataAsync());
        co_return sections;
    } catch (const std::exception&) {
        // A support ticket without these sections is better than none.
        co_return Core::DiagnosticData();
    }
}

} // namespace

void Initialize()
{
    static bool isDone = false;
    // The exchange sets the flag before any hook is filled, so a repeated call cannot subscribe
    // twice.
    if (std::exchange(isDone, true))
        return;

    // Wrapped in a lambda because the function has a second, defaulted parameter. Leaving it out
    // makes each call use the display size stored at that moment.
    Data::PictureFactory::GetFormatAction = [](const QString& key) {
        return PictureProviderSettingsHelper::GetBingFormatFromKey(key);
    };
    Data::PictureFactory::LoadPictureAction = PictureLoader::LoadPicture;
    Data::PictureFactory::LoadTypedPictureAction = PictureLoader::Load;
    Data::PictureFactory::CreateLocalPictureAction = PictureLoader::CreateLocalPicture;
    Core::Feedback::PictureProvidersDiagnosticDataAction = GetProvidersDiagnosticDataAsync;

    // Static, so that the subscription outlives this call. The update runs detached because the
    // event handler does not wait for it.
    static const Subscription DisplayChanges = Data::SettingsEvents::DisplaySizeChanged.Subscribe(
        [](QSize size) { RunDetached(CacheHelper::UpdateOptimalSizeAsync(size)); });
}

} // namespace Orvinel::SolvaneApp::Imaging::Startup
