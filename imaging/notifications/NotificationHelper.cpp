/*
 * Builds notifications as XML and carries out the background buttons that come back from them. An
 * announcement fills a visual pattern and, where it has buttons, an actions pattern, and Post
 * wraps both, shows the result and returns it. When a background button is pressed, its argument
 * reaches ExecuteButtonAsync, which compares it with the same constants that went into the XML.
 * Texts from outside go through PayloadText before they are put into a pattern.
 */
#include "imaging/notifications/NotificationHelper.h"

#include "core/notifications/NotificationService.h"
#include "data/settings/Settings.h"
#include "imaging/PictureProviderSettingsHelper.h"
#include "imaging/notifications/PayloadText.h"
#include "imaging/pictures/PictureLoader.h"
#include "platform/base/Text.h"
#include "platform/system/Clock.h"

namespace Orvinel::SolvaneApp::Imaging::NotificationHelper {

using Data::PictureType;
using Platform::NotificationPayload;

namespace {

const char UpdateLaterArgument[] = "app-updates-later";
constexpr std::chrono::days UpdatePostponement{7};

// A source needs a row here to be announced and to have its save button recognised. The save
// arguments must differ from each other and from UpdateLaterArgument, since ExecuteButtonAsync
// goes by the argument alone.
const struct Source {
    PictureType Type;
    const char* LaunchArgument;
    const char* SaveArgument;
} Sources[] = {
    {PictureType::Bing, DailyBingArgument, "bing-save"},
    {PictureType::WindowsSpotlight, DailyWinSpotlightArgument, "winspotlight-save"},
};

const char PayloadPattern[] =
    "<toast launch='{0}'><visual><binding template='ToastGeneric'>{1}</binding></visual>{2}</toast>";
// The prefix is used twice and must bring its own separator: "AppIssues_" gives AppIssues_Title
// and AppIssues_Text.
const char MessagePattern[] = "<text>ms-resource:{0}Title</text><text>ms-resource:{0}Text</text>";
const char UpdatePattern[] = "<text>ms-resource:{0}Title</text><text>ms-resource:{0}Text</text>"
                             "<image placement='hero' src='ms-appx:///Assets/AppUpdateHeroImage.png'/>";
const char PicturePattern[] = "<text>ms-resource:{0}</text><text>{1}</text><image placement='hero' src='{2}'/>";

const char SaveActionPattern[] =
    "<action activationType='background' content='ms-resource:ToastSaveAction' arguments='{0}'/>";
// The first place takes a whole save action or nothing, the second completes a resource name with
// the source's type, and the third takes the page id.
const char PictureActionsPattern[] = R"(<actions>{0}
    <action activationType='system' content='' arguments='dismiss'/>
    <action placement='contextMenu' content='ms-resource:ToastContextMenu{1}' arguments='{2}'/>
</actions>)";
// Update opens the app in the foreground with the same argument as a click on the notification,
// while Later works in the background and comes back to ExecuteButtonAsync.
const char UpdateActionsPattern[] = R"(<actions>
    <action activationType='foreground' content='ms-resource:AppUpdateManagement_UpdateButton'
            imageUri='Assets/ToastButtonIcons/Update.png' arguments='{0}'/>
    <action activationType='background' content='ms-resource:AppUpdateManagement_LaterButton'
            imageUri='Assets/ToastButtonIcons/Later.png' arguments='{1}'/>
    <action activationType='system' content='ms-resource:AppUpdateManagement_DismissButton'
            imageUri='Assets/ToastButtonIcons/Dismiss.png' arguments='dismiss'/>
</actions>)";

// Throws for a type without a row, such as Local. The reference points into the static table, so
// it stays valid.
const Source& SourceOf(PictureType pictureType)
{
    const auto* source = std::ranges::find(Sources, pictureType, &Source::Type);
    if (source == std::end(Sources))
        throw InvalidArgument("pictureType");
    return *source;
}

QString ButtonsOf(const Source& source)
{
    // With automatic saving on, a save button would have nothing to add, so its place in the
    // pattern stays empty.
    const bool isSavedAnyway = Data::Settings::For(source.Type).IsAutoSaveImage();
    return Format(PictureActionsPattern, isSavedAnyway ? QString() : Format(SaveActionPattern, source.SaveArgument),
                  source.Type, PictureProviderSettingsHelper::GetSourcePageId(source.Type));
}

NotificationPayload Post(const QString& launchArgument, const QString& visual, const QString& actions = {})
{
    // The launch argument is the tag as well, so notifications posted with the same argument share
    // one tag.
    NotificationPayload payload{.Content = Format(PayloadPattern, launchArgument, visual, actions),
                                .Tag = launchArgument};
    Core::NotificationService::Show(payload);
    return payload;
}

} // namespace

std::optional<NotificationPayload> AnnouncePicture(const std::shared_ptr<Data::Picture>& picture)
{
    if (!picture)
        return std::nullopt;
    const Source& source = SourceOf(picture->PictureType());
    // The title goes in as it is because it completes a resource name. The description and the
    // address are escaped, since an apostrophe in the address would otherwise end the src
    // attribute early.
    const QString visual = Format(PicturePattern, picture->NotificationTitleIdentifierName(),
                                  PayloadText(picture->Description()), PayloadText(picture->NotificationPreviewUrl()));
    return Post(source.LaunchArgument, visual, ButtonsOf(source));
}

void AnnounceUpdates(bool mandatory)
{
    const char* texts =
        mandatory ? "AppUpdateManagement_MandatoryUpdateAvailable" : "AppUpdateManagement_UpdateAvailable";
    Post(AppUpdatesArgument, Format(UpdatePattern, texts),
         Format(UpdateActionsPattern, AppUpdatesArgument, UpdateLaterArgument));
}

void AnnounceIssues()
{
    Post(AppIssuesArgument, Format(MessagePattern, "AppIssues_"));
}

void AnnounceLimitedConnection()
{
    Post(AppIssuesArgument, Format(MessagePattern, "AppLimitedConnection_"));
}

QCoro::Task<bool> ExecuteButtonAsync(QString argument)
{
    for (const Source& source : Sources) {
        if (argument == source.SaveArgument)
            co_return co_await PictureLoader::CopyDailyPictureToCacheAsync(source.Type);
    }
    // Arguments of clicks and foreground buttons are refused here too: "app-updates" throws,
    // "app-updates-later" does not.
    if (argument != UpdateLaterArgument)
        throw Unsupported(Format("Background task action: '{0}'", argument));

    // The seven days count from the press, not from when the notification appeared.
    Data::Settings::GeneralSettings().SetDismissUpdateCheckTo(Platform::Clock::Now() + UpdatePostponement);
    co_return true;
}

} // namespace Orvinel::SolvaneApp::Imaging::NotificationHelper
