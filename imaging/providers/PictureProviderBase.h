#pragma once

#include "data/pictures/PictureProvider.h"

#include <span>

namespace Orvinel::SolvaneApp::Imaging {

/// The report key of a failed request's address, spelt as reports always had it.
inline constexpr char RequestUrlKey[] = "RequestUri";

/// What the three sources share. A provider lives in a `std::shared_ptr`, which its coroutines hold while they wait.
class PictureProviderBase : public Data::PictureProvider, public std::enable_shared_from_this<PictureProviderBase> {
public:
    /// A source's download formats, ordered by width. Never empty.
    using FormatTable = std::span<const Data::PictureFormat>;

    /// The smallest format that covers the display, else the last one.
    static QSize GetOptimalSize(FormatTable formats, QSize size);
    /// The format of that size, else the last one.
    static Data::PictureFormat GetFormat(FormatTable formats, QSize size);
    /// Whether both are landscape, both portrait or both square.
    static bool HaveSameOrientation(QSize one, QSize other);

    QCoro::Task<std::shared_ptr<Data::Picture>> GetCurrentPictureAsync(bool force = false) override;
    QCoro::Task<> CleanCacheAsync(Data::PictureType pictureType) override;
    QCoro::Task<> UsePictureAsAsync(Data::PersonalizationTarget target, Data::PictureType pictureType) override;
};

} // namespace Orvinel::SolvaneApp::Imaging
