/*
 * Keeps the auto-save folder of one picture type in step with the settings. A pick reaches them
 * through the Chosen subscription; a check reads them back, runs as a coroutine and may put the
 * default folder in place of a lost one. The folder shown is rebuilt from the settings before a
 * check and again after it.
 */
#include "sources/viewmodels/AutoSaveFolder.h"

#include "core/Texts.h"
#include "core/UserMessages.h"
#include "core/health/HealthEngine.h"
#include "core/storage/StorageHelper.h"
#include "data/settings/Settings.h"
#include "platform/storage/TokenTable.h"

#include <QScopedValueRollback>

namespace Orvinel::SolvaneApp::App {

using namespace Core;
using namespace Data;

AutoSaveFolder::AutoSaveFolder(PictureType type)
    : m_type(type)
    , m_chosen(Chosen.Subscribe([type](const SourceItem& folder) {
        // Only a token with the plain path prefix is stored with its path. ValidateAsync relies on
        // this: a stored path makes it skip the initialization and go straight to the rights
        // check.
        const bool isPlainPath = folder.DirectoryToken().startsWith(PlainPathTokenPrefix);
        Settings::For(type).SetAutoSaveImagesDirectory(
            {folder.DirectoryToken(), isPlainPath ? folder.DirectoryPath() : std::nullopt});
    }))
{
}

void AutoSaveFolder::ShowStored()
{
    const FolderReference stored = Settings::For(m_type).AutoSaveImagesDirectory();
    SetFolder(SourceItem::FromReference(stored.Token, stored.Path));
}

void AutoSaveFolder::Validate()
{
    ShowStored();
    const auto& settings = Settings::For(m_type);
    // A folder with a stored path is checked even while auto-save is off. The flag keeps a second
    // check from starting beside a running one.
    if (!m_isValidating && (settings.IsAutoSaveImage() || settings.AutoSaveImagesDirectory().Path))
        Run(ValidateAsync());
}

QCoro::Task<> AutoSaveFolder::ValidateAsync()
{
    {
        // The flag falls back at the end of this block, also when an await throws, so the health
        // check below runs without it.
        const QScopedValueRollback validating(m_isValidating, true);
        auto& settings = Settings::For(m_type);
        const FolderReference stored = settings.AutoSaveImagesDirectory();
        const bool isReady = !stored.Path && co_await settings.InitializeAutoSaveDirectoryIfEmptyAsync(false);
        if (!isReady && !co_await StorageHelper::CheckingUserRightsAsync(stored.Token, stored.Path.value_or("")))
            co_await ReplaceByDefaultAsync();
        ShowStored();
    }
    co_await HealthEngine::CheckIssuesAsync();
}

QCoro::Task<> AutoSaveFolder::ReplaceByDefaultAsync()
{
    // Read before the default folder overwrites it, since both the message and the token's release
    // need the old values.
    const FolderReference lost = Settings::For(m_type).AutoSaveImagesDirectory();
    const QString path = lost.Path ? *lost.Path : Platform::TokenTable::Find(lost.Token).value_or("");
    co_await Core::UserMessages::ShowMessageAsync(
        Texts::GetError("ErrorOccurred"),
        Texts::GetError("UnavailableFolder_MessageContent", path).replace(" '' ", " "));
    // The old token is given up only once the default folder is reported as set; otherwise it is
    // kept.
    if (co_await Settings::For(m_type).InitializeAutoSaveDirectoryIfEmptyAsync(true))
        StorageHelper::RemoveFolderToken(lost.Token, 0);
}

} // namespace Orvinel::SolvaneApp::App
