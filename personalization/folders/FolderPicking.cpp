/*
 * Takes the user from the folder picker through the rights check to a tokenized SourceItem, which
 * goes to the caller's Accept. PickAsync returns the outcome as text, and PickFolderAsync reports
 * it and deals with exceptions.
 */
#include "personalization/folders/FolderPicking.h"

#include "core/Texts.h"
#include "core/UserMessages.h"
#include "core/storage/StorageHelper.h"
#include "core/telemetry/Telemetry.h"
#include "personalization/folders/SourceItem.h"

namespace Orvinel::SolvaneApp::App {

using namespace Core;

namespace {

/// Gives the action to report.
QCoro::Task<QString> PickAsync(FolderPicking picking)
{
    const auto folder = co_await Platform::Pickers::Current().PickFolderAsync(picking.CommitButtonText);
    if (!folder)
        co_return "Cancel";

    const bool hasRights = co_await StorageHelper::CheckingUserRightsAsync(folder->Path());
    // No token is requested without rights, and an empty one ends the picking in the same way as
    // missing rights do.
    const QString token = hasRights ? StorageHelper::AddFolderToken(*folder) : QString();
    if (token.isEmpty()) {
        co_await Core::UserMessages::ShowMessageAsync(picking.NoRightsTitle,
                                                      Texts::GetError("UserHasNoRightsOnFolder_MessageContent"));
        co_return "Cancel_HasNoRights";
    }

    // Accept runs before the outcome is returned, so its failure is reported as an unexpected
    // exception.
    picking.Accept(SourceItem::FromFolder(token, *folder));
    co_return folder == StorageHelper::TryGetPicturesLibrary() ? "PicturesLibrary" : "Custom";
}

} // namespace

QCoro::Task<> PickFolderAsync(FolderPicking picking)
{
    try {
        Telemetry::TrackAction(picking.Category, co_await PickAsync(picking));
        co_return;
    } catch (const std::exception& error) {
        PrintFailure(error);
    }
    // A catch block may not contain co_await, so the message waits until the handler is left.
    co_await Core::UserMessages::ShowMessageAsync({}, Texts::GetError("ErrorOccurred"));
    Telemetry::TrackAction(picking.Category, "Cancel_UnexpectedException");
}

} // namespace Orvinel::SolvaneApp::App
