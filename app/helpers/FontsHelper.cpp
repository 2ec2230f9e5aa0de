#include "app/helpers/FontsHelper.h"

#include "core/Device.h"
#include "core/telemetry/Telemetry.h"
#include "platform/base/Async.h"
#include "platform/base/Text.h"

#include <QFontDatabase>

namespace Orvinel::SolvaneApp::App::FontsHelper {

using namespace Core;

namespace {

QStringList InstalledFamilies()
{
    QStringList families = QFontDatabase::families();
    families.removeIf([](const QString& family) { return IsBlank(family); });
    families.removeDuplicates();
    if (families.isEmpty())
        throw Exception("The system lists no fonts.");
    return families;
}

QStringList FallbackFamilies()
{
    QStringList families{"Arial",    "Calibri",     "Cascadia Code",   "Comic Sans MS",
                         "Consolas", "Courier New", "Segoe Print",     "Segoe Script",
                         "Segoe UI", "Tahoma",      "Times New Roman", "Verdana"};
    if (!Device::Is21H1OrHigher())
        families.removeOne("Cascadia Code");
    return families;
}

} // namespace

QCoro::Task<QStringList> GetAvailableFontFamiliesAsync()
{
    try {
        co_return co_await RunOnPool(InstalledFamilies);
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::FNT001);
        co_return FallbackFamilies();
    }
}

} // namespace Orvinel::SolvaneApp::App::FontsHelper
