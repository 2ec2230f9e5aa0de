#pragma once

#include "platform/base/Event.h"
#include "platform/base/OrderedMap.h"
#include "platform/storage/Folder.h"

#include <QCoroTask>

#include <memory>
#include <optional>

namespace Orvinel::SolvaneApp::Platform {

/// Extensions, with their dot, under the name that the user sees.
using NameFilters = OrderedMap<QString, QStringList>;

/// The dialogs in which the user chooses a file or folder. They start in the Pictures library, and give none when they
/// are cancelled.
class Choosers {
public:
    virtual ~Choosers() = default;

    /// The installed dialogs, one at a time: while one is open, another request gives none at once, as a cancel would,
    /// since the user is still choosing in the first. Throws `Unsupported` in a program that has no window,
    /// and so installed none.
    static Choosers& Current();
    static void Install(std::shared_ptr<Choosers> pickers);

    /// Whether a dialog is open just now, during which the window takes no input: the desktop's chooser is another
    /// program's window, which no modality of Qt's covers.
    static bool IsOpen();
    /// Raised with `IsOpen()` as a dialog opens and as it closes.
    static inline Event<bool> OpenChanged;

    virtual QCoro::Task<std::optional<File>> ChooseFileAsync(QStringList extensions) = 0;
    /// The file is not created. A name without an extension gets that of the suggested one.
    virtual QCoro::Task<std::optional<File>> ChooseSaveFileAsync(NameFilters choices, QString suggestedName) = 0;
    virtual QCoro::Task<std::optional<Folder>> ChooseFolderAsync(QString acceptLabel) = 0;
};

} // namespace Orvinel::SolvaneApp::Platform
