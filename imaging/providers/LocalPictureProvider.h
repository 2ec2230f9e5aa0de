#pragma once

#include "imaging/providers/PictureProviderBase.h"

namespace Orvinel::SolvaneApp::Imaging {

/// The user's own pictures, for one target. The position in the albums is kept in that target's settings.
class LocalPictureProvider : public PictureProviderBase {
public:
    explicit LocalPictureProvider(Data::PersonalizationTarget target);

    /// Renders and applies the targets' current local pictures for a display of another size.
    static QCoro::Task<> UpdateLocalCacheAsync(QSize displaySize);

    Data::PictureType PictureType() const override { return Data::PictureType::Local; }
    bool IsPreviousPictureAvailable() const override { return false; }
    bool IsNextPictureAvailable() const override { return false; }

    /// Next takes the albums' next picture, and Current lets the user pick a file. It becomes the target's current
    /// local picture. Throws `Unsupported` for the target None; other failures are reported and give null.
    QCoro::Task<std::shared_ptr<Data::Picture>> GetPictureAsync(Data::PictureProviderDirection direction, bool force,
                                                                Core::NetworkConstraint constraint) override;

    /// Throws `Unsupported`.
    QCoro::Task<bool> CheckAvailabilityAsync() override;

private:
    Data::PersonalizationTarget m_target;
};

} // namespace Orvinel::SolvaneApp::Imaging
