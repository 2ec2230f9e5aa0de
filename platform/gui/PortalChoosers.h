#pragma once

#include "platform/gui/DialogChoosers.h"

#include <QPointer>
#include <QWindow>

namespace Orvinel::SolvaneApp::Platform {

/// The desktop's own choosers, through the file chooser of the XDG desktop portal, which draws them in the desktop's
/// look and over the given window. Where no portal answers on the session bus, or one too old to choose a folder,
/// Qt's dialogs stand in; which of the two is decided once, at the first choice.
///
/// A portal that fails on the way throws, with what it said: the user meant to choose, and must not be left with
/// nothing happening.
class PortalChoosers : public Choosers {
public:
    explicit PortalChoosers(QWindow& owner);

    QCoro::Task<std::optional<File>> ChooseFileAsync(QStringList extensions) override;
    QCoro::Task<std::optional<File>> ChooseSaveFileAsync(NameFilters choices, QString suggestedName) override;
    QCoro::Task<std::optional<Folder>> ChooseFolderAsync(QString acceptLabel) override;

    /// The oldest file chooser that is asked: version 3 brought the choice of a folder.
    static constexpr unsigned MinimumVersion = 3;

private:
    QCoro::Task<bool> UsesPortalAsync();

    QPointer<QWindow> m_owner;
    DialogChoosers m_dialogs;
    std::optional<bool> m_usesPortal;
};

} // namespace Orvinel::SolvaneApp::Platform
