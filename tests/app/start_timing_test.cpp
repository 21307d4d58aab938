#include "app/start_timing.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(StartTiming, TimesTheMainScenesFirstSecondFromTheLastLoadingFrame) {
    StartTiming timing(10);
    EXPECT_FALSE(timing.FrameDone(11.0, false));
    EXPECT_FALSE(timing.FrameDone(14.9, false));
    // The first main frame took 0.3 s: the freeze a player would see.
    EXPECT_FALSE(timing.FrameDone(15.2, true));
    EXPECT_FALSE(timing.FrameDone(15.22, true));
    EXPECT_FALSE(timing.FrameDone(16.1, true));
    EXPECT_TRUE(timing.FrameDone(16.3, true)) << "a second after the first main frame";
    EXPECT_NEAR(timing.FirstFrame(), 5.2, 1e-9);
    EXPECT_NEAR(timing.LongestFrame(), 0.88, 1e-9);
    EXPECT_EQ(timing.Frames(), 4);
}

TEST(StartTiming, TheLoadingScenesFramesDoNotCount) {
    StartTiming timing(0);
    timing.FrameDone(1.0, false);
    timing.FrameDone(3.0, false);  // a long loading frame
    timing.FrameDone(3.01, true);
    timing.FrameDone(3.02, true);
    EXPECT_NEAR(timing.LongestFrame(), 0.01, 1e-9);
}

}  // namespace
}  // namespace app
