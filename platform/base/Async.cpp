#include "platform/base/Async.h"

#include "platform/base/Text.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace Orvinel::SolvaneApp {

void Detail::ResumeOnLoop(std::coroutine_handle<> coroutine)
{
    // Without an application the process is ending, and no loop is left to go on from.
    if (auto* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, [coroutine] { coroutine.resume(); }, Qt::QueuedConnection);
}

QCoro::Task<> Detail::RunOnPool(std::function<void()> work)
{
    struct Awaiter {
        const std::function<void()>& Work;
        std::exception_ptr Failure;

        bool await_ready() const { return false; }

        void await_suspend(std::coroutine_handle<> coroutine)
        {
            QThreadPool::globalInstance()->start([this, coroutine] {
                try {
                    Work();
                } catch (...) {
                    Failure = std::current_exception();
                }
                ResumeOnLoop(coroutine);
            });
        }

        void await_resume() const
        {
            if (Failure)
                std::rethrow_exception(Failure);
        }
    };

    Awaiter awaiter{work};
    co_await awaiter;
}

void PrintFailure(const std::exception& error)
{
    PrintError(Format("{0}: {1}", TypeNameOf(error), MessageOf(error)));
}

} // namespace Orvinel::SolvaneApp
