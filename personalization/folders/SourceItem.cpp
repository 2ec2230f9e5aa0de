/*
 * Represents one source folder, known by a token and perhaps a path, and finds the real folder
 * behind it. GetFolderAsync does the lookup on which validation, naming and opening rest. An item
 * made from a reference starts without a label and gets it from a lookup begun at creation; one
 * made from a picked folder has it at once.
 */
#include "personalization/folders/SourceItem.h"

#include "app/helpers/Guarded.h"
#include "core/Texts.h"
#include "core/UserMessages.h"
#include "core/storage/StorageHelper.h"
#include "core/telemetry/Telemetry.h"
#include "platform/storage/XdgFolders.h"

#include <QScopeGuard>

namespace Orvinel::SolvaneApp::App {

using namespace Core;
using Platform::Folder;

std::shared_ptr<SourceItem> SourceItem::FromReference(const QString& token, const std::optional<QString>& path,
                                                      bool isEnabled)
{
    const auto item = MakeModel<SourceItem>(token, path, isEnabled);
    item->Run(item->InitializeCurrentDirectoryNameAsync());
    return item;
}

std::shared_ptr<SourceItem> SourceItem::FromFolder(const QString& token, const Folder& folder)
{
    const auto item = MakeModel<SourceItem>(token, folder.Path(), true);
    item->m_label = folder.Name();
    return item;
}

SourceItem::SourceItem(QString token, std::optional<QString> path, bool isEnabled)
    : m_token(std::move(token))
    , m_path(std::move(path))
    , m_isEnabled(isEnabled)
{
}

bool SourceItem::IsPicturesFolder() const
{
    return IsBlank(Path()) && m_token.startsWith(PlainPathTokenPrefix);
}

QString SourceItem::DisplayName() const
{
    if (!IsBlank(Path()))
        return Path();
    // A single space stands in while neither path nor label is known, so the name is not empty.
    return IsBlank(m_label) ? " " : m_label;
}

QString SourceItem::Location() const
{
    return IsPicturesFolder() ? Platform::XdgFolders::Pictures().Path() : Path();
}

void SourceItem::SetIsEnabled(bool value)
{
    if (!SetProperty(m_isEnabled, value, &SourceItem::isEnabledChanged))
        return;
    Guarded([&] {
        // The switch goes back when the choice was not stored.
        auto undo = qScopeGuard([&] { SetProperty(m_isEnabled, !value, &SourceItem::isEnabledChanged); });
        IsEnabledChanged.Raise();
        undo.dismiss();
    });
}

QCoro::Task<std::optional<Folder>> SourceItem::GetFolderAsync() const
{
    // A path takes precedence over the token. Errors of this lookup go to the caller, while those
    // of the two below are reported and give null.
    if (!IsBlank(Path()))
        co_return co_await StorageHelper::TryGetFolderFromPathAsync(Path());
    try {
        if (IsPicturesFolder())
            co_return Platform::XdgFolders::Pictures();
        co_return co_await StorageHelper::FolderOfTokenAsync(m_token);
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::SIT001);
        co_return std::nullopt;
    }
}

QCoro::Task<bool> SourceItem::ValidateAsync() const
{
    co_return (co_await GetFolderAsync()).has_value();
}

QCoro::Task<> SourceItem::InitializeCurrentDirectoryNameAsync()
{
    const auto folder = co_await GetFolderAsync();
    // Taken before anything is changed, as both values derive from fields set below and their
    // signals must come only on a real difference.
    const QString oldName = DisplayName();
    const QString oldLocation = Location();
    SetProperty(m_isUnavailable, !folder, &SourceItem::isUnavailableChanged);
    // Must be tested before the folder: storing a path for the Pictures folder would end its being
    // recognized, which depends on a blank path.
    if (IsPicturesFolder()) {
        SetProperty(m_label, Texts::Get("PicturesLibraryDisplayName"), &SourceItem::labelChanged);
    } else if (folder) {
        // Fills in the path only if none was given; an existing one stays, even when the folder
        // found reports another.
        m_path = m_path.value_or(folder->Path());
        SetProperty(m_label, folder->Name(), &SourceItem::labelChanged);
    }
    if (DisplayName() != oldName)
        Q_EMIT displayNameChanged();
    if (Location() != oldLocation)
        Q_EMIT locationChanged();
}

QCoro::Task<> SourceItem::OpenFolderAsync() const
{
    // A new account may not have its Pictures library yet.
    const auto folder = co_await GetFolderAsync();
    if (folder && folder->Exists() && co_await StorageHelper::ShowInFileManagerAsync(*folder))
        co_return;
    QString message = Texts::GetError("UnavailableFolder_MessageContent_NoSubstitute", Location());
    // When Location() is blank, the quotes around it are taken out: "folder '' is" becomes "folder
    // is".
    co_await Core::UserMessages::ShowMessageAsync(Texts::GetError("ErrorOccurred"), message.replace(" '' ", " "));
}

} // namespace Orvinel::SolvaneApp::App
