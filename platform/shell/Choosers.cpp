/*
 * Keeps the installed dialogs behind a wrapper that admits one request at a time. Install wraps
 * what it is given, Current hands out the wrapper, and its three overrides go through OpenAsync,
 * which sets the open flag and raises OpenChanged around the dialog.
 */
#include "platform/shell/Choosers.h"

#include "platform/base/Exceptions.h"

#include <QScopeGuard>

namespace Orvinel::SolvaneApp::Platform {
namespace {

// Shared by all wrappers, so dialogs installed while an older one is still open are refused too.
bool isOpen = false;

/// Lets one request through to the installed dialogs at a time.
class OneAtATime : public Choosers {
public:
    explicit OneAtATime(std::shared_ptr<Choosers> pickers)
        : m_pickers(std::move(pickers))
    {
    }

    QCoro::Task<std::optional<File>> ChooseFileAsync(QStringList extensions) override
    {
        return OpenAsync(m_pickers, [=](Choosers& pickers) { return pickers.ChooseFileAsync(extensions); });
    }

    QCoro::Task<std::optional<File>> ChooseSaveFileAsync(NameFilters choices, QString suggestedName) override
    {
        return OpenAsync(m_pickers,
                         [=](Choosers& pickers) { return pickers.ChooseSaveFileAsync(choices, suggestedName); });
    }

    QCoro::Task<std::optional<Folder>> ChooseFolderAsync(QString acceptLabel) override
    {
        return OpenAsync(m_pickers, [=](Choosers& pickers) { return pickers.ChooseFolderAsync(acceptLabel); });
    }

private:
    /// Holds the dialogs, which a window that closes meanwhile may replace.
    template <typename Pick>
    static auto OpenAsync(std::shared_ptr<Choosers> pickers, Pick pick) -> decltype(pick(*pickers))
    {
        if (isOpen)
            co_return std::nullopt;
        isOpen = true;
        OpenChanged.Raise(true);
        // Runs on a choice, a cancel or an exception alike; otherwise later requests would be
        // refused for good. The flag changes before the event, so handlers find IsOpen in
        // agreement with the argument.
        const auto closed = qScopeGuard([] {
            isOpen = false;
            OpenChanged.Raise(false);
        });
        co_return co_await pick(*pickers);
    }

    std::shared_ptr<Choosers> m_pickers;
};

std::shared_ptr<Choosers> installed;

} // namespace

Choosers& Choosers::Current()
{
    if (!installed)
        throw Unsupported("This program has no window to choose a file in.");
    return *installed;
}

void Choosers::Install(std::shared_ptr<Choosers> pickers)
{
    // Null uninstalls, after which Current throws.
    installed = pickers ? std::make_shared<OneAtATime>(std::move(pickers)) : nullptr;
}

bool Choosers::IsOpen()
{
    return isOpen;
}

} // namespace Orvinel::SolvaneApp::Platform
