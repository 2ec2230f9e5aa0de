#pragma once

#include <cstdint>

namespace Orvinel::SolvaneApp::Testing {

/// The content of the file that tells programs under test how far their clocks are ahead, in seconds.
struct ClockShift {
    static constexpr char FileVariable[] = "SOLVANE_TEST_CLOCK";

    int64_t Wall = 0;
    int64_t SinceBoot = 0;
    int64_t Monotonic = 0;
};

} // namespace Orvinel::SolvaneApp::Testing
