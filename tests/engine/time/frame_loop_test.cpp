/*
 * Drives a World by hand through Step and checks the order of the phases in a frame and the clock
 * values behind them. Probe writes its hooks, timer ticks and routine steps to a log it shares
 * with the fixture, which builds the world and the scene. A component starts during a Step, so
 * tests that measure a running probe spend one Step first; Step(0) does this without moving the
 * clock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/time/world.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using Log = std::vector<std::string>;

struct Probe : Component {
    explicit Probe(Log& l) : log(l) {}
    Log& log;
    int fixedSteps = 0;
    float accumulator = 0;
    void Start() override {
        InvokeRepeating("timer", 0, 0.02f, [this] { log.push_back("timer"); });
        StartRoutine("routine", Run());
    }
    Routine Run() {
        for (;;) {
            // Waiting before the first push keeps the routine out of the log in the frame that
            // starts it.
            co_await NextFrame{};
            log.push_back("routine");
        }
    }
    void FixedUpdate() override {
        ++fixedSteps;
        accumulator += GetTime().DeltaTime();
        log.push_back("fixed");
    }
    void Update() override { log.push_back("update"); }
    void LateUpdate() override { log.push_back("late"); }
};

class FrameLoopTest : public ::testing::Test {
protected:
    FrameLoopTest() : scene(world.CreateScene("Main")) {}
    Probe& AddProbe() {
        auto& p = scene.Root().AddChild("Probe").AddComponent<Probe>(log);
        world.ActivateScene(scene);
        return p;
    }
    Log log;  // outlives the world: components write to it while the world shuts down
    World world;
    // Must stay declared after world: members are built in declaration order, and the constructor
    // fills this one from world.
    Scene& scene;
};

TEST_F(FrameLoopTest, PhasesRunInTheDocumentedOrder) {
    world.AddSystem(Phase::kInput, [&] { log.push_back("input"); });
    world.AddSystem(Phase::kTweens, [&] { log.push_back("tweens"); });
    world.AddSystem(Phase::kCommit, [&] { log.push_back("commit"); });
    world.AddSystem(Phase::kDraw, [&] { log.push_back("draw"); });
    AddProbe();
    world.Step(0.02);  // frame 1: starts the probe, which arms a timer and a routine
    log.clear();
    world.Step(0.02);
    EXPECT_THAT(log, ElementsAre("input", "fixed", "update", "timer", "routine", "tweens", "late",
                                 "commit", "draw"));
}

TEST_F(FrameLoopTest, FirstFrameStartsBeforeUpdateAndSkipsTheFixedStep) {
    AddProbe();
    world.Step(0.02);
    EXPECT_THAT(log, ElementsAre("update", "timer", "late"))
        << "fixed steps skip components that have not started yet; the routine waits a frame";
}

struct FixedCase {
    float timeScale;
    int expectedSteps;
};

class FixedStepScaleTest : public FrameLoopTest, public ::testing::WithParamInterface<FixedCase> {};

// Sixty frames of 1/60 s make one real second, so scale 1 gives 1 / 0.02 = 50 steps, scale 3 gives
// 150 and scale 0 none. The scale changes how many steps run, not their length.
TEST_P(FixedStepScaleTest, StepsFollowScaledTime) {
    Probe& probe = AddProbe();
    world.Step(0);  // start the probe
    world.GetTime().SetTimeScale(GetParam().timeScale);
    for (int i = 0; i < 60; ++i)
        world.Step(1.0 / 60.0);
    EXPECT_EQ(probe.fixedSteps, GetParam().expectedSteps);
    EXPECT_FLOAT_EQ(world.GetTime().FixedDeltaTime(), 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Scales, FixedStepScaleTest,
                         ::testing::Values(FixedCase{0, 0}, FixedCase{1, 50}, FixedCase{3, 150}));

TEST_F(FrameLoopTest, SinglePrecisionAccumulatorNeedsFiftyOneStepsToReachOne) {
    // Countdowns add 0.02f per fixed step and tick at 1.0: the float sum of fifty steps is just
    // under 1, so the tick comes on the fifty-first step. Code relies on that exact arithmetic.
    float sum = 0;
    int steps = 0;
    while (sum < 1.0f) {
        sum += Time::kFixedDeltaTime;
        ++steps;
    }
    EXPECT_EQ(steps, 51);
    sum = 0;
    steps = 0;
    // The extra step does not recur with each second: three seconds take 151 steps, not 153.
    while (sum < 3.0f) {
        sum += Time::kFixedDeltaTime;
        ++steps;
    }
    EXPECT_EQ(steps, 151);
}

// The scaled clock takes 1/3 s of the 5 s frame, and 0.3333 / 0.02 = 16.7 leaves 16 whole fixed
// steps. The unscaled clock keeps the full 5 s.
TEST_F(FrameLoopTest, LongFrameCountsAsAThirdOfASecond) {
    Probe& probe = AddProbe();
    world.Step(0);
    world.Step(5.0);  // a stall or a dragged window
    EXPECT_NEAR(world.GetTime().Now(), 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(world.GetTime().UnscaledNow(), 5.0, 1e-9);
    EXPECT_EQ(probe.fixedSteps, 16);
    EXPECT_FLOAT_EQ(world.GetTime().UnscaledDeltaTime(), 5.0f);
}

// The first frame adds 0.1 * 3 = 0.3 to the clock; the second, at scale 0, adds nothing, so Now
// stays at 0.3.
TEST_F(FrameLoopTest, DeltaTimeIsScaledAndZeroWhenPaused) {
    AddProbe();
    world.GetTime().SetTimeScale(3);
    world.Step(0.1);
    EXPECT_FLOAT_EQ(world.GetTime().DeltaTime(), 0.3f);
    world.GetTime().SetTimeScale(0);
    world.Step(0.1);
    EXPECT_FLOAT_EQ(world.GetTime().DeltaTime(), 0);
    EXPECT_NEAR(world.GetTime().Now(), 0.3, 1e-6);
}

}  // namespace
}  // namespace engine
