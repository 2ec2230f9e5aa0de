#pragma once

#include <cstdint>
#include <functional>

namespace Orvinel::SolvaneApp::Platform {

/// While it lives, this process reads and writes a private copy of both stores, which is lost unless it is committed.
/// Unlike a `Transaction` it keeps no other process waiting, so it may last across downloads and waits for locks.
/// There is one at a time.
class SettingsDraft {
public:
    SettingsDraft();
    SettingsDraft(const SettingsDraft&) = delete;
    SettingsDraft& operator=(const SettingsDraft&) = delete;
    ~SettingsDraft();

    /// Stores what was changed in the copy, and the data version, as one change. What other processes wrote meanwhile
    /// under other keys stays.
    void Commit(uint32_t version);

    static bool IsOpen();
    /// Lets the work read and write the stores themselves, whether or not a draft is open.
    static void Bypass(const std::function<void()>& work);
};

} // namespace Orvinel::SolvaneApp::Platform
