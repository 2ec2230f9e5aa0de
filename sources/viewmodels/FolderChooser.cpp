/*
 * Lets the user pick a folder and swaps it for the present one. The dialog runs as a coroutine and
 * hands its result to Accept.
 */
#include "sources/viewmodels/FolderChooser.h"

#include "core/Texts.h"
#include "core/storage/StorageHelper.h"
#include "personalization/folders/FolderChoice.h"

namespace Orvinel::SolvaneApp::App {

using namespace Core;

void FolderChooser::chooseDirectory()
{
    Run(ChooseFolderAsync({.Category = "ChooseFolderControl",
                           .AcceptLabel = Texts::Get("ChooseFolderCommitButtonText_Select"),
                           .NoRightsTitle = {},
                           .Accept = [this](const auto& folder) { Accept(folder); }}));
}

void FolderChooser::Accept(const std::shared_ptr<SourceItem>& folder)
{
    // Kept because SetFolder replaces m_folder, while the old token is needed afterwards.
    const auto previous = m_folder;
    // Raised first: if storing throws, neither the folder shown nor the old token is touched.
    Chosen.Raise(*folder);
    SetFolder(folder);
    // Picking the same folder again must not release the token still in use.
    if (previous && previous->DirectoryToken() != folder->DirectoryToken())
        StorageHelper::RemoveFolderToken(previous->DirectoryToken(), 0);
}

} // namespace Orvinel::SolvaneApp::App
