/*
 * Keeps the one table that ties a page's type to its layout, its view model's factory and its menu
 * entry. Navigation looks pages up in it by type or by identifier, and the menu builds its entries
 * from it in the same order.
 */
#include "app/shell/Pages.h"

#include "app/views/AboutViewModel.h"
#include "app/views/AppUpdateViewModel.h"
#include "app/views/DonationViewModel.h"
#include "core/Extensions.h"
#include "personalization/overlay/PictureOverlayViewModel.h"
#include "personalization/viewmodels/TargetViewModel.h"
#include "sources/viewer/PictureViewModel.h"
#include "sources/viewmodels/BingImageViewModel.h"
#include "sources/viewmodels/NetworkViewModel.h"
#include "sources/viewmodels/WinSpotlightImageViewModel.h"

namespace Orvinel::SolvaneApp::App {

using Core::PageKey;
using enum PageType;

namespace {

/// Makes a view model from fixed arguments, such as the target of a page that serves two.
template <typename Model, auto... Arguments>
std::shared_ptr<PageViewModel> New(const QVariant&)
{
    // The arguments are part of the template, so each instance is a plain function that fits the
    // Create pointer. The navigation's parameter is ignored.
    return MakeModel<Model>(Arguments...);
}

} // namespace

std::vector<Page>& Pages::All()
{
    // Made on the first call and shared by all later ones. Adding a page can move the elements, so
    // a pointer from Find or FindByPageId must not be kept across that.
    static std::vector<Page> pages{
        // What the pictures are shown on.
        {BackgroundPage, "TargetPage", New<TargetViewModel, Data::PersonalizationTarget::Background>,
         PageKey::Background, "background"},
        {LockscreenPage, "TargetPage", New<TargetViewModel, Data::PersonalizationTarget::Lockscreen>,
         PageKey::Lockscreen, "lockscreen"},
        {PictureOverlayPage, "PictureOverlayPage", PictureOverlayViewModel::Create, PageKey::None, {}},

        // Where they come from.
        {BingImagePage, "BingImagePage", New<BingImageViewModel>, PageKey::BingImage, "sunrise"},
        {WinSpotlightImagePage, "WinSpotlightImagePage", New<WinSpotlightImageViewModel>, PageKey::WinSpotlightImage,
         "spotlight"},
        {PicturePage, "PicturePage", PictureViewModel::FromParameter},

        // Everything else.
        {NetworkPage, "NetworkPage", New<NetworkViewModel>, PageKey::Network, "network"},
        {AboutPage, "AboutPage", New<AboutViewModel>, PageKey::About, "information"},
        {DonationPage, "DonationPage", New<DonationViewModel>, PageKey::Donation, "heart"},
        {AppUpdatePage, "AppUpdatePage", New<AppUpdateViewModel>},
    };
    return pages;
}

const Page* Pages::Find(PageType type)
{
    const auto page = std::ranges::find(All(), type, &Page::Type);
    return page == All().end() ? nullptr : &*page;
}

const Page* Pages::FindByPageId(const QString& identifier, Qt::CaseSensitivity sensitivity)
{
    // Pages without a key are passed over before any identifier is made, so PicturePage or
    // AppUpdatePage can never be found this way.
    const auto page = std::ranges::find_if(All(), [&](const Page& other) {
        return other.Key != PageKey::None
            && Core::Extensions::ToPageId(other.Key).compare(identifier, sensitivity) == 0;
    });
    return page == All().end() ? nullptr : &*page;
}

} // namespace Orvinel::SolvaneApp::App
