#include "engine/time/frame_pacer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr double kPeriod = 0.016;

// Each step: the time the loop asks, then the sleep it must get.
struct PaceCase {
    const char* name;
    std::vector<std::pair<double, double>> steps;
};

class FramePacerTest : public ::testing::TestWithParam<PaceCase> {};

TEST_P(FramePacerTest, SleepsOutTheRestOfEachPeriodOnly) {
    FramePacer pacer(kPeriod);
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
        const auto [now, sleep] = GetParam().steps[i];
        EXPECT_NEAR(pacer.SleepBefore(now), sleep, 1e-9) << "step " << i + 1 << " at " << now;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Loops, FramePacerTest,
    ::testing::Values(
        // Work of 4 ms a frame: frames start 16 ms apart, whatever the work took.
        PaceCase{"QuickFrames", {{0.004, 0.016}, {0.024, 0.012}, {0.040, 0.012}, {0.056, 0.012}}},
        // A frame that ran 3 ms long is made up by a shorter sleep, the beat kept.
        PaceCase{"ALongFrameKeepsTheBeat", {{0.004, 0.016}, {0.039, 0}, {0.043, 0.009}}},
        // A stall of several frames: no burst of frames to catch up, the beat starts again.
        PaceCase{"AStallStartsTheBeatAgain",
                 {{0.004, 0.016}, {0.120, 0}, {0.124, 0.012}, {0.140, 0.012}}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace engine
