/*
 * Guards the installed pickers so that a second request ends at once with no result while a first
 * is pending. Requests pass from Current through the wrapper to OpenAsync, which awaits the real
 * picker and keeps the flag behind IsOpen up to date.
 */
#include "platform/shell/Pickers.h"

#include "platform/base/Exceptions.h"

#include <QScopeGuard>

namespace Orvinel::SolvaneApp::Platform {
namespace {

// One flag for the program rather than one per wrapper, so it outlasts a replacement of the
// pickers.
bool isOpen = false;

/// Lets one request through to the installed dialogs at a time.
class OneAtATime : public Pickers {
public:
    explicit OneAtATime(std::shared_ptr<Pickers> pickers)
        : m_pickers(std::move(pickers))
    {
    }

    QCoro::Task<std::optional<File>> PickFileAsync(QStringList extensions) override
    {
        return OpenAsync(m_pickers, [=](Pickers& pickers) { return pickers.PickFileAsync(extensions); });
    }

    QCoro::Task<std::optional<File>> PickSaveFileAsync(FileTypeChoices choices, QString suggestedName) override
    {
        return OpenAsync(m_pickers,
                         [=](Pickers& pickers) { return pickers.PickSaveFileAsync(choices, suggestedName); });
    }

    QCoro::Task<std::optional<Folder>> PickFolderAsync(QString commitButtonText) override
    {
        return OpenAsync(m_pickers, [=](Pickers& pickers) { return pickers.PickFolderAsync(commitButtonText); });
    }

private:
    /// Holds the dialogs, which a window that closes meanwhile may replace.
    template <typename Pick>
    static auto OpenAsync(std::shared_ptr<Pickers> pickers, Pick pick) -> decltype(pick(*pickers))
    {
        if (isOpen)
            co_return std::nullopt;
        // Set before the event and the picker run, so a request made from a handler of OpenChanged
        // is already turned away.
        isOpen = true;
        OpenChanged.Raise(true);
        // Lives in the coroutine, so the flag is cleared once the picker has finished, also when
        // it throws.
        const auto closed = qScopeGuard([] {
            isOpen = false;
            OpenChanged.Raise(false);
        });
        co_return co_await pick(*pickers);
    }

    std::shared_ptr<Pickers> m_pickers;
};

std::shared_ptr<Pickers> installed;

} // namespace

Pickers& Pickers::Current()
{
    if (!installed)
        throw Unsupported("This program has no window to choose a file in.");
    return *installed;
}

void Pickers::Install(std::shared_ptr<Pickers> pickers)
{
    // Replacing the wrapper does not end a pending request, whose coroutine holds its own
    // reference to the pickers.
    installed = pickers ? std::make_shared<OneAtATime>(std::move(pickers)) : nullptr;
}

bool Pickers::IsOpen()
{
    return isOpen;
}

} // namespace Orvinel::SolvaneApp::Platform
