#pragma once

#include "platform/base/Exceptions.h"
#include "platform/shell/Choosers.h"

namespace Orvinel::SolvaneApp::Testing {

/// Answers in place of the folder dialog.
class ChooserStandIn : public Platform::Choosers {
public:
    /// Call it after making the window, which installs the real dialogs. Without a folder the user cancels.
    static void Answer(std::optional<Platform::Folder> folder)
    {
        const auto picker = std::make_shared<ChooserStandIn>();
        picker->m_folder = std::move(folder);
        Install(picker);
    }

private:
    using File = std::optional<Platform::File>;

    QCoro::Task<File> ChooseFileAsync(QStringList) override { co_return File(); }
    QCoro::Task<File> ChooseSaveFileAsync(Platform::NameFilters, QString) override { co_return File(); }
    QCoro::Task<std::optional<Platform::Folder>> ChooseFolderAsync(QString) override
    {
        co_return std::as_const(m_folder);
    }

    std::optional<Platform::Folder> m_folder;
};

} // namespace Orvinel::SolvaneApp::Testing
