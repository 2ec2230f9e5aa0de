#pragma once

#include "platform/shell/Choosers.h"

#include <QPointer>
#include <QWindow>

class QFileDialog;

namespace Orvinel::SolvaneApp::Platform {

/// The desktop's file dialogs where Qt has a theme for it, else Qt's own. They need a `QApplication`.
class DialogChoosers : public Choosers {
public:
    explicit DialogChoosers(QWindow& owner);

    QCoro::Task<std::optional<File>> ChooseFileAsync(QStringList extensions) override;
    QCoro::Task<std::optional<File>> ChooseSaveFileAsync(NameFilters choices, QString suggestedName) override;
    QCoro::Task<std::optional<Folder>> ChooseFolderAsync(QString acceptLabel) override;

private:
    template <typename Item>
    QCoro::Task<std::optional<Item>> ShowAsync(std::unique_ptr<QFileDialog> dialog);

    QPointer<QWindow> m_owner;
};

} // namespace Orvinel::SolvaneApp::Platform
