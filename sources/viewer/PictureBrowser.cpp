/*
 * Walks a provider's pictures and gives the one the viewer was opened with a place of its own past
 * the newest. HasPrevious and HasNext tell which steps exist; MoveAsync takes one and leaves its
 * result in m_shown, which is null until the step is complete.
 */
#include "sources/viewer/PictureBrowser.h"

#include "platform/system/Clock.h"

namespace Orvinel::SolvaneApp::App {

using namespace Data;
using enum PictureProviderDirection;

PictureBrowser::PictureBrowser(std::shared_ptr<PictureProvider> provider, SharedPicture shown, SharedPicture opening)
    : m_provider(std::move(provider))
    , m_shown(std::move(shown))
    , m_opening(std::move(opening))
{
}

bool PictureBrowser::HasPrevious() const
{
    return !m_isPreviousBlocked && m_provider->IsPreviousPictureAvailable();
}

bool PictureBrowser::HasNext() const
{
    return m_provider->IsNextPictureAvailable() || IsToOpeningAvailable();
}

bool PictureBrowser::IsOpeningPicture(const SharedPicture& picture) const
{
    // Compares URLs, so another object for the same picture counts too; null on either side gives
    // false.
    return picture && m_opening && picture->PictureUrl() == m_opening->PictureUrl();
}

bool PictureBrowser::IsToOpeningAvailable() const
{
    return !m_provider->IsNextPictureAvailable() && m_opening && !IsOpeningPicture(m_shown);
}

/// The user asked for it, so any connection will do.
QCoro::Task<PictureBrowser::SharedPicture> PictureBrowser::AskProviderAsync(PictureProviderDirection direction)
{
    return m_provider->GetPictureAsync(direction, /*force*/ false, Core::NetworkConstraint::NetworkAvailability);
}

QCoro::Task<> PictureBrowser::MoveAsync(PictureProviderDirection direction)
{
    const bool isToOpening = direction == Next && IsToOpeningAvailable();
    // With an opening picture, HasNext is false only while that picture is shown past the newest.
    // Going back from there asks for Current, or the newest would be passed over. Both flags
    // depend on m_shown, so they are worked out before it is cleared.
    const bool isFromOpening = m_opening && !HasNext();
    m_shown = nullptr;
    m_isPreviousBlocked = false;

    SharedPicture picture = isToOpening ? m_opening : co_await AskProviderAsync(isFromOpening ? Current : direction);
    if (IsOpeningPicture(picture)) {
        if (direction == Next ? m_provider->IsNextPictureAvailable() : m_provider->IsPreviousPictureAvailable()) {
            picture = co_await AskProviderAsync(direction);
        } else if (direction == Previous) {
            // The opening picture is the oldest here: with A, B, C and A opened, going back from B
            // yields A, so the step turns round to B and Previous stays blocked until the next
            // move.
            picture = co_await AskProviderAsync(Next);
            m_isPreviousBlocked = true;
        }
    }

    // Only Bing's pictures belong to a day.
    if (picture && m_provider->PictureType() != PictureType::Bing)
        picture->OverrideStartDate(Platform::Clock::Now());
    m_shown = picture;
}

} // namespace Orvinel::SolvaneApp::App
