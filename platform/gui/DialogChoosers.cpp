/*
 * Turns Qt Quick's file and folder dialogs into coroutines that end with the user's choice. Each
 * public chooser gathers its titles, filters and start folder into a property map and awaits
 * `ShowAsync`, which builds the dialog from a line of QML, opens it and waits for `DialogAnswer`
 * to hear a signal. The address read back becomes a local path, which the chooser wraps as a
 * `File` or `Folder`. A cancel comes out as no value, while a dialog that cannot be made, or a
 * place on another computer, throws.
 */
#include "platform/gui/DialogChoosers.h"

#include "platform/base/Async.h"
#include "platform/base/Text.h"
#include "platform/storage/XdgFolders.h"
#include "platform/system/TextCatalogue.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopeGuard>
#include <qpa/qplatformdialoghelper.h>
#include <qpa/qplatformtheme.h>

#include <private/qguiapplication_p.h>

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

/// Shows "Pictures" in place of "Pictures (*.jpg *.JPG)", where the dialog can.
QVariant ShortFilters()
{
    return QVariant::fromValue(QFileDialogOptions::FileDialogOptions(QFileDialogOptions::HideNameFilterDetails));
}

/// Qt's own dialog says "Open" in every mode.
QString SaveLabel()
{
    TextCatalogue::IncludeQtTexts();
    const QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    return theme ? QPlatformTheme::removeMnemonics(theme->defaultStandardButtonText(QPlatformDialogHelper::Save))
                 : "Save";
}

// Falls back to the home folder where there is no pictures folder.
QUrl StartFolder()
{
    const Folder pictures = XdgFolders::Pictures();
    return QUrl::fromLocalFile(pictures.Exists() ? pictures.Path() : QDir::homePath());
}

/// Hears a dialog's answer, which QML gives only as signals.
class DialogAnswer : public QObject {
    Q_OBJECT

public:
    const Completion<bool> Answered;

public Q_SLOTS:
    void Accept() { Answered.Complete(true); }
    void Reject() { Answered.Complete(false); }
};

} // namespace

DialogChoosers::DialogChoosers(QWindow& owner)
    : m_owner(&owner)
{
}

DialogChoosers::~DialogChoosers() = default;

// `answer` is kept as a bare pointer across the wait, so it must outlive the dialog, as the
// callers' string literals do.
QCoro::Task<std::optional<QString>> DialogChoosers::ShowAsync(QByteArray declaration, QVariantMap properties,
                                                              const char* answer)
{
    // A window that was not made by QML has no engine, and neither has one that is gone; the
    // engine made instead is kept for later choices.
    QQmlEngine* engine = m_owner ? qmlEngine(m_owner) : nullptr;
    if (!engine) {
        if (!m_engine)
            m_engine = std::make_unique<QQmlEngine>();
        engine = m_engine.get();
    }
    // Its buttons and labels are Qt's.
    TextCatalogue::IncludeQtTexts();
    QQmlComponent component(engine);
    component.setData("import QtQuick\nimport QtQuick.Dialogs\n" + declaration, {});
    properties.insert({{"parentWindow", QVariant::fromValue(m_owner.data())},
                       {"modality", QVariant::fromValue(Qt::ApplicationModal)}});
    // The window owns the dialog, should it close first.
    const QPointer dialog = component.createWithInitialProperties(properties);
    if (!dialog)
        throw Exception("Qt's file dialog cannot be made: " + component.errorString());
    // Runs on every way out, exceptions included. If the window has already deleted the dialog,
    // the pointer is null and the delete does nothing.
    const auto forget = qScopeGuard([&] { delete dialog.data(); });
    dialog->setParent(m_owner);

    // Declared after the guard, so it goes first, and deleting the dialog can no longer signal it.
    DialogAnswer heard;
    QObject::connect(dialog, SIGNAL(accepted()), &heard, SLOT(Accept()));
    QObject::connect(dialog, SIGNAL(rejected()), &heard, SLOT(Reject()));
    // Without this, hiding the window could leave the coroutine waiting for an answer that never
    // comes.
    if (m_owner)
        QObject::connect(m_owner, &QWindow::visibleChanged, &heard, &DialogAnswer::Reject);
    QMetaObject::invokeMethod(dialog, "open");

    // The window may have gone during the wait and taken the dialog with it, so the pointer is
    // tested again before the property is read.
    if (!co_await heard.Answered.WaitAsync() || !dialog)
        co_return std::nullopt;
    const QUrl chosen = dialog->property(answer).toUrl();
    if (chosen.isEmpty())
        co_return std::nullopt;
    // Qt's own dialog gives a name that was typed in as a bare path.
    if (chosen.scheme().isEmpty() && QDir::isAbsolutePath(chosen.path()))
        co_return chosen.path();
    // An address of another scheme, such as `sftp`, has no local path to give.
    if (!chosen.isLocalFile())
        throw Exception(Format("The file dialog gave {0}, which is not on this computer.", chosen.toString()));
    co_return chosen.toLocalFile();
}

QCoro::Task<std::optional<File>> DialogChoosers::ChooseFileAsync(QStringList extensions)
{
    const auto path =
        co_await ShowAsync("FileDialog { fileMode: FileDialog.OpenFile }",
                           {
                               {"title", TextCatalogue::Find("Choosers/OpenTitle")},
                               {"currentFolder", StartFolder()},
                               {"nameFilters", Filter(TextCatalogue::Find("Choosers/Pictures"), extensions)},
                               {"options", ShortFilters()},
                           },
                           "selectedFile");
    if (!path)
        co_return std::nullopt;
    co_return File(*path);
}

QCoro::Task<std::optional<File>> DialogChoosers::ChooseSaveFileAsync(NameFilters choices, QString suggestedName)
{
    QStringList filters;
    for (const auto& [name, extensions] : choices)
        filters.append(Filter(name, extensions));
    // Only the last part counts, without its dot: "beach.old.jpg" gives "jpg".
    const QString suffix = QFileInfo(suggestedName).suffix();
    const QUrl folder = StartFolder();

    auto path = co_await ShowAsync(
        "FileDialog { fileMode: FileDialog.SaveFile }",
        {
            {"title", TextCatalogue::Find("Choosers/SaveTitle")},
            {"currentFolder", folder},
            {"selectedFile", QUrl::fromLocalFile(QDir(folder.toLocalFile()).filePath(suggestedName))},
            {"nameFilters", filters},
            {"defaultSuffix", suffix},
            {"acceptLabel", SaveLabel()},
            {"options", ShortFilters()},
        },
        "selectedFile");
    if (!path)
        co_return std::nullopt;
    // With "beach.jpg" suggested, a typed "beach" becomes "beach.jpg", while "beach.png" stays as
    // it is. A suggestion without a suffix adds nothing.
    if (QFileInfo(*path).suffix().isEmpty() && !suffix.isEmpty())
        *path += '.' + suffix;
    co_return File(*path);
}

QCoro::Task<std::optional<Folder>> DialogChoosers::ChooseFolderAsync(QString acceptLabel)
{
    const auto path = co_await ShowAsync("FolderDialog {}",
                                         {
                                             {"title", TextCatalogue::Find("Choosers/FolderTitle")},
                                             {"currentFolder", StartFolder()},
                                             {"acceptLabel", acceptLabel},
                                         },
                                         "selectedFolder");
    if (!path)
        co_return std::nullopt;
    co_return Folder(*path);
}

} // namespace Orvinel::SolvaneApp::Platform

#include "DialogChoosers.moc"
