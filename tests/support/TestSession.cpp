/*
 * Drives a mocked logind over D-Bus: the constructor adds one session, and the other methods emit
 * the signals and set the properties that a program watching that session reacts to.
 */
#include "tests/support/TestSession.h"

#include "tests/support/Testing.h"

#include <unistd.h>

namespace Orvinel::SolvaneApp::Testing {
namespace {

// logind sends the same signal twice, with true before the sleep and false after it.
void PrepareForSleep(const TestSession& logind, bool isAsleep)
{
    logind.Call(TestSession::ManagerPath, MockService::MockInterface, "EmitSignal",
                {"org.freedesktop.login1.Manager", "PrepareForSleep", "b", QVariantList{isAsleep}});
}

} // namespace

TestSession::TestSession()
    : MockService(QDBusConnection::SystemBus, "org.freedesktop.login1", {"--template", "logind"})
{
    // The id "auto" ends the object path in Path, so the session must exist before the other
    // methods call it.
    Call(ManagerPath, MockInterface, "AddSession", {"auto", "seat0", getuid(), "user", true});
}

void TestSession::Lock() const
{
    Call(Path, Interface, "Lock");
    Call(Path, Interface, "SetLockedHint", {true});
}

void TestSession::Unlock() const
{
    Call(Path, Interface, "Unlock");
    Call(Path, Interface, "SetLockedHint", {false});
}

void TestSession::Sleep() const
{
    PrepareForSleep(*this, true);
}

void TestSession::Wake() const
{
    PrepareForSleep(*this, false);
}

void TestSession::LogOut() const
{
    SetProperty(Path, Interface, "State", "closing");
}

} // namespace Orvinel::SolvaneApp::Testing
