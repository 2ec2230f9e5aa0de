#pragma once

#include "data/Enums.h"
#include "sources/viewmodels/FolderChooser.h"

namespace Orvinel::SolvaneApp::App {

/// The folder into which a daily source's pictures are saved. It stores what the user picks.
class AutoSaveFolder : public FolderChooser {
public:
    explicit AutoSaveFolder(Data::PictureType type);

    /// Shows the stored folder and checks it. The default one is made when it is first needed, and replaces a folder
    /// that cannot be reached once the user has been told.
    void Validate();

private:
    void ShowStored();
    QCoro::Task<> ValidateAsync();
    QCoro::Task<> ReplaceByDefaultAsync();

    Data::PictureType m_type;
    bool m_isValidating = false;
    Subscription m_chosen;
};

} // namespace Orvinel::SolvaneApp::App
