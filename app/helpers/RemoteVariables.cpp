/*
 * Fetches the store's variables and keeps the audience in the general settings.
 */
#include "app/helpers/RemoteVariables.h"

#include "core/telemetry/Telemetry.h"
#include "data/settings/Settings.h"
#include "platform/store/Store.h"

namespace Orvinel::SolvaneApp::App {

using namespace Core;

QCoro::Task<> RemoteVariables::FetchAsync()
{
    static bool isLoaded = false;
    if (isLoaded)
        co_return;

    try {
        const Properties variables = co_await Platform::Store::Current().GetRemoteVariablesAsync();
        const QString audience = variables.Get("Audience");
        // Written only when it is named and differs, so an empty answer keeps the stored audience.
        auto& settings = Data::Settings::GeneralSettings();
        if (!audience.isEmpty() && audience != settings.Audience())
            settings.SetAudience(audience);
        // Set last, so that an exception above leaves it false and the next call fetches again.
        isLoaded = true;
    } catch (const Platform::StoreException& error) {
        // Must stand before the general handler, which would otherwise report store failures under
        // its own code.
        Telemetry::TrackException(error, ExceptionCode::SSS002);
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::SSS001);
    }
}

} // namespace Orvinel::SolvaneApp::App
