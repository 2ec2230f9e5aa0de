#pragma once

#include "data/Enums.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Orvinel::SolvaneApp::App {

Q_NAMESPACE
QML_NAMED_ELEMENT(App)
// Several enumerations share a value name such as `None`, so layouts name each value with its enumeration, as in
// `App.DialogButton.Dismiss`.
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

/// The names are those of the page views in reports, and with "/Title" the keys of the pages' titles.
enum class PageType {
    BackgroundPage,
    LockscreenPage,
    PictureOverlayPage,
    BingImagePage,
    WinSpotlightImagePage,
    PicturePage,
    NetworkPage,
    AboutPage,
    AppUpdatePage,
    DonationPage,
};
Q_ENUM_NS(PageType)

enum class NavigationLevel {
    /// Above the whole shell.
    Root,
    /// A page of the menu, which starts a new path of breadcrumbs.
    Page,
    /// Below the present page.
    SubPage,
};
Q_ENUM_NS(NavigationLevel)

/// Whether a page is opened, or returned to.
enum class PageArrival { New, Back };
Q_ENUM_NS(PageArrival)

/// The kind of picture that a preview of the screen shows. `CustomPhoto` is the user's own picture or slideshow.
enum class SystemPreviewMode { CustomPhoto, Bing, WindowsSpotlight, None };
Q_ENUM_NS(SystemPreviewMode)

/// What the viewer lets the user do: look at one picture, browse a source, or browse and choose one for a target.
enum class ViewerMode { Preview, Browse, BrowseAndChoose };

/// A dialog's three buttons: the one that does what it asks, the one that declines, and the one that puts it off.
enum class DialogButton { None, Accept, Reject, Dismiss };
Q_ENUM_NS(DialogButton)

/// `None` stands for the dismiss button, for Escape and for a dialog that was never shown.
enum class DialogResult { None, Accepted, Rejected };
Q_ENUM_NS(DialogResult)

enum class AppUpdateState {
    UpToDate,
    /// Also during the installation that follows from a check.
    Checking,
    /// The user has put the updates off.
    PendingUpdates,
    Updating,
    /// The last installation left a package out.
    Error,
    Updated,
};
Q_ENUM_NS(AppUpdateState)

enum class AppUpdateConsentResult { Yes, No, Later, SilentLater };
Q_ENUM_NS(AppUpdateConsentResult)

/// The data layer's enumerations, as in `Data.PictureSourceOption.Slideshow`. That layer knows nothing of QML.
namespace DataEnums {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(Orvinel::SolvaneApp::Data)
QML_NAMED_ELEMENT(Data)
} // namespace DataEnums

} // namespace Orvinel::SolvaneApp::App
