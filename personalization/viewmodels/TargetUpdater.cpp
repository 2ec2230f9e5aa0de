#include "personalization/viewmodels/TargetUpdater.h"

#include "core/Texts.h"
#include "core/telemetry/Telemetry.h"
#include "data/pictures/PictureProvider.h"
#include "data/settings/Settings.h"
#include "data/settings/SettingsEvents.h"
#include "imaging/PersonalizationHelper.h"
#include "personalization/viewmodels/TargetSchedule.h"
#include "platform/desktop/Desktop.h"
#include "tasks/PicturesSyncTask.h"
#include "tasks/SlideshowTask.h"

namespace Orvinel::SolvaneApp::App {

using namespace Core;
using namespace Data;
using namespace Imaging;
using namespace Tasks;
namespace Desktop = Platform::Desktop;

namespace {

/// Deletes the files of the picture's source that no current picture uses.
QCoro::Task<> CleanCacheAsync(std::shared_ptr<Picture> picture)
{
    if (!picture)
        co_return;
    const auto provider = picture->Provider();
    co_await provider->CleanCacheAsync(picture->PictureType());
}

QCoro::Task<bool> ApplyAgainAsync(PersonalizationTarget target, std::shared_ptr<Picture> picture, bool force)
{
    return PersonalizationHelper::UsePictureAsAsync(target, std::move(picture),
                                                    {.force = force, .throwByDisplaySizeChange = true});
}

} // namespace

TargetUpdater::TargetUpdater(PersonalizationTarget target)
    : m_target(target)
{
}

PictureSource TargetUpdater::Source() const
{
    return {Settings::For(m_target).Get(TargetRows::Source)};
}

bool TargetUpdater::IsPaused() const
{
    return Source().CanBePaused() && TargetSchedule::PauseEnd(m_target);
}

auto TargetUpdater::MarkBusy()
{
    CountRunning(1);
    return qScopeGuard([this] { CountRunning(-1); });
}

void TargetUpdater::CountRunning(int change)
{
    const bool wasUpdating = IsUpdating();
    m_running += change;
    if (IsUpdating() != wasUpdating)
        Q_EMIT isUpdatingChanged();
}

void TargetUpdater::Start(QCoro::Task<> work)
{
    RunDetached(std::move(work), [this, self = shared_from_this()](const std::exception& error) {
        PrintFailure(error);
        SetProperty(m_problem, MessageOf(error), &TargetUpdater::problemChanged);
    });
}

void TargetUpdater::Conclude(PictureSource source, bool isApplied, const QString& otherReason)
{
    // Work that the user's next choice has overtaken is bound to fail, and nobody needs to hear of it.
    if (source != Source() || m_isRenderingDue)
        return;
    const QString refusal = Desktop::Problem();
    SetProperty(m_problem,
                isApplied               ? QString()
                    : refusal.isEmpty() ? otherReason
                                        : refusal,
                &TargetUpdater::problemChanged);
}

void TargetUpdater::ForgetDailyPicture()
{
    TargetSettings& settings = Settings::For(m_target);
    const auto picture = settings.CurrentImage();
    settings.SetCurrentImage(nullptr);
    Start(CleanCacheAsync(picture));
}

QCoro::Task<> TargetUpdater::UpdatePictureAsync(bool force)
{
    if (const auto turn = co_await m_gate.EnterAsync(UpdateGate::PictureUpdate))
        co_await ApplyDailyPictureAsync(force);
}

QCoro::Task<bool> TargetUpdater::ApplyDailyPictureAsync(bool force)
{
    const auto reschedule = qScopeGuard(PicturesSyncTask::Initialize);
    const PictureSource source = Source();
    const auto type = source.Service();
    if (!type)
        co_return false;
    const auto busy = MarkBusy();

    const TargetSettings& settings = Settings::For(m_target);
    const auto stored = settings.CurrentImage();
    const bool isKept = stored && (IsPaused() || (source.IsOnePicture() && stored->PictureType() == *type));
    const bool isApplied = co_await (isKept ? ApplyAgainAsync(m_target, stored, force)
                                            : PersonalizationHelper::UseDailyImageAsAsync(m_target, *type, force));
    Conclude(source, isApplied, isKept ? QString() : Texts::GetError("NoDailyPicture"));

    Telemetry::TrackAction(settings.Name(), ToText(*type) + "Update");
    Start(CleanCacheAsync(settings.CurrentLocalImage()));
    if (stored && stored->PictureType() != *type)
        Start(CleanCacheAsync(stored));
    co_return isApplied;
}

QCoro::Task<> TargetUpdater::UpdateSlideshowAsync(bool force)
{
    const auto busy = MarkBusy();
    const PictureSource source = Source();
    const TargetSettings& settings = Settings::For(m_target);

    if (const auto stored = settings.CurrentLocalImage(); stored && IsPaused()) {
        Conclude(source, co_await ApplyAgainAsync(m_target, stored, force));
        // A slideshow that is chosen during a pause has no task yet to go on with afterwards.
        SlideshowTask::Initialize();
    } else {
        Conclude(source, co_await SlideshowTask::ExecuteAsync(m_target, force), Texts::GetError("NoAlbumPicture"));
    }
    Telemetry::TrackAction(settings.Name(), "SlideshowUpdate");
}

/// One after the other, so that the last picture does not flash up before the next.
QCoro::Task<> TargetUpdater::StartSlideshowAsync()
{
    const TargetSettings& settings = Settings::For(m_target);
    const PictureSource source = Source();
    const auto last = settings.CurrentLocalPictureRecord();
    co_await UpdateSlideshowAsync(false);
    if (!last || settings.CurrentLocalPictureRecord() != last || source != Source())
        co_return;

    // That the last picture is back does not mend the albums.
    const QString problem = m_problem;
    co_await RenderAsync();
    if (!problem.isEmpty())
        Conclude(source, false, problem);
}

QCoro::Task<> TargetUpdater::RenderAsync()
{
    m_isRenderingDue = true;
    const auto turn = co_await m_gate.EnterAsync(UpdateGate::CacheRefresh);
    if (!turn)
        co_return;
    m_isRenderingDue = false;
    const auto busy = MarkBusy();

    const PictureSource source = Source();
    const TargetSettings& settings = Settings::For(m_target);
    const auto shown = [&] { return source.ShownPicture(settings); };
    const auto picture = shown();
    if (!picture)
        co_return;

    // Not forced: that would download the picture again, and fail without a connection.
    co_await picture->UpdateCacheIfNeededAsync({.throwByOverlayChange = true});
    if (m_isRenderingDue || source != Source())
        co_return;
    SettingsEvents::PictureChanging.Raise(m_target, shown());

    // Within this turn, since a further one is refused once the user has left the page.
    if (source.IsLocal())
        Conclude(source, co_await PersonalizationHelper::ReuseLocalImageAsAsync(m_target));
    else if (!co_await ApplyDailyPictureAsync(false))
        co_await ApplyAgainAsync(m_target, shown(), false); // The due picture is out of reach; the new look is not.
    co_await CleanCacheAsync(picture);
}

QCoro::Task<> TargetUpdater::BrowseAsync()
{
    const PictureSource source = Source();
    Conclude(source, co_await PersonalizationHelper::UseImageAsAsync(m_target));
    Telemetry::TrackAction(Settings::For(m_target).Name(),
                           m_target == PersonalizationTarget::Background ? "Browse" : "BingBrowse");
}

} // namespace Orvinel::SolvaneApp::App
