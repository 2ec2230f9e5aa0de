#pragma once

#include "data/pictures/Picture.h"
#include "data/pictures/PictureProvider.h"

namespace Orvinel::SolvaneApp::App {

/// Steps through a source's pictures. The picture that the viewer was opened with may be one that the source no longer
/// has, so it counts as one more after the source's newest, and is skipped where the source comes up with it.
class PictureBrowser {
public:
    using SharedPicture = std::shared_ptr<Data::Picture>;

    PictureBrowser(std::shared_ptr<Data::PictureProvider> provider, SharedPicture shown, SharedPicture opening);

    /// Null after a step that found none.
    const SharedPicture& Shown() const { return m_shown; }

    bool HasPrevious() const;
    bool HasNext() const;

    QCoro::Task<> MoveAsync(Data::PictureProviderDirection direction);

private:
    bool IsOpeningPicture(const SharedPicture& picture) const;
    bool IsToOpeningAvailable() const;
    QCoro::Task<SharedPicture> AskProviderAsync(Data::PictureProviderDirection direction);

    std::shared_ptr<Data::PictureProvider> m_provider;
    SharedPicture m_shown;
    SharedPicture m_opening;
    bool m_isPreviousBlocked = false;
};

} // namespace Orvinel::SolvaneApp::App
