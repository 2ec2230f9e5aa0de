#include "platform/gui/DialogChoosers.h"

#include "platform/base/Async.h"
#include "platform/base/Text.h"
#include "platform/storage/XdgFolders.h"
#include "platform/system/TextCatalogue.h"

#include <QFileDialog>

namespace Orvinel::SolvaneApp::Platform {

namespace {

QString Filter(const QString& name, const QStringList& extensions)
{
    // Cameras write ".JPG", and some desktops' dialogs mind the case.
    QStringList patterns;
    for (const QString& extension : extensions)
        patterns << '*' + extension.toLower() << '*' + extension.toUpper();
    return Format("{0} ({1})", name, patterns.join(' '));
}

std::unique_ptr<QFileDialog> CreateDialog(const QString& title, QFileDialog::FileMode mode)
{
    const Folder pictures = XdgFolders::Pictures();
    auto dialog = std::make_unique<QFileDialog>(nullptr, title, pictures.Exists() ? pictures.Path() : QDir::homePath());
    dialog->setFileMode(mode);
    dialog->setSupportedSchemes({"file"});
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    return dialog;
}

} // namespace

DialogChoosers::DialogChoosers(QWindow& owner)
    : m_owner(&owner)
{
}

template <typename Item>
QCoro::Task<std::optional<Item>> DialogChoosers::ShowAsync(std::unique_ptr<QFileDialog> dialog)
{
    const Completion<int> answer;
    QObject::connect(dialog.get(), &QDialog::finished, [answer](int result) { answer.Complete(result); });
    if (m_owner) {
        QObject::connect(m_owner, &QWindow::visibleChanged, dialog.get(), &QDialog::reject);
        dialog->winId();
        dialog->windowHandle()->setTransientParent(m_owner);
    }
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();

    if (co_await answer.WaitAsync() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        co_return std::nullopt;
    co_return Item(dialog->selectedFiles().constFirst());
}

QCoro::Task<std::optional<File>> DialogChoosers::ChooseFileAsync(QStringList extensions)
{
    auto dialog = CreateDialog(TextCatalogue::Find("Choosers/OpenTitle"), QFileDialog::ExistingFile);
    dialog->setNameFilter(Filter(TextCatalogue::Find("Choosers/Pictures"), extensions));
    return ShowAsync<File>(std::move(dialog));
}

QCoro::Task<std::optional<File>> DialogChoosers::ChooseSaveFileAsync(NameFilters choices, QString suggestedName)
{
    QStringList filters;
    for (const auto& [name, extensions] : choices)
        filters.append(Filter(name, extensions));

    auto dialog = CreateDialog(TextCatalogue::Find("Choosers/SaveTitle"), QFileDialog::AnyFile);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilters(filters);
    dialog->setDefaultSuffix(QFileInfo(suggestedName).suffix());
    dialog->selectFile(suggestedName);
    return ShowAsync<File>(std::move(dialog));
}

QCoro::Task<std::optional<Folder>> DialogChoosers::ChooseFolderAsync(QString acceptLabel)
{
    auto dialog = CreateDialog(TextCatalogue::Find("Choosers/FolderTitle"), QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setLabelText(QFileDialog::Accept, acceptLabel);
    return ShowAsync<Folder>(std::move(dialog));
}

} // namespace Orvinel::SolvaneApp::Platform
