/*
 * Checks how a component's coroutines advance with the frames of a World. A Runner method returns
 * a Routine; StartRoutine registers it under a name and runs it up to its first wait, and later
 * Steps resume it when that wait has passed. The log shows which parts ran. Stopping and querying
 * go by name, and hiding or destroying the node ends its routines too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/time/world.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using Log = std::vector<std::string>;

struct Runner : Component {
    explicit Runner(Log& l) : log(l) {}
    Log& log;
    bool ready = false;

    // tag is taken by value because it is read again after the wait: the coroutine keeps its own
    // copy, while a reference to a caller's temporary would be dangling by then.
    Routine Waits(std::string tag, float seconds) {
        log.push_back(tag + ":begin");
        co_await Wait{seconds};
        log.push_back(tag + ":end");
    }
    Routine WaitsReal(float seconds) {
        co_await WaitRealtime{seconds};
        log.push_back("real");
    }
    Routine Frames() {
        co_await NextFrame{};
        log.push_back("frame1");
        co_await NextFrame{};
        log.push_back("frame2");
    }
    Routine Until() {
        // Captures the component rather than the flag's value, so each check sees the current
        // ready.
        co_await WaitUntil{[this] { return ready; }};
        log.push_back("ready");
    }
    Routine StopsItself() {
        log.push_back("before");
        StopRoutine("self");
        log.push_back("after");  // runs on: a routine stopping itself ends at its next wait
        co_await NextFrame{};
        log.push_back("never");
    }
    // The step in progress runs on after the destroy, up to its next wait, and is not resumed from
    // there.
    Routine DestroysOwnNode() {
        co_await NextFrame{};
        DestroyImmediate(GetNode());
        log.push_back("still here");
        co_await NextFrame{};
        log.push_back("never");
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    RoutineTest() : scene(world.CreateScene("Main")) {
        // Activated before the runner is added, so the runner is active at once and tests can
        // start routines without running a frame first.
        world.ActivateScene(scene);
        runner = &scene.Root().AddChild("Runner").AddComponent<Runner>(log);
    }
    void Frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i)
            world.Step(seconds);
    }
    Log log;  // outlives the world: components write to it while the world shuts down
    World world;
    Scene& scene;
    Runner* runner = nullptr;
};

// With frames of 0.1 s, two frames reach 0.2 and the third reaches the 0.3 s wait. Once its body
// has ended, the routine no longer counts as running.
TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitAndResumesAfterItPassed) {
    runner->StartRoutine("w", runner->Waits("w", 0.3f));
    EXPECT_THAT(log, ElementsAre("w:begin"));
    Frames(2);
    EXPECT_EQ(log.size(), 1u);
    Frames(1);
    EXPECT_THAT(log, ElementsAre("w:begin", "w:end"));
    EXPECT_FALSE(runner->IsRoutineRunning("w"));
}

TEST_F(RoutineTest, ZeroWaitStillYieldsAFrame) {
    runner->StartRoutine("w", runner->Waits("w", 0));
    EXPECT_THAT(log, ElementsAre("w:begin"));
    Frames(1);
    EXPECT_THAT(log, ElementsAre("w:begin", "w:end"));
}

TEST_F(RoutineTest, ScaledWaitNeverPassesAtScaleZeroButOthersDo) {
    world.GetTime().SetTimeScale(0);
    runner->StartRoutine("w", runner->Waits("w", 0.1f));
    runner->StartRoutine("real", runner->WaitsReal(0.25f));
    runner->StartRoutine("frames", runner->Frames());
    Frames(5);
    // At 0.1 s a frame, the real-time wait of 0.25 s passes on the third frame, after both
    // NextFrame waits. The scaled wait is still pending after five.
    EXPECT_THAT(log, ElementsAre("w:begin", "frame1", "frame2", "real"));
    world.GetTime().SetTimeScale(1);
    Frames(1);
    EXPECT_EQ(log.back(), "w:end");
}

TEST_F(RoutineTest, WaitUntilIsCheckedEachFrame) {
    runner->StartRoutine("u", runner->Until());
    Frames(3);
    EXPECT_TRUE(log.empty());
    runner->ready = true;
    Frames(1);
    EXPECT_THAT(log, ElementsAre("ready"));
}

// Both pose routines log their begin because they run at once when started; starting the second
// does not replace the first. The stop then leaves only c to finish.
TEST_F(RoutineTest, StoppingANameStopsEveryInstanceOfIt) {
    runner->StartRoutine("pose", runner->Waits("a", 0.2f));
    runner->StartRoutine("pose", runner->Waits("b", 0.2f));
    runner->StartRoutine("other", runner->Waits("c", 0.2f));
    runner->StopRoutine("pose");
    EXPECT_FALSE(runner->IsRoutineRunning("pose"));
    Frames(3);
    EXPECT_THAT(log, ElementsAre("a:begin", "b:begin", "c:begin", "c:end"));
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheNodeStopsItsRoutinesForGood) {
    runner->StartRoutine("w", runner->Waits("w", 0.1f));
    runner->GetNode().SetActive(false);
    runner->GetNode().SetActive(true);
    Frames(3);
    EXPECT_THAT(log, ElementsAre("w:begin")) << "reactivation does not bring it back";

    runner->StartRoutine("x", runner->Waits("x", 0.1f));
    DestroyImmediate(runner->GetNode());
    Frames(3);
    EXPECT_THAT(log, ElementsAre("w:begin", "x:begin"));
}

TEST_F(RoutineTest, StartingOnAHiddenNodeDoesNothing) {
    runner->GetNode().SetActive(false);
    runner->StartRoutine("w", runner->Waits("w", 0.1f));
    // The call to Waits was still evaluated, so the empty log also shows that making a Routine
    // runs none of its body; StartRoutine does that.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(runner->IsRoutineRunning("w"));
}

TEST_F(RoutineTest, ARoutineStoppingItselfFinishesItsStepThenEnds) {
    runner->StartRoutine("self", runner->StopsItself());
    Frames(3);
    EXPECT_THAT(log, ElementsAre("before", "after"));
}

TEST_F(RoutineTest, ARoutineDestroyingItsNodeEndsSafely) {
    runner->StartRoutine("d", runner->DestroysOwnNode());
    Frames(3);
    EXPECT_THAT(log, ElementsAre("still here"));
}

TEST_F(RoutineTest, StopAllEndsEveryRoutineOfTheComponent) {
    runner->StartRoutine("a", runner->Waits("a", 0.1f));
    runner->StartRoutine("b", runner->Frames());
    runner->StopAllRoutines();
    Frames(3);
    EXPECT_THAT(log, ElementsAre("a:begin"));
    // The manager's list must be empty as well, so stopped routines do not linger there.
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, AnExceptionInARoutineReachesTheFrameLoop) {
    runner->StartRoutine("t", runner->Throws());
    EXPECT_THROW(world.Step(0.1), std::runtime_error);
    // The routine that threw is removed, so a later Step would not resume it.
    EXPECT_EQ(world.Routines().Count(), 0u);
}

// Sixty additions of 1/60 need not sum to exactly 1 in floating point, yet the wait must end on
// the sixtieth frame and not slip to the next.
TEST_F(RoutineTest, OneSecondWaitAtSixtyFramesResumesOnTheSixtiethFrame) {
    runner->StartRoutine("w", runner->Waits("w", 1.0f));
    Frames(59, 1.0 / 60.0);
    EXPECT_EQ(log.size(), 1u);
    Frames(1, 1.0 / 60.0);
    EXPECT_EQ(log.back(), "w:end");
}

}  // namespace
}  // namespace engine
