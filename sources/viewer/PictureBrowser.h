#pragma once

#include "data/pictures/IPicture.h"
#include "data/pictures/IPictureProvider.h"

namespace Orvinel::SolvaneApp::App {

/// Steps through a source's pictures. The picture that the viewer was opened with may be one that the source no longer
/// has, so it counts as one more after the source's newest, and is skipped where the source comes up with it.
class PictureBrowser {
public:
    using Picture = std::shared_ptr<Data::IPicture>;

    PictureBrowser(std::shared_ptr<Data::IPictureProvider> provider, Picture shown, Picture opening);

    /// Null after a step that found none.
    const Picture& Shown() const { return m_shown; }

    bool HasPrevious() const;
    bool HasNext() const;

    QCoro::Task<> MoveAsync(Data::PictureProviderDirection direction);

private:
    bool IsOpeningPicture(const Picture& picture) const;
    bool IsToOpeningAvailable() const;
    QCoro::Task<Picture> AskProviderAsync(Data::PictureProviderDirection direction);

    std::shared_ptr<Data::IPictureProvider> m_provider;
    Picture m_shown;
    Picture m_opening;
    bool m_isPreviousBlocked = false;
};

} // namespace Orvinel::SolvaneApp::App
