#pragma once

#include <QObject>

namespace Orvinel::SolvaneApp::Core {

Q_NAMESPACE

/// What a request needs of the network. Without any connection all of them fail, even `None`.
enum class NetworkConstraint {
    /// The internet is known to be reachable, whatever the connection costs.
    Internet,
    /// Any connectivity, on a connection that the user's rules allow.
    InternetWithUserConstraint,
    /// Any connectivity.
    NetworkAvailability,
    /// The same as `InternetWithUserConstraint`.
    Default,
    None,
};
Q_ENUM_NS(NetworkConstraint)

/// The numbers are stored.
enum class PageKey {
    None = 0,
    About = 1,
    Background = 2,
    Lockscreen = 3,
    BingImage = 4,
    WinSpotlightImage = 5,
    Network = 6,
    Donation = 400,
    HealthIssues = 800,
    AppUpdate = 900,
};
Q_ENUM_NS(PageKey)

/// What may leave the device: nothing, error reports, or usage events as well. The numbers are stored.
enum class PrivacyMode { Disabled, Basic, Full };
Q_ENUM_NS(PrivacyMode)

enum class TelemetrySource { Unknown, Application, BackgroundTask };
Q_ENUM_NS(TelemetrySource)

enum class HealthRule { None, BackgroundTasks, FileSystemAccess, BatterySaver, NetworkConnection };
Q_ENUM_NS(HealthRule)

enum class HealthState { Unknown, Pending, InProgress, NotApplicable, Good, Bad, Warning };
Q_ENUM_NS(HealthState)

/// What buying a donation came to: the store's own answer, or why the store was never asked.
enum class PurchaseOutcome {
    Succeeded = 0,
    AlreadyPurchased = 1,
    NotFulfilled = 2,
    NotPurchased = 3,
    NetworkUnavailable = 500,
    ProductNotFound = 600,
    UnsupportedProductType = 601,
};
Q_ENUM_NS(PurchaseOutcome)

/// The places that report errors. A report carries a code by its name, as its "Code" and in its event
/// "Exception_SRH013", never by its number, and reports already sent are read by that name.
///
/// A new code takes the prefix of the place that fails and the number after the highest that the prefix has here:
/// a gap (SRH003) is a code given up, and stays given up. A place with no prefix yet gets three letters of its own
/// name that no row below has, starts at 001, and gets a row. A code is never renamed, renumbered, reused or
/// removed, even when nothing reports it any longer, as DTC001 and ABV001. A prefix stays when its place is renamed:
/// the third column says what the letters stand for where the place's name does not show it.
///
///     Prefix  Place (file names without .h and .cpp)          Letters
///     core/
///     MTU     core/threading/NamedLock                        mutex
///     SRH     core/storage/StorageHelper
///     DBG     core/support/: Feedback, DiagnosticSnapshot,    debug
///             StoredState
///     TOH     core/notifications/NotificationService          toast helper
///     TIH     nothing any longer                              tile helper
///     BIL     core/Purchases                                  billing
///     TLY     core/telemetry/Telemetry, its usage events
///     UPD     core/updates/: UpdatesHelper, UpdatesContext;   updates
///             app/updates/AppUpdates
///     HPH     core/http/HttpHelper
///     HEG     core/health/HealthEngine
///     DYS     core/DynamicSettings
///     data/
///     WSDC    data/pictures/WinSpotlightUsedPictures
///     BSC     data/settings/DailySourceSettings,     Bing settings container
///             Bing's
///     WSC     the same, Windows Spotlight's                   WinSpotlight settings container
///     DME     data/migration/: DataMigrationEngine,
///             MigrationExceptions
///     imaging/
///     CAC     imaging/CacheHelper                             cache
///     IHP     imaging/processing/ImagingHelper, and the check of a decode in
///             imaging/pictures/PictureBase's cache
///     THR     imaging/pictures/PictureLoader, its copy into   an older name, not recorded
///             the auto-save folder
///     PIB     imaging/pictures/PictureBase's export           PictureBase
///     BPI     imaging/pictures/BingPicture, and the Bing      Bing picture
///             pictures of imaging/pictures/PictureBase
///     WPI     imaging/pictures/WinSpotlightPicture, and the   WinSpotlight picture
///             Spotlight pictures of PictureBase
///     LPI     imaging/pictures/LocalPicture, and              local picture
///             core/storage/AlbumFile's copy of one, and the
///             album pictures of PictureBase
///     PPB     imaging/providers/PictureProviderBase
///     BPR     imaging/providers/BingPictureProvider, and      Bing provider
///             PictureBase's folder of Bing pictures
///     SPR     imaging/providers/WinSpotlightPictureProvider,  Spotlight provider
///             and PictureBase's folder of Spotlight pictures
///     LRP     imaging/providers/LocalPictureProvider, and     local provider; R is not recorded
///             PictureBase's folder of album pictures
///     WSP     imaging/providers/LocalPictureProvider, its     WindowsStorageProvider, now
///             copy of an album file into the cache            core/storage/AlbumWalker
///     PZH     imaging/PersonalizationHelper
///     tasks/
///     BTB     tasks/pipeline/: Task, TaskRun                  background task base
///     BBT     tasks/: PicturesSyncTask,                       an older name, not recorded
///             DailySourceSync
///     SBT     tasks/SlideshowTask                             slideshow background task
///     PBT     tasks/FirstRunTask                              pre-installed background task
///     SRB     tasks/FirstRunTask, the update                  an older name, not recorded
///             task (AfterUpgradeTask)
///     UBT     tasks/UpdateCheckTask                           update background task
///     THP     tasks/TasksHelper
///     the window
///     FNT     app/helpers/FontsHelper                         fonts
///     SSS     app/helpers/RemoteVariables                     store services
///     PVM     sources/viewer/PictureViewModel's actions       picture view model
///     SIT     personalization/folders/SourceItem
///     DTC     nothing any longer                              an older name, not recorded
///     ABV     nothing any longer                              an older name, not recorded
enum class ExceptionCode {
    // clang-format off
    CAC001, CAC002, CAC003, CAC004, CAC005, CAC006,
    MTU001, MTU002, MTU003, MTU004, MTU005, MTU006, MTU007, MTU008, MTU009, MTU010, MTU011,
    FNT001, FNT002,
    WSDC001, WSDC002, WSDC003, WSDC004, WSDC005, WSDC006,
    SRH001, SRH002, SRH006, SRH007, SRH008, SRH010, SRH013, SRH014, SRH015, SRH016,
    SRH017, SRH018, SRH019, SRH020, SRH021, SRH022, SRH023,
    WSP001,
    IHP001, IHP002, IHP003, IHP004, IHP005,
    DBG001, DBG002, DBG003, DBG004, DBG005, DBG006, DBG007,
    BSC001,
    WSC001,
    SBT001, SBT002, SBT003,
    SRB001,
    PBT001,
    UBT001,
    BBT001, BBT002, BBT003, BBT004, BBT005, BBT006, BBT007,
    BTB001, BTB002, BTB003, BTB004, BTB005, BTB007, BTB008, BTB009, BTB010,
    THP001,
    SPR001, SPR002, SPR004,
    DTC001,
    PVM001,
    ABV001,
    PPB001,
    LRP001, LRP002,
    BPR001, BPR002, BPR003,
    PIB001, PIB003,
    WPI001, WPI002, WPI003, WPI004, WPI005, WPI006,
    BPI001, BPI002, BPI003, BPI004, BPI005, BPI006, BPI007, BPI008, BPI009,
    LPI001, LPI002,
    THR001,
    TOH001, TOH002,
    TIH001, TIH002, TIH003, TIH004, TIH005,
    PZH001, PZH002, PZH003, PZH004, PZH005, PZH006,
    DME001, DME002, DME003, DME004,
    BIL001, BIL002, BIL003,
    TLY001, TLY002, TLY003, TLY004, TLY005, TLY006,
    UPD001, UPD002, UPD003, UPD005, UPD006, UPD007, UPD008, UPD009,
    HPH001,
    SIT001,
    HEG001,
    DYS001, DYS002,
    SSS001, SSS002,
    // clang-format on
};
Q_ENUM_NS(ExceptionCode)

} // namespace Orvinel::SolvaneApp::Core
