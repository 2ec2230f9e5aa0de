/*
 * Runs the folder dialog, checks the rights, obtains a token and hands the resulting SourceItem to
 * the caller's Accept. ChooseAsync names the outcome, and ChooseFolderAsync reports it or turns an
 * exception into a message.
 */
#include "personalization/folders/FolderChoice.h"

#include "core/Texts.h"
#include "core/UserMessages.h"
#include "core/storage/StorageHelper.h"
#include "core/telemetry/Telemetry.h"
#include "personalization/folders/SourceItem.h"

namespace Orvinel::SolvaneApp::App {

using namespace Core;

namespace {

constexpr char PicturesFolderAction[] = "PicturesLibrary"; // the reported action keeps its first name

/// Gives the action to report.
QCoro::Task<QString> ChooseAsync(FolderChoice choice)
{
    const auto folder = co_await Platform::Choosers::Current().ChooseFolderAsync(choice.AcceptLabel);
    if (!folder)
        co_return "Cancel";

    const bool hasRights = co_await StorageHelper::CheckingUserRightsAsync(folder->Path());
    // An empty token stands for both missing rights and a token that could not be had, so one
    // branch handles the two.
    const QString token = hasRights ? StorageHelper::AddFolderToken(*folder) : QString();
    if (token.isEmpty()) {
        co_await Core::UserMessages::ShowMessageAsync(choice.NoRightsTitle,
                                                      Texts::GetError("UserHasNoRightsOnFolder_MessageContent"));
        co_return "Cancel_HasNoRights";
    }

    // If Accept throws, no normal outcome is reported, only the unexpected exception.
    choice.Accept(SourceItem::FromFolder(token, *folder));
    co_return folder == StorageHelper::TryGetPicturesFolder() ? PicturesFolderAction : "Custom";
}

} // namespace

QCoro::Task<> ChooseFolderAsync(FolderChoice choice)
{
    try {
        Telemetry::TrackAction(choice.Category, co_await ChooseAsync(choice));
        co_return;
    } catch (const std::exception& error) {
        PrintFailure(error);
    }
    // Stands after the handler because C++ forbids co_await inside a catch block; the co_return
    // above keeps successful runs away from it.
    co_await Core::UserMessages::ShowMessageAsync({}, Texts::GetError("ErrorOccurred"));
    Telemetry::TrackAction(choice.Category, "Cancel_UnexpectedException");
}

} // namespace Orvinel::SolvaneApp::App
