#include "app/models/PictureDetails.h"

#include "core/storage/StorageHelper.h"
#include "core/telemetry/Telemetry.h"
#include "data/pictures/Picture.h"
#include "platform/shell/Browser.h"
#include "sources/viewer/PictureViewModel.h"

#include <QFileInfo>

namespace Orvinel::SolvaneApp::App {

using namespace Core;

QCoro::Task<> ShowLocalFileAsync(std::shared_ptr<Data::Picture> picture)
{
    if (!picture)
        co_return;
    const auto file = co_await StorageHelper::TryGetFileFromPathAsync(picture->LocalFilePath().toLocalFile());
    if (!file || !co_await StorageHelper::ShowInFileManagerAsync(*file))
        picture->ClearExportInSettings();
}

QString ExistingLocalFilePath(const Data::Picture* picture)
{
    const QString path = picture ? picture->LocalFilePath().toLocalFile() : QString();
    return QFileInfo::exists(path) ? path : QString();
}

void PictureDetails::Show(const std::shared_ptr<Data::Picture>& picture)
{
    if (std::exchange(m_picture, picture) != picture)
        Announce();
}

void PictureDetails::Announce()
{
    SetProperty(m_dailyCopyright, DailyCopyright(), &PictureDetails::dailyCopyrightChanged);
    SetProperty(m_dailyCopyrightLink, DailyCopyrightLink(), &PictureDetails::dailyCopyrightLinkChanged);
    SetProperty(m_localFileName, LocalFileName(), &PictureDetails::localFileNameChanged);
    SetProperty(m_localFilePath, LocalFilePath(), &PictureDetails::localFilePathChanged);
}

QString PictureDetails::DailyCopyright() const
{
    return m_picture ? m_picture->FormattedDescription() : QString();
}

QUrl PictureDetails::DailyCopyrightLink() const
{
    const QUrl link = m_picture ? m_picture->DescriptionLink() : QUrl();
    return Platform::Browser::IsWebAddress(link) ? link : QUrl();
}

QString PictureDetails::LocalFileName() const
{
    return m_picture && m_picture->PictureType() == Data::PictureType::Local ? m_picture->LocalFileName() : QString();
}

QString PictureDetails::LocalFilePath() const
{
    return ExistingLocalFilePath(m_picture.get());
}

QCoro::Task<> PictureDetails::OpenViewerAsync(ViewerRequest request)
{
    if (!SetProperty(m_isViewerLoading, true, &PictureDetails::isViewerLoadingChanged))
        co_return;
    const auto done =
        qScopeGuard([this] { SetProperty(m_isViewerLoading, false, &PictureDetails::isViewerLoadingChanged); });

    const auto viewer = co_await PictureViewModel::CreatePictureViewModelAsync(request.Type, request.Picture,
                                                                               request.Mode, request.Target);
    if (m_isClosed)
        co_return;
    Q_EMIT viewerOpening();
    viewer->Open();
    Telemetry::TrackAction(request.Category, request.Action);
}

QCoro::Task<> PictureDetails::ShowInFileManagerAsync()
{
    co_await ShowLocalFileAsync(m_picture);
    Announce();
}

} // namespace Orvinel::SolvaneApp::App
