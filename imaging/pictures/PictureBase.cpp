#include "imaging/pictures/PictureBase.h"

#include "core/Texts.h"
#include "data/settings/Settings.h"
#include "imaging/pictures/PictureLoader.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"
#include "platform/system/Clock.h"

namespace Orvinel::SolvaneApp::Imaging {

using namespace Data;
using namespace Platform;

namespace {

constexpr std::chrono::milliseconds LongestValidity = std::chrono::days(2);

struct TextIds {
    const char* Sharing;
    const char* NotificationTitle;
    const char* Alternative;
};

const TextIds& TextIdsOf(PictureType type)
{
    // In the order of the enumeration.
    static constexpr TextIds Table[] = {
        {"ShareDailyBingImage", "ToastDailyBingImageTitle", "AltBingImage"},
        {"ShareDailyWinSpotlightImage", "ToastDailyWinSpotlightImageTitle", "AltWinSpotlightImage"},
        {"ShareLocalImage", "ToastLocalImageTitle", "AltLocalImage"},
    };
    return Table[static_cast<int>(type)];
}

SettingValue TextOrNull(const QString& text)
{
    return text.isEmpty() ? SettingValue() : SettingValue(text);
}

} // namespace

bool IsShownBy(PictureType type, PictureSourceOption option)
{
    switch (option) {
    case PictureSourceOption::Bing:
    case PictureSourceOption::OneBing:
        return type == PictureType::Bing;
    case PictureSourceOption::WindowsSpotlight:
    case PictureSourceOption::OneWindowsSpotlight:
        return type == PictureType::WindowsSpotlight;
    case PictureSourceOption::Photo:
    case PictureSourceOption::Slideshow:
        return type == PictureType::Local;
    case PictureSourceOption::System:
        break;
    }
    return false;
}

std::shared_ptr<Picture> CurrentPictureOf(PersonalizationTarget target, PictureType type)
{
    const TargetSettings& settings = Settings::For(target);
    return type == PictureType::Local ? settings.CurrentLocalImage() : settings.CurrentImage();
}

void SetCurrentPictureOf(PersonalizationTarget target, PictureType type, const std::shared_ptr<Picture>& picture)
{
    if (type == PictureType::Local)
        Settings::For(target).SetCurrentLocalImage(picture);
    else
        Settings::For(target).SetCurrentImage(picture);
}

PictureBase::PictureBase(const SettingRecord& data)
    : m_title(data.Get("Title").TryAs<QString>().value_or(""))
    , m_description(data.Get("Description").TryAs<QString>().value_or(""))
    , m_createDate(data.Get("StartDate").As<QDateTime>())
    , m_expireDate(data.Get("EndDate").As<QDateTime>())
    , m_optimalPictureSize(data.Get("OptimalPictureSize").As<QSize>())
    , m_hasNotificationHint(data.Get("HasNotificationHint").As<bool>())
{
    if (const auto link = data.Get("DescriptionLink").TryAs<QString>())
        m_descriptionLink = WebLink(*link);
    if (const auto path = data.Get("LocalFilePath").TryAs<QString>())
        m_localFilePath = AbsoluteUrl(*path);
}

SettingRecord PictureBase::Save() const
{
    return {
        {"OptimalPictureSize", m_optimalPictureSize},
        {"PictureType", static_cast<int32_t>(PictureType())},
        {"Title", TextOrNull(m_title)},
        {"Description", TextOrNull(m_description)},
        {"DescriptionLink", TextOrNull(m_descriptionLink.toString(QUrl::FullyEncoded))},
        {"StartDate", m_createDate},
        {"EndDate", m_expireDate},
        {"HasNotificationHint", m_hasNotificationHint},
        {"LocalFilePath", TextOrNull(m_localFilePath.toString(QUrl::FullyEncoded))},
    };
}

std::shared_ptr<PictureProvider> PictureBase::Provider() const
{
    return PictureLoader::GetProvider(PictureType(), PersonalizationTarget::None);
}

bool PictureBase::IsExpired() const
{
    const QDateTime now = Clock::Now();
    return m_createDate > now || m_expireDate < now || m_createDate.msecsTo(m_expireDate) > LongestValidity.count();
}

QString PictureBase::FormattedDescription() const
{
    const QString title = m_title.trimmed();
    const QString description = m_description.trimmed();
    if (title.isEmpty() || description.isEmpty())
        return title + description;
    return title + (QStringView(u".:,;!?").contains(title.back()) ? " " : ". ") + description;
}

QString PictureBase::SharingTitle() const
{
    return Core::Texts::Get(TextIdsOf(PictureType()).Sharing);
}

QString PictureBase::NotificationTitleIdentifierName() const
{
    return TextIdsOf(PictureType()).NotificationTitle;
}

QString PictureBase::AltIdentifierName() const
{
    return TextIdsOf(PictureType()).Alternative;
}

QString PictureBase::Resolution() const
{
    const auto format = Format();
    return format ? SolvaneApp::Format("{0} x {1}", format->Size.width(), format->Size.height()) : QString();
}

QString PictureBase::FormattedResolution() const
{
    static constexpr std::pair<int, const char*> Labels[] = {{3840, "UHD"}, {1920, "1080p"}, {1280, "720p"}};

    const QSize size = Format().value_or(PictureFormat{}).Size;
    for (const auto& [longSide, label] : Labels) {
        if (std::max(size.width(), size.height()) >= longSide)
            return label;
    }
    return Resolution();
}

QUrl PictureBase::AbsoluteUrl(const QString& text)
{
    QUrl address(text);
    if (!address.isValid() || address.isRelative())
        throw FormatError(SolvaneApp::Format("'{0}' is not an absolute address.", text));
    return address;
}

QUrl PictureBase::WebLink(const QString& text)
{
    const QUrl address(text);
    const bool isWeb = address.isValid() && !address.host().isEmpty()
        && (EqualsIgnoringCase(address.scheme(), "https") || EqualsIgnoringCase(address.scheme(), "http"));
    return isWeb ? address : QUrl();
}

void PictureBase::UpdateStoredRecords(const std::function<bool(PictureBase&)>& change) const
{
    const auto isChanged = [&](const std::shared_ptr<Picture>& stored) {
        return stored && stored->PictureType() == PictureType() && change(dynamic_cast<PictureBase&>(*stored));
    };

    if (PictureType() != PictureType::Local) {
        DailySourceSettings& source = Settings::For(PictureType());
        if (const auto stored = source.CurrentImage(); isChanged(stored))
            source.SetCurrentImage(stored);
    }
    for (const PersonalizationTarget target : BothTargets) {
        if (const auto stored = CurrentPictureOf(target, PictureType()); isChanged(stored))
            SetCurrentPictureOf(target, PictureType(), stored);
    }
}

} // namespace Orvinel::SolvaneApp::Imaging
