/*
 * Checks the harness's own clocks and storage: stepped frames move the wall clock, a restart keeps
 * saved values and adds the time away, and game seconds scale with the time scale.
 */
#include "tests/harness/harness.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {

TEST(HarnessTest, WallClockFollowsFramesAndRestartKeepsCommittedProgress) {
    Harness harness;
    const engine::Moment start = harness.Clock().Now();
    harness.Prefs().SetInt("Diamond", 12);
    harness.Saves().Save("roomUnlockList", std::vector<int>{3, 3, 3, 1});
    harness.StepFrames(60);
    EXPECT_EQ(engine::WholeSecondsFrom(start, harness.Clock().Now()), 1);

    harness.Restart(600);
    EXPECT_EQ(harness.Prefs().GetInt("Diamond", 0), 12);
    EXPECT_EQ(harness.Saves().Load("roomUnlockList", std::vector<int>{}),
              (std::vector<int>{3, 3, 3, 1}));
    // One second from the 60 frames plus 600 away.
    EXPECT_EQ(engine::WholeSecondsFrom(start, harness.Clock().Now()), 601);
}

TEST(HarnessTest, GameSecondsFollowTheTimeScale) {
    Harness harness;
    harness.World().GetTime().SetTimeScale(3);
    harness.StepGameSeconds(3);
    // Three game seconds at triple speed take one unscaled second.
    EXPECT_NEAR(harness.World().GetTime().UnscaledNow(), 1, 0.02);
}

}  // namespace
}  // namespace testing_support
