#pragma once

#include "platform/shell/Choosers.h"

#include <QPointer>
#include <QVariantMap>
#include <QWindow>

class QQmlEngine;

namespace Orvinel::SolvaneApp::Platform {

/// Qt Quick's file and folder dialogs: the desktop's own where Qt's platform theme has them, else Qt's, drawn over the
/// window. They are made at the first choice, with the window's QML engine, or one of their own.
class DialogChoosers : public Choosers {
public:
    explicit DialogChoosers(QWindow& owner);
    ~DialogChoosers() override;

    QCoro::Task<std::optional<File>> ChooseFileAsync(QStringList extensions) override;
    QCoro::Task<std::optional<File>> ChooseSaveFileAsync(NameFilters choices, QString suggestedName) override;
    QCoro::Task<std::optional<Folder>> ChooseFolderAsync(QString acceptLabel) override;

private:
    /// Shows the dialog that the QML declares, with the given properties, and gives the address in `answer` once
    /// it is accepted.
    QCoro::Task<std::optional<QString>> ShowAsync(QByteArray declaration, QVariantMap properties, const char* answer);

    QPointer<QWindow> m_owner;
    std::unique_ptr<QQmlEngine> m_engine;
};

} // namespace Orvinel::SolvaneApp::Platform
