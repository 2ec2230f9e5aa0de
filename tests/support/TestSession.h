#pragma once

#include "tests/support/PrivateBus.h"

namespace Orvinel::SolvaneApp::Testing {

/// logind with the user's session, on a private system bus that already runs.
class TestSession : public MockService {
public:
    TestSession();

    /// As a desktop does it: logind's signal, then the locker's hint.
    void Lock() const;
    void Unlock() const;

    void Sleep() const;
    void Wake() const;
    void LogOut() const;

    static constexpr char ManagerPath[] = "/org/freedesktop/login1";
    static constexpr char Path[] = "/org/freedesktop/login1/session/auto";
    static constexpr char Interface[] = "org.freedesktop.login1.Session";
};

} // namespace Orvinel::SolvaneApp::Testing
