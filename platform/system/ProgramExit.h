#pragma once

#include <QCoreApplication>

#include <functional>
#include <memory>

/// How each of the three programs ends. Qt's own threads are detached: `QThread::wait` returns before the thread has
/// run its thread-local destructors, and the HTTP thread's wait is capped by a monotonic deadline. A program that
/// simply returns from `main` thus races its last network and pool threads against the exit handlers, OpenSSL's
/// cleanup among them, and Qt D-Bus's connection thread is stopped only by those handlers. So a program
/// ends its own work here, while it still owns it, and leaves when nothing is left that needs to run.
namespace Orvinel::SolvaneApp::Platform::ProgramExit {

/// Has the work ended before the process leaves; later registrations end first. For facilities that own threads or
/// hold data on its way out. Call from the event-loop thread.
void OnLeave(std::function<void()> end);

/// Waits until no thread of that name is left, as a facility's end does for the threads that Qt made for it.
void WaitUntilThreadsEnd(const QString& name);

/// Unwinds the coroutines that still wait, ends the registered work and the thread pool's, and waits until what was
/// sent on the buses has left. Nothing of
/// the program's own runs after it. For a process that goes on to end as any other, such as a test's.
void Finish();

/// Finishes, destroys the application and waits until every thread but Qt D-Bus's is gone, flushes the standard
/// streams, and leaves with the code. Nothing runs after it: no exit handler, no post routine and no static's
/// destructor. Where the build checks for leaks, it looks for them first, and a leak makes the code 23.
[[noreturn]] void Leave(std::unique_ptr<QCoreApplication> application, int exitCode);

} // namespace Orvinel::SolvaneApp::Platform::ProgramExit
