#include "app/helpers/FontsHelper.h"

#include "core/Device.h"
#include "core/telemetry/Telemetry.h"
#include "platform/base/Async.h"
#include "platform/base/Text.h"
#include "platform/graphics/FontSet.h"

namespace Orvinel::SolvaneApp::App::FontsHelper {

using namespace Core;
using Platform::FontSet::Face;
using Platform::FontSet::LocalizedName;

namespace {

/// "[en, DejaVu Sans]", as the report gives a name.
QString Describe(const QList<LocalizedName>& names)
{
    return names.isEmpty() ? QString() : Format("[{0}, {1}]", names.first().first, names.first().second);
}

/// A failure of one face is reported beside the others, which are still listed.
struct FaceFailure {
    std::exception_ptr Error;
    Face Which;
};

/// Each family once, in the order of the font set, under its name in the user's language or else in English. A face
/// with neither is listed once, as an empty name. Runs on the pool, which reports nothing: the failures are returned.
std::pair<QStringList, std::vector<FaceFailure>> InstalledFamilies(QString language)
{
    QStringList families;
    std::vector<FaceFailure> failures;
    Platform::FontSet::ForEachFace(
        [&](const Face& face) {
            const QString name = Platform::FontSet::NameIn(face.Families, language);
            if (!families.contains(name))
                families.append(name);
        },
        [&](const std::exception&, const Face& face) { failures.push_back({std::current_exception(), face}); });
    return {families, failures};
}

QStringList FallbackFamilies()
{
    return {"Arial",       "Calibri",      "Cascadia Code", "Comic Sans MS", "Consolas",        "Courier New",
            "Segoe Print", "Segoe Script", "Segoe UI",      "Tahoma",        "Times New Roman", "Verdana"};
}

} // namespace

QCoro::Task<QStringList> GetAvailableFontFamiliesAsync()
{
    try {
        auto [families, failures] =
            co_await RunOnPool([language = Device::CurrentLocaleName()] { return InstalledFamilies(language); });
        for (const FaceFailure& failure : failures) {
            try {
                std::rethrow_exception(failure.Error);
            } catch (const std::exception& error) {
                Telemetry::TrackException(
                    error, ExceptionCode::FNT001,
                    {{"Name", Describe(failure.Which.Families)}, {"Face", Describe(failure.Which.Styles)}});
            }
        }
        co_return families;
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::FNT001);
        co_return FallbackFamilies();
    }
}

} // namespace Orvinel::SolvaneApp::App::FontsHelper
