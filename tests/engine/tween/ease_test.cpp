/*
 * Checks the function that turns a tween's progress into an eased value. The parameterised suite
 * pins both ends, the clamping outside 0 to 1 and two sample points for each listed curve, and a
 * separate test scans the two Back curves for how far they leave that range.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/engine/tween/tween_fixture.h"

namespace engine {
namespace {

struct EaseCase {
    const char* name;
    Ease ease;
    float quarter;  // value at t = 0.25
    float half;     // value at t = 0.5
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, EndsAreExactAndMidPointsFollowTheCurve) {
    const EaseCase& c = GetParam();
    // The ends are compared exactly, because a tween has to land on its end value with no rounding
    // left over; the points between get a tolerance.
    EXPECT_EQ(Evaluate(c.ease, 0), 0.f);
    EXPECT_EQ(Evaluate(c.ease, 1), 1.f);
    EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.quarter, 1e-4f);
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-4f);
    EXPECT_EQ(Evaluate(c.ease, -0.5f), 0.f) << "progress below 0 counts as the start";
    EXPECT_EQ(Evaluate(c.ease, 1.5f), 1.f) << "progress above 1 counts as the end";
}

// OutQuad at 0.25 is 1 − 0.75² = 0.4375 and InOutQuad is 2 · 0.25² = 0.125. OutBack mirrors
// InBack, so at 0.5 it gives 1 + 0.087698.
INSTANTIATE_TEST_SUITE_P(Curves, EaseTest,
                         ::testing::Values(EaseCase{"Linear", Ease::Linear, 0.25f, 0.5f},
                                           EaseCase{"InQuad", Ease::InQuad, 0.0625f, 0.25f},
                                           EaseCase{"OutQuad", Ease::OutQuad, 0.4375f, 0.75f},
                                           EaseCase{"InOutQuad", Ease::InOutQuad, 0.125f, 0.5f},
                                           EaseCase{"InOutSine", Ease::InOutSine, 0.146447f, 0.5f},
                                           // s = 1.70158: t²((s+1)t − s)
                                           EaseCase{"InBack", Ease::InBack, -0.064137f, -0.087698f},
                                           EaseCase{"OutBack", Ease::OutBack, 0.817410f,
                                                    1.087698f}),
                         NameOfCase{});

TEST(EaseShapeTest, BackCurvesOvershootByTheStandardAmount) {
    float lowest = 1, highest = 0;
    // InBack is lowest near t = 0.42 and OutBack highest near 0.58, so steps of 0.001 come well
    // within the tolerance.
    for (int i = 0; i <= 1000; ++i) {
        lowest = std::min(lowest, Evaluate(Ease::InBack, i / 1000.f));
        highest = std::max(highest, Evaluate(Ease::OutBack, i / 1000.f));
    }
    // An overshoot of 1.70158 dips and peaks by about 10 %.
    EXPECT_NEAR(lowest, -0.1000f, 1e-3f);
    EXPECT_NEAR(highest, 1.1000f, 1e-3f);
}

}  // namespace
}  // namespace engine
