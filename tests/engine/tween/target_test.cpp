/*
 * Checks how tweens are tied to what they animate: killing, completing and querying them by
 * target, what becomes of them when the target is destroyed, and what callbacks may do to tweens
 * in the middle of a pass. Tests make tweens on nodes or on a Gauge component, step the world and
 * then look at handles, values and a shared log. Several of them depend on tweens being updated in
 * the order in which they were made.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/tween/tween_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using TargetTest = TweenTest;

// --- By target ---

TEST_F(TargetTest, KillTweensOfKillsOnlyThatTargetsTweens) {
    Node& node = AddNode();
    Node& other = AddNode("Other");
    Gauge& gauge = node.AddComponent<Gauge>();
    Tween move = MoveLocalX(node, 10, 1);
    Tween scale = Scale(node, 2, 1);
    Tween fill = GaugeTween(gauge, 1, 1);  // targets the component, not its node
    Tween elsewhere = MoveLocalX(other, 10, 1);
    world.Step(0.1);

    // The result is the number of tweens killed, which is why the repeated call at the end gives
    // 0.
    EXPECT_EQ(KillTweensOf(node), 2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_TRUE(fill.IsActive());
    EXPECT_TRUE(elsewhere.IsActive());
    EXPECT_EQ(KillTweensOf(gauge), 1);
    EXPECT_FALSE(fill.IsActive());
    EXPECT_EQ(KillTweensOf(node), 0);
}

TEST_F(TargetTest, KillingWithCompleteLeavesEndValuesAndFiresOnComplete) {
    Node& node = AddNode();
    MoveLocalX(node, 10, 1).OnComplete([&] { log.push_back("move"); });
    Scale(node, 2, 1).SetAutoKill(false).OnComplete([&] { log.push_back("scale"); });
    world.Step(0.1);
    KillTweensOf(node, true);
    EXPECT_EQ(node.LocalPosition().x, 10);
    EXPECT_EQ(node.LocalScale(), Vec3(2, 2, 2));
    // The matcher leaves open which of the two tweens completes first.
    EXPECT_THAT(log, UnorderedElementsAre("move", "scale"));
    EXPECT_EQ(tweens.ActiveCount(), 0) << "kept tweens die too";
}

TEST_F(TargetTest, CompleteTweensOfEndsAutoKillTweensAndKeepsTheOthers) {
    Node& node = AddNode();
    Tween move = MoveLocalX(node, 10, 1);
    Tween kept = Scale(node, 2, 1).SetAutoKill(false);
    world.Step(0.1);
    // Both tweens are counted, but only the auto-kill one dies. The kept one stays active without
    // playing, so IsTweening no longer sees it.
    EXPECT_EQ(CompleteTweensOf(node), 2);
    EXPECT_EQ(node.LocalPosition().x, 10);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(kept.IsActive());
    EXPECT_FALSE(IsTweening(node));
}

TEST_F(TargetTest, IsTweeningWhileATweenOfTheTargetPlays) {
    Node& node = AddNode();
    EXPECT_FALSE(IsTweening(node));
    Tween t = MoveLocalX(node, 10, 1);
    EXPECT_TRUE(IsTweening(node)) << "from the moment it is made";
    t.Pause();
    // A paused tween is still alive, but only playing ones count here.
    EXPECT_FALSE(IsTweening(node));
    t.Play();
    Run(1.1f);
    EXPECT_FALSE(IsTweening(node));
}

// --- Destroyed targets ---

TEST_F(TargetTest, ATweenOfADestroyedNodeEndsQuietly) {
    Node& node = AddNode();
    Tween t = MoveLocalX(node, 10, 1).OnUpdate([&] { log.push_back("update"); }).OnComplete([&] {
        log.push_back("complete");
    });
    Destroy(node);
    world.Step(0.1);  // runs once more: the destroy waits for the end of the frame
    // Drops what the last regular frame logged, so that any entry found below would come from
    // after the node's end.
    log.clear();
    Run(2);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TargetTest, AValueTweenNeverCallsIntoADestroyedComponent) {
    Node& node = AddNode();
    Gauge& gauge = node.AddComponent<Gauge>();
    int sets = 0;
    Tween t = To(
        gauge, [&gauge] { return gauge.value; },
        [&gauge, &sets](float v) {
            gauge.value = v;  // freed memory once the component is gone: ASan would object
            ++sets;
        },
        1, 1);
    world.Step(0.1);
    Destroy(gauge);
    world.Step(0.1);  // the component is freed at the end of this frame
    // Taken after the frame that frees the component; any later increase would mean the setter had
    // run on a dead object.
    const int setsBefore = sets;
    Run(1);
    EXPECT_EQ(sets, setsBefore);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TargetTest, ATargetDestroyedByAnEarlierTweensCallbackIsLeftAlone) {
    Node& node = AddNode();
    Node& victim = AddNode("Victim");
    // This tween was made first and so is updated first: it destroys the victim before the scale
    // tween gets its turn in the same frame.
    MoveLocalX(node, 10, 0.1f).OnComplete([&] { DestroyImmediate(victim); });
    Tween later = Scale(victim, 2, 1).OnUpdate([&] { log.push_back("victim update"); });
    world.Step(0.1);
    EXPECT_FALSE(later.IsActive());
    EXPECT_TRUE(log.empty());
}

TEST_F(TargetTest, TweensOfAnUnloadedSceneEndQuietly) {
    Scene& other = world.CreateScene("Other");
    world.ActivateScene(other);
    Node& node = other.Root().AddChild("Mover");
    Tween t = Path(node, {{1, 0, 0}, {2, 0, 0}}, 1, false).OnWaypoint([&](int) {
        log.push_back("waypoint");
    });
    // The path has not had an update yet, so it must end without reading a start position from the
    // node.
    world.UnloadScene(other);
    Run(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(log.empty());
}

// --- Callbacks that make and kill tweens ---

TEST_F(TargetTest, ATweenMadeInOnCompleteRunsInTheSamePassFromTheEndValue) {
    Node& node = AddNode();
    Tween next;
    MoveLocalX(node, 10, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        next = MoveLocalX(node, 20, 1).SetEase(Ease::Linear);
    });
    // The first move ends exactly with the second frame. The tween made in its handler still gets
    // that frame's full 0.25 s, a quarter of the way from 10 to 20.
    Run(0.5f, 0.25f);
    EXPECT_NEAR(node.LocalPosition().x, 12.5f, 1e-3f) << "started from 10 with this frame's 0.25 s";
    Run(1, 0.25f);
    EXPECT_EQ(node.LocalPosition().x, 20);
}

TEST_F(TargetTest, ATweenMayKillItselfOrALaterOneFromItsCallbacks) {
    Node& node = AddNode();
    Node& other = AddNode("Other");
    Tween self;
    Tween victim;
    // The closure holds both handles by reference, so victim may be assigned below, as long as
    // that happens before the first step.
    self = MoveLocalX(node, 10, 1).SetEase(Ease::Linear).OnUpdate([&] {
        log.push_back("self");
        self.Kill();
        victim.Kill();
    });
    victim = MoveLocalX(other, 10, 1).OnUpdate([&] { log.push_back("victim"); });
    Run(1);
    EXPECT_THAT(log, ElementsAre("self"));
    // The one frame of 0.05 s moved the node to 0.5 before OnUpdate killed the tween; the victim,
    // later in the same pass, never moved.
    EXPECT_NEAR(node.LocalPosition().x, 0.5f, 1e-4f);
    EXPECT_EQ(other.LocalPosition().x, 0);
}

TEST_F(TargetTest, KillTweensOfFromACallbackOfTheSameTargetIsSafe) {
    Node& node = AddNode();
    MoveLocalX(node, 10, 0.1f).OnComplete([&] {
        // This reaches the waiting scale tween and also meets the very tween whose handler is
        // running. The new tween is made after the kill, so it is spared, and with zero duration
        // it finishes in this pass.
        KillTweensOf(node);
        Scale(node, 2, 0);
    });
    Tween scale = Scale(node, 5, 1);
    world.Step(0.1);
    EXPECT_FALSE(scale.IsActive()) << "killed before its turn in the pass";
    EXPECT_EQ(node.LocalScale(), Vec3(2, 2, 2)) << "the one made afterwards still ran";
}

TEST_F(TargetTest, ACallbackMayReplaceItselfWhileItRuns) {
    Node& node = AddNode();
    Tween t = MoveLocalX(node, 10, 0.1f).SetAutoKill(false);
    // The closure keeps its own copy of the handle, and mutable lets it change that copy. Since
    // the handler is replaced during the call, the running closure has to stay alive until it
    // returns.
    t.OnComplete([this, t]() mutable {
        log.push_back("first");
        t.OnComplete([this] { log.push_back("second"); });  // drops the closure now running
        t.Restart();                                        // which still uses its copy of t
    });
    // The first run of 0.1 s logs first and the restarted one second; nothing restarts it after
    // that, so the remaining frames add no entry.
    Run(0.5f, 0.1f);
    EXPECT_THAT(log, ElementsAre("first", "second"));
}

}  // namespace
}  // namespace engine
