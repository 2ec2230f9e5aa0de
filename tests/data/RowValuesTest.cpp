/*
 * Writes two rows of the lock screen's section, reads the whole section back as one set of values,
 * and checks that a row finds its own value there, whether written or left unset. Rows are also
 * compared one by one with those of another section.
 */
#include "data/settings/Settings.h"
#include "tests/support/Testing.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Data;

TEST(RowValues, FindEachValueByItsOwnRowAmongRowsOfOneType)
{
    auto& lockScreen = Settings::LockScreenSettings();
    lockScreen.Set(TargetRows::IsRecursive, true);
    lockScreen.Set(TargetRows::FillColor, QColor(1, 2, 3));
    const TargetRows::Values values = lockScreen.ReadRows();

    EXPECT_FALSE(values[TargetRows::IsRandom]);
    EXPECT_TRUE(values[TargetRows::IsRecursive]);
    EXPECT_FALSE(values[TargetRows::HasOverlay]);
    EXPECT_EQ(values[TargetRows::FillColor], QColor(1, 2, 3));
    EXPECT_EQ(values[TargetRows::PauseEnd], std::nullopt);

    const TargetRows::Values background = Settings::BackgroundSettings().ReadRows();
    EXPECT_TRUE(values.Differs(background, TargetRows::IsRecursive));
    EXPECT_FALSE(values.Differs(background, TargetRows::IsRandom));

    // A row of the same key and type, but not of the table.
    const Preference<bool> copy = TargetRows::IsRandom;
    // The lookup goes by the row object itself, so an equal copy throws.
    EXPECT_THROW(values[copy], InvalidArgument);
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
