#pragma once

#include "personalization/folders/SourceItem.h"

namespace Orvinel::SolvaneApp::App {

/// One folder that the user can replace by another. A page's view model makes it with `MakeModel`, and
/// FolderCard.qml shows it.
class FolderChooser : public Orvinel::SolvaneApp::App::BindableBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a page's view model.")
    Q_PROPERTY(Orvinel::SolvaneApp::App::SourceItem* folder READ Folder NOTIFY folderChanged FINAL)

public:
    /// Null until one is set.
    SourceItem* Folder() const { return m_folder.get(); }
    void SetFolder(const std::shared_ptr<SourceItem>& folder)
    {
        SetProperty(m_folder, folder, &FolderChooser::folderChanged);
    }

    /// The user has picked this folder, and the owner stores it. The previous folder's token is then released here,
    /// unless a setting still uses it. When the handler throws, the user is told and the previous folder stays.
    Event<SourceItem> Chosen;

    Q_INVOKABLE void chooseDirectory();

Q_SIGNALS:
    void folderChanged();

private:
    void Accept(const std::shared_ptr<SourceItem>& folder);

    std::shared_ptr<SourceItem> m_folder;
};

} // namespace Orvinel::SolvaneApp::App
