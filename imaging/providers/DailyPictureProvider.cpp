#include "imaging/providers/DailyPictureProvider.h"

#include "core/Device.h"
#include "core/Extensions.h"
#include "core/threading/NamedLock.h"
#include "data/settings/Settings.h"
#include "data/settings/SettingsEvents.h"
#include "imaging/PersonalizationHelper.h"
#include "imaging/pictures/TargetPictures.h"
#include "platform/base/Text.h"

namespace Orvinel::SolvaneApp::Imaging {

using namespace Core;
using namespace Data;

namespace {

/// After this a request goes on without the lock.
constexpr std::chrono::seconds LongestWait(60);

} // namespace

DailyPictureProvider::DailyPictureProvider(QString lockName)
    : m_lockName(std::move(lockName))
{
}

std::vector<PictureFormat> DailyPictureProvider::FormatsOfSizes(std::initializer_list<QSize> sizes)
{
    std::vector<PictureFormat> formats;
    for (const QSize size : sizes)
        formats.push_back({Format("{0}x{1}", size.width(), size.height()), size});
    return formats;
}

QString DailyPictureProvider::ChooseLocale(const QStringList& codes)
{
    for (const QString& locale : {Device::ContentLocale(), Device::CurrentLocaleName()}) {
        for (const QString& code : codes) {
            if (locale.startsWith(code, Qt::CaseInsensitive))
                return code;
        }
    }
    return codes.front();
}

std::shared_ptr<DailyPicture> DailyPictureProvider::Own(const std::shared_ptr<Picture>& picture) const
{
    return picture && picture->PictureType() == PictureType() ? std::dynamic_pointer_cast<DailyPicture>(picture)
                                                              : nullptr;
}

QCoro::Task<std::shared_ptr<Picture>> DailyPictureProvider::GetPictureAsync(PictureProviderDirection direction,
                                                                            bool force, NetworkConstraint constraint)
{
    const auto self = shared_from_this();
    NamedLock lock(m_lockName);
    co_await lock.AcquireAsync(LongestWait);

    UpdateCacheIndex(direction);
    const DailySourceSettings& settings = Settings::For(PictureType());
    const auto stored = Own(settings.CurrentImage());
    Request request{.Direction = direction,
                    .IsForced = force,
                    .Constraint = constraint,
                    .IsForCurrent = direction == PictureProviderDirection::Current
                        || (direction == PictureProviderDirection::Next && m_index == 0),
                    .OptimalSize = settings.OptimalPictureSize(),
                    .Stored = stored};

    if (request.IsForCurrent && stored && stored->OptimalPictureSize() == request.OptimalSize && !stored->IsExpired()
        && IsFromChosenRegion(*stored))
        co_return co_await KeepStoredAsync(request);
    if (!IsSetUp() || !Device::IsNetworkAvailable(constraint))
        co_return request.IsForCurrent ? stored : nullptr;

    try {
        const auto picture = co_await FetchAsync(&request);
        if (!picture || !request.IsForCurrent)
            co_return picture;
        if (stored && stored->FileName() == picture->FileName() && stored->ExpireDate() == picture->ExpireDate()
            && IsFromChosenRegion(*stored))
            co_return co_await KeepStoredAsync(request);
        co_return co_await MakeCurrentAsync(picture, stored);
    } catch (const std::exception& error) {
        Report(error, request);
        co_return {};
    }
}

QCoro::Task<std::shared_ptr<DailyPicture>> DailyPictureProvider::KeepStoredAsync(Request request)
{
    // The record itself stays as it is, but those who show the picture must hear of its new files.
    if (request.IsForced && co_await request.Stored->InitializeLocalCacheAsync({.force = true}))
        SettingsEvents::PictureChanging.Raise(PersonalizationTarget::None, request.Stored);
    co_return request.Stored;
}

QCoro::Task<std::shared_ptr<DailyPicture>> DailyPictureProvider::MakeCurrentAsync(std::shared_ptr<DailyPicture> picture,
                                                                                  std::shared_ptr<DailyPicture> stored)
{
    if (stored && IsSameMotif(*stored, *picture))
        picture->SetHasNotificationHint(stored->HasNotificationHint());
    if (!co_await picture->InitializeLocalCacheAsync({.force = true}))
        co_return {};

    Settings::For(PictureType()).SetCurrentImage(picture);
    co_await RememberAsync(picture);
    if (stored)
        co_await CleanCacheAsync(PictureType());
    co_return picture;
}

QCoro::Task<> DailyPictureProvider::RememberAsync(std::shared_ptr<DailyPicture>)
{
    co_return;
}

QCoro::Task<> DailyPictureProvider::UpdateLocalCacheAsync(QSize size)
{
    const auto self = shared_from_this();
    const auto isOutdated = [&](const DailyPicture& picture) {
        return picture.OptimalPictureSize() != size && IsStillOffered(picture);
    };

    DailySourceSettings& source = Settings::For(PictureType());
    if (const auto picture = Own(source.CurrentImage()); picture && isOutdated(*picture)) {
        picture->SetOptimalPictureSize(size);
        // While the new size cannot be had, the old one is better than none.
        if (co_await picture->InitializeLocalCacheAsync({.throwByDisplaySizeChange = true})) {
            source.SetCurrentImage(picture);
            co_await CleanCacheAsync(PictureType());
        }
    }

    for (const PersonalizationTarget target : BothTargets) {
        const TargetSettings& settings = Settings::For(target);
        const auto picture = Own(settings.CurrentImage());
        if (picture && isOutdated(*picture)) {
            picture->SetOptimalPictureSize(size);
            co_await PersonalizationHelper::UsePictureAsAsync(target, picture, {.throwByDisplaySizeChange = true});
        } else if (!picture && IsShownBy(PictureType(), settings.Get(TargetRows::Source))) {
            co_await PersonalizationHelper::UseDailyImageAsAsync(target, PictureType(), false);
        }
    }
}

bool DailyPictureProvider::EndpointTest::IsSuccess() const
{
    return Status && Extensions::IsSuccess(*Status);
}

QCoro::Task<bool> DailyPictureProvider::CheckAvailabilityAsync()
{
    const auto self = shared_from_this();
    co_return IsSetUp() && (co_await TestEndpointAsync()).IsSuccess();
}

QCoro::Task<Properties> DailyPictureProvider::GetDiagnosticDataAsync()
{
    const auto self = shared_from_this();
    const EndpointTest test = IsSetUp() ? co_await TestEndpointAsync() : EndpointTest{};
    co_return Properties{{"Endpoint", test.Address.toString()},
                         {"Response", test.Status ? ToText(*test.Status) : QString()}};
}

} // namespace Orvinel::SolvaneApp::Imaging
