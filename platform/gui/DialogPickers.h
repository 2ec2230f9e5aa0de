#pragma once

#include "platform/shell/Pickers.h"

#include <QPointer>
#include <QWindow>

class QFileDialog;

namespace Orvinel::SolvaneApp::Platform {

/// The desktop's file dialogs where Qt has a theme for it, else Qt's own. They need a `QApplication`.
class DialogPickers : public Pickers {
public:
    explicit DialogPickers(QWindow& owner);

    QCoro::Task<std::optional<File>> PickFileAsync(QStringList extensions) override;
    QCoro::Task<std::optional<File>> PickSaveFileAsync(FileTypeChoices choices, QString suggestedName) override;
    QCoro::Task<std::optional<Folder>> PickFolderAsync(QString commitButtonText) override;

private:
    template <typename Item>
    QCoro::Task<std::optional<Item>> ShowAsync(std::unique_ptr<QFileDialog> dialog);

    QPointer<QWindow> m_owner;
};

} // namespace Orvinel::SolvaneApp::Platform
