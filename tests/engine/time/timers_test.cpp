/*
 * Checks the timed callbacks that components register on a world: single ones, repeating ones, and
 * cancelling or querying them by name. The fixture sets up one active scene with two components,
 * and callbacks built by Note append their name and the current tick to a shared log. Tests step
 * the world and compare the log, so order and firing time show up in one assertion.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/time/world.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using Log = std::vector<std::string>;

class TimersTest : public ::testing::Test {
protected:
    TimersTest() : scene(world.CreateScene("Main")) {
        world.ActivateScene(scene);
        owner = &scene.Root().AddChild("Owner").AddComponent<Component>();
        other = &scene.Root().AddChild("Other").AddComponent<Component>();
    }
    // Steps whole frames of the given length until scaled time passes `seconds`.
    void Run(double seconds, double frame = 0.05) {
        // The small margin keeps rounding in the summed frame times from costing an extra frame.
        // At time scale 0 scaled time never reaches the end, so paused tests must call Step
        // themselves.
        const double end = world.GetTime().Now() + seconds - 1e-9;
        while (world.GetTime().Now() < end)
            world.Step(frame);
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what + "@" + std::to_string(Ticks())); };
    }
    // Rounds instead of truncating, so a time a hair below 0.15 s still reads as tick 3.
    long Ticks() const { return std::lround(world.GetTime().Now() * 20); }  // 0.05 s ticks

    Log log;  // outlives the world: components write to it while the world shuts down
    World world;
    Scene& scene;
    Component* owner = nullptr;
    Component* other = nullptr;
};

TEST_F(TimersTest, OnceFiresWhenScaledTimeReachesItsDueTime) {
    owner->Invoke("once", 0.2f, Note("once"));
    Run(1);
    EXPECT_THAT(log, ElementsAre("once@4"));
    EXPECT_FALSE(owner->IsInvoking("once"));
}

TEST_F(TimersTest, RepeatingReArmsFromItsDueTimeAndCatchesUpPeriods) {
    owner->InvokeRepeating("tick", 0.1f, 0.1f, Note("tick"));
    world.Step(0.3);  // one long-ish frame holds three periods
    // The calls were due at 0.1, 0.2 and 0.3 s, but all of them see the time at the end of the
    // frame, tick 6.
    EXPECT_THAT(log, ElementsAre("tick@6", "tick@6", "tick@6"));
    log.clear();
    world.Step(0.05);
    world.Step(0.05);
    // The next call is due at 0.4 s, so the frame ending at 0.35 s (tick 7) finds nothing.
    EXPECT_THAT(log, ElementsAre("tick@8"));
}

TEST_F(TimersTest, TiesGoByDueTimeThenRegistrationOrder) {
    // At the shared due time of 0.1 s, b goes first because it was registered first; early comes
    // last here but is due sooner.
    other->Invoke("b", 0.1f, Note("b"));
    owner->Invoke("a", 0.1f, Note("a"));
    owner->Invoke("early", 0.05f, Note("early"));
    world.Step(0.2);
    EXPECT_THAT(log, ElementsAre("early@4", "b@4", "a@4"));
}

TEST_F(TimersTest, AtOnceFiresEvenWhenPausedButRepeatsWaitForScaledTime) {
    world.GetTime().SetTimeScale(0);
    // A zero first delay is due at once, while the repeat at 0.5 s cannot come as long as scaled
    // time stands at 0.
    owner->InvokeRepeating("show", 0, 0.5f, Note("show"));
    for (int i = 0; i < 10; ++i)
        world.Step(0.1);
    EXPECT_THAT(log, ElementsAre("show@0"));
    world.GetTime().SetTimeScale(1);
    Run(0.5);
    EXPECT_THAT(log, ElementsAre("show@0", "show@10"));
}

TEST_F(TimersTest, TripleSpeedFiresThreeTimesAsOften) {
    owner->InvokeRepeating("step", 0.5f, 0.5f, Note("step"));
    world.GetTime().SetTimeScale(3);
    for (int i = 0; i < 20; ++i)
        world.Step(0.05);  // one real second
    // 20 frames of 0.05 s at scale 3 give 3 s of scaled time, or six periods of 0.5 s.
    EXPECT_EQ(log.size(), 6u);
}

TEST_F(TimersTest, CancelByNameLeavesOtherNamesAndOwners) {
    owner->InvokeRepeating("a", 0.1f, 0.1f, Note("a"));
    owner->Invoke("b", 0.1f, Note("b"));
    other->Invoke("a", 0.1f, Note("other-a"));
    owner->CancelInvoke("a");
    EXPECT_FALSE(owner->IsInvoking("a"));
    EXPECT_TRUE(owner->IsInvoking("b"));
    EXPECT_TRUE(other->IsInvoking("a"));
    world.Step(0.15);
    EXPECT_THAT(log, ElementsAre("b@3", "other-a@3"));
}

TEST_F(TimersTest, CallbackRegisteredInsideACallbackWaitsForTheNextPass) {
    owner->Invoke("outer", 0, [&] {
        log.push_back("outer");
        // This one is due as soon as it is registered; running it in the same pass would let a
        // callback that registers itself again keep the pass going forever.
        owner->Invoke("inner", 0, [&] { log.push_back("inner"); });
    });
    world.Step(0.05);
    EXPECT_THAT(log, ElementsAre("outer"));
    world.Step(0.05);
    EXPECT_THAT(log, ElementsAre("outer", "inner"));
}

TEST_F(TimersTest, CallbacksDieWithTheirComponentButSurviveHiding) {
    owner->InvokeRepeating("beat", 0.1f, 0.1f, Note("beat"));
    other->Invoke("gone", 0.1f, Note("gone"));
    owner->GetNode().SetActive(false);
    DestroyImmediate(other->GetNode());
    world.Step(0.1);
    EXPECT_THAT(log, ElementsAre("beat@2")) << "hidden nodes keep their timed callbacks";
}

TEST_F(TimersTest, RepeatingCallbackCanCancelItself) {
    int count = 0;
    owner->InvokeRepeating("self", 0.05f, 0.05f, [&] {
        // Cancelling from inside the running callback must also stop the re-arming; otherwise
        // Run(1) would bring about 20 calls.
        if (++count == 2) owner->CancelInvoke("self");
    });
    Run(1);
    EXPECT_EQ(count, 2);
}

}  // namespace
}  // namespace engine
