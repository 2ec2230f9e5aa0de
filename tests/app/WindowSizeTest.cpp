/*
 * Runs a table of screens and window frames through one parameterised test, which checks the size
 * a window first opens with.
 */
#include "app/shell/FirstWindowSize.h"
#include "tests/support/Testing.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

struct SizeCase {
    const char* Name;
    /// The screen without its panels.
    QSize Available;
    QMargins Frame;
    QSize Expected;
};

// The rows show 1120 by 780 being cut to the screen less the frame: 1052 - 40 - 2 leaves 1010, so
// 780 stands, while 600 - 30 - 4 leaves 566.
const SizeCase Sizes[] = {
    // The title bar counts: on a laptop's 768 lines, less a panel, the bottom edge stays in view.
    {"LaptopUnderAPanel", {1366, 740}, {0, 37, 0, 0}, {1120, 703}},
    {"LaptopBeforeItsFrameIsKnown", {1366, 740}, App::TypicalWindowFrame, {1120, 696}},
    {"SmallLaptop", {1280, 800}, {1, 29, 1, 1}, {1120, 770}},
    {"HighDefinitionWithoutPanel", {1280, 720}, App::TypicalWindowFrame, {1120, 676}},
    {"FullHighDefinition", {1920, 1052}, {2, 40, 2, 2}, {1120, 780}},
    {"NarrowerThanTheWindow", {1024, 600}, {4, 30, 4, 4}, {1016, 566}},
};

class FirstWindowSize : public testing::TestWithParam<SizeCase> {};

TEST_P(FirstWindowSize, KeepsTheFramedWindowOnTheScreen)
{
    const SizeCase& row = GetParam();
    const QSize size = App::FirstWindowSize(row.Available, row.Frame);
    EXPECT_EQ(size, row.Expected);
    // These bounds come from the screen and the frame, not from Expected, so a wrong figure in the
    // table can't hide a window that overhangs.
    EXPECT_LE(size.height() + row.Frame.top() + row.Frame.bottom(), row.Available.height());
    EXPECT_LE(size.width() + row.Frame.left() + row.Frame.right(), row.Available.width());
}

INSTANTIATE_TEST_SUITE_P(, FirstWindowSize, testing::ValuesIn(Sizes), RowName);

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
