/*
 * Checks the arithmetic behind a fit without drawing a pixel: each row gives a picture, a target
 * and a fit, and states the scaled size and the crop that must come out.
 */
#include "imaging/processing/FitTransform.h"

#include "tests/support/Testing.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Imaging;
using enum Data::PictureFitOption;
using enum Platform::ExifOrientation;

struct TransformCase {
    const char* Name;
    Platform::PictureInfo Source;
    Data::PictureFitOption PictureFit;
    // The whole picture after scaling, as it is stored. A picture of 3000 by 4000 upright, stored
    // on its side and filled to 1920 by 1080, is 1920 by 2560 upright and so 2560 by 1920 here.
    QSize Scaled;
    // The part that is kept, measured upright except for thumbnails. In the same example it starts
    // at (2560 - 1080) / 2 = 740. Empty means no crop.
    QRect Bounds;
    bool IsThumbnail = false;
    QSize Target{1920, 1080};
};

const TransformCase TransformCases[] = {
    {"FillCropsTheMiddle", {{4000, 3000}}, Fill, {1920, 1440}, {0, 180, 1920, 1080}},
    {"FillEnlarges", {{400, 100}}, Fill, {4320, 1080}, {1200, 0, 1920, 1080}},
    {"FillScalesATurnedPictureAsStored", {{3000, 4000}, Rotate270}, Fill, {2560, 1920}, {0, 740, 1920, 1080}},
    {"FitLeavesSideBands", {{4000, 3000}}, Fit, {1440, 1080}, {0, 0, 1440, 1080}},
    {"AHalfRoundsDownToEven", {{3840, 1001}}, Fit, {1920, 500}, {0, 0, 1920, 500}},
    {"AHalfRoundsUpToEven", {{3840, 1003}}, Fit, {1920, 502}, {0, 0, 1920, 502}},
    {"FitKeepsOneRowOfAThinPicture", {{10000, 1}}, Fit, {1920, 1}, {0, 0, 1920, 1}},
    {"StretchDoesNotCrop", {{4000, 3000}}, Stretch, {1920, 1080}, {}},
    {"CenterCropsWhatIsTooLong", {{3000, 800}}, Center, {3000, 800}, {540, 0, 1920, 800}},
    {"CenterCropsATurnedPictureUpright", {{3000, 4000}, Rotate90}, Center, {4000, 3000}, {540, 1460, 1920, 1080}},
    {"TheRightSizeNeedsNothing", {{1920, 1080}}, Fit, {1920, 1080}, {}},
    {"NoTargetMeansNoFit", {{1080, 1920}, Rotate270}, Tile, {1920, 1080}, {}, false, {}},
    {"AThumbnailIsFittedAsStored", {{360, 720}, Rotate270}, Fill, {2160, 1080}, {120, 0, 1920, 1080}, true},
    {"AThumbnailIsCentredAsStored", {{1080, 2400}, Rotate90}, Center, {2400, 1080}, {240, 0, 1920, 1080}, true},
};

using BitmapTransformTest = testing::TestWithParam<TransformCase>;
INSTANTIATE_TEST_SUITE_P(, BitmapTransformTest, testing::ValuesIn(TransformCases), RowName);

TEST_P(BitmapTransformTest, ScalesAndCrops)
{
    const TransformCase& row = GetParam();
    const auto transform = TransformFor(row.Source, row.Target, row.PictureFit, row.IsThumbnail);
    EXPECT_EQ(transform.ScaledSize, row.Scaled);
    EXPECT_EQ(transform.Bounds.size(), row.Bounds.size());
    EXPECT_EQ(transform.Bounds.x(), row.Bounds.x());
    EXPECT_EQ(transform.Bounds.y(), row.Bounds.y());
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
