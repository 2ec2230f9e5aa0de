#pragma once

#include "platform/shell/Choosers.h"

namespace Orvinel::SolvaneApp::Testing {

/// Answers in place of the dialogs that open and save a file. Without a file the user cancels.
class ChoosingUser : public Platform::Choosers {
public:
    using File = std::optional<Platform::File>;

    explicit ChoosingUser(File choice)
        : m_choice(std::move(choice))
    {
    }

    QCoro::Task<File> ChooseFileAsync(QStringList extensions) override
    {
        Offered = std::move(extensions);
        co_return std::as_const(m_choice);
    }
    QCoro::Task<File> ChooseSaveFileAsync(Platform::NameFilters, QString) override
    {
        co_return std::as_const(m_choice);
    }
    QCoro::Task<std::optional<Platform::Folder>> ChooseFolderAsync(QString) override { co_return {}; }

    /// The file types that the last open dialog offered.
    QStringList Offered;

private:
    File m_choice;
};

} // namespace Orvinel::SolvaneApp::Testing
