/*
 * Checks single tweens: when they read their start, how they advance by frames, and how time
 * scale, delay, loops and control calls change that. A typical test makes a tween on a fresh node,
 * runs whole frames through the fixture and compares the node with a value worked out by hand,
 * usually under linear ease so that the sum is simple. Callbacks write to the log or raise
 * counters, which shows their order and number. The last part covers rotation, where an angle can
 * be reached in two directions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/tween/tween_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// --- Start values and frames ---

TEST_F(TweenTest, ReadsItsStartAtTheFirstUpdateNotAtCreation) {
    Node& node = AddNode();
    MoveLocal(node, {10, 0, 0}, 1).SetEase(Ease::Linear);
    node.SetLocalPosition({2, 0, 0});  // moved after the tween was made, same frame
    // Half of the way from 2 to 10 is 6; a start read at creation would give 5.
    Run(0.5f);
    EXPECT_NEAR(node.LocalPosition().x, 6, 1e-4f) << "half way from 2, not from 0";
}

TEST_F(TweenTest, AGlideMadeAfterAMoveStartsWhereTheMoveLeftTheNode) {
    Node& node = AddNode();
    MoveLocal(node, {4, 0, 0}, 0);                         // a jump, applied at its first update
    MoveLocal(node, {10, 0, 0}, 1).SetEase(Ease::Linear);  // reads its start after the jump
    // Tweens update in the order they were made, so in the first frame the jump puts the node on 4
    // before the glide reads its start. Half of the way from 4 to 10 is 7.
    Run(0.5f);
    EXPECT_NEAR(node.LocalPosition().x, 7, 1e-4f);
}

TEST_F(TweenTest, AdvancesByEachFrameAndLandsExactlyOnTheEnd) {
    Node& node = AddNode();
    Tween t = MoveLocal(node, {10, -4, 2}, 1).SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_NEAR(node.LocalPosition().x, 2.5f, 1e-3f);
    EXPECT_NEAR(t.Elapsed(), 0.25f, 1e-4f);
    Run(1);
    // The run went on to 1.25 s, past the end, and the exact comparison shows that the last write
    // is the given end itself, not a sum of steps.
    EXPECT_EQ(node.LocalPosition(), Vec3(10, -4, 2));
    EXPECT_FALSE(t.IsActive()) << "auto-kill ends a completed tween";
}

TEST_F(TweenTest, OutQuadIsTheDefaultEase) {
    Node& node = AddNode();
    MoveLocalX(node, 10, 1);
    Run(0.5f);
    // OutQuad at half time is 1 − 0.5² = 0.75 of the way, where linear ease would give 5.
    EXPECT_NEAR(node.LocalPosition().x, 7.5f, 1e-4f);
}

TEST_F(TweenTest, AZeroSecondTweenAppliesItsEndAtTheFirstUpdateEvenWhenTimeStands) {
    Node& node = AddNode();
    // At scale 0 a frame adds no tween time, so a tween of zero length has to count as finished
    // without any time passing.
    world.GetTime().SetTimeScale(0);
    bool completed = false;
    Scale(node, 3, 0).OnComplete([&] { completed = true; });
    world.Step(0.02);
    EXPECT_EQ(node.LocalScale(), Vec3(3, 3, 3));
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, TheLaterOfTwoTweensOnOneValueWinsEachFrame) {
    Node& node = AddNode();
    MoveLocalX(node, 10, 1).SetEase(Ease::Linear);
    Tween later = MoveLocalX(node, -10, 1).SetEase(Ease::Linear);
    // Half of the way from 0.5 to −10 is 0.5 − 5.25 = −4.75.
    Run(0.5f);
    // The later one read its start (0.5) after the earlier one's first step that frame.
    EXPECT_NEAR(node.LocalPosition().x, -4.75f, 1e-4f);
    // The earlier tween has kept its own time and start throughout, so at 0.75 s it writes 7.5,
    // whatever the later one left on the node.
    later.Kill();
    world.Step(0.25);
    EXPECT_NEAR(node.LocalPosition().x, 7.5f, 1e-4f) << "the earlier one runs on from 0";
}

TEST_F(TweenTest, SingleAxisMovesLeaveTheOtherAxesToOthers) {
    Node& node = AddNode();
    node.SetLocalPosition({0, 0, 7});
    // Each of these may write only its own axis and must keep the others as they stand; writing a
    // whole stored position would undo the other move and reset z.
    MoveLocalX(node, 10, 1).SetEase(Ease::Linear);
    MoveLocalY(node, 20, 1).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(node.LocalPosition().x, 5, 1e-4f);
    EXPECT_NEAR(node.LocalPosition().y, 10, 1e-4f);
    EXPECT_EQ(node.LocalPosition().z, 7);
}

TEST_F(TweenTest, WorldMovesPlaceTheNodeInWorldSpace) {
    Node& parent = AddNode("Parent");
    parent.SetLocalPosition({100, 0, 0});
    parent.SetLocalScale({2, 2, 1});
    Node& child = parent.AddChild("Child");
    Move(child, {110, 20, 0}, 1);
    MoveX(parent.AddChild("Other"), 120, 1);
    Run(1);
    EXPECT_NEAR(child.Position().x, 110, 1e-3f);
    EXPECT_NEAR(child.Position().y, 20, 1e-3f);
    // The parent sits at 100 with scale 2, so world 110 is local (110 − 100) / 2 = 5.
    EXPECT_NEAR(child.LocalPosition().x, 5, 1e-3f);
    EXPECT_NEAR(parent.Child(1)->Position().x, 120, 1e-3f);
}

// --- Time scale ---

struct TimeScaleCase {
    float timeScale;
    float scaledX;  // after one 0.1 s frame, moving 0 -> 10 over 1 s, linear
    float unscaledX;
};

class TweenTimeScaleTest : public TweenTest, public ::testing::WithParamInterface<TimeScaleCase> {};

TEST_P(TweenTimeScaleTest, ScaledTweensFollowTheTimeScaleUnscaledOnesTheRealClock) {
    Node& scaled = AddNode("Scaled");
    Node& unscaled = AddNode("Unscaled");
    MoveLocalX(scaled, 10, 1).SetEase(Ease::Linear);
    MoveLocalX(unscaled, 10, 1).SetEase(Ease::Linear).SetUpdate(true);
    // The scale applies to each frame as it comes, so setting it after the tweens were made still
    // counts. At scale 3 the 0.1 s frame gives the scaled tween 0.3 s, so x is 3, and the unscaled
    // one 0.1 s, so x is 1.
    world.GetTime().SetTimeScale(GetParam().timeScale);
    world.Step(0.1);
    EXPECT_NEAR(scaled.LocalPosition().x, GetParam().scaledX, 1e-4f);
    EXPECT_NEAR(unscaled.LocalPosition().x, GetParam().unscaledX, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Scales, TweenTimeScaleTest,
                         ::testing::Values(TimeScaleCase{0, 0, 1}, TimeScaleCase{1, 1, 1},
                                           TimeScaleCase{3, 3, 1}));

// --- Delays ---

TEST_F(TweenTest, ADelayHoldsTheTweenAndItsStartRead) {
    Node& node = AddNode();
    MoveLocalX(node, 10, 1).SetEase(Ease::Linear).SetDelay(0.3f);
    Run(0.2f, 0.1f);
    // A start read when the tween was made, or at its first update, would still be 0 and would
    // give 5 instead of 7 at the end.
    node.SetLocalPosition({4, 0, 0});  // during the delay
    Run(0.1f, 0.1f);
    EXPECT_EQ(node.LocalPosition().x, 4) << "3 x 0.1 s used up the delay exactly";
    Run(0.5f, 0.1f);
    EXPECT_NEAR(node.LocalPosition().x, 7, 1e-3f) << "half way from 4, where it stood at the start";
}

TEST_F(TweenTest, TimeLeftOverFromTheDelayCountsInTheSameFrame) {
    Node& node = AddNode();
    MoveLocalX(node, 10, 1).SetEase(Ease::Linear).SetDelay(0.25f);
    // The third frame ends 0.05 s past the delay, and that remainder already moves the node: 0.05
    // of 10 is 0.5.
    Run(0.3f, 0.1f);
    EXPECT_NEAR(node.LocalPosition().x, 0.5f, 1e-3f);
}

// --- Loops ---

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    float at1_25;  // x after 1.25 s of a 0 -> 10, 1 s linear tween
    float endX;    // x once done (or after 10.25 s when looping forever)
    // Whether the tween ends by itself, which one with −1 loops never does.
    bool completes;
};

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, LoopsRepeatTheTweenTheirWay) {
    const LoopCase& c = GetParam();
    Node& node = AddNode();
    int steps = 0;
    int completions = 0;
    Tween t = MoveLocalX(node, 10, 1)
                  .SetEase(Ease::Linear)
                  .SetLoops(c.loops, c.type)
                  .OnStepComplete([&] { ++steps; })
                  .OnComplete([&] { ++completions; });
    Run(1.25f);
    EXPECT_NEAR(node.LocalPosition().x, c.at1_25, 1e-3f);
    // Only the loop end at 1 s has been crossed so far.
    EXPECT_EQ(steps, 1);
    // Brings the total to 10.25 s, long past the end of the finite cases.
    Run(9);
    EXPECT_NEAR(node.LocalPosition().x, c.endX, 1e-3f);
    EXPECT_EQ(completions, c.completes ? 1 : 0);
    EXPECT_EQ(t.IsActive(), !c.completes);
    // The last loop end counts as a step too, so a finished tween reports as many steps as it has
    // loops; an endless one has crossed ten ends.
    EXPECT_EQ(steps, c.completes ? c.loops : 10);
}

// At 1.25 s Restart is 0.25 s into a fresh run, at 2.5, while Yoyo is on its way back, at 7.5.
// Yoyo stops where its last run ends: on 0 after two runs, on 10 after three. At 10.25 s the
// eleventh run is a forward one, so both endless kinds read 2.5.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TweenLoopTest,
    ::testing::Values(LoopCase{"RestartTwice", 2, LoopType::Restart, 2.5f, 10, true},
                      LoopCase{"YoyoTwice", 2, LoopType::Yoyo, 7.5f, 0, true},
                      LoopCase{"YoyoThrice", 3, LoopType::Yoyo, 7.5f, 10, true},
                      LoopCase{"RestartForever", -1, LoopType::Restart, 2.5f, 2.5f, false},
                      LoopCase{"YoyoForever", -1, LoopType::Yoyo, 7.5f, 2.5f, false}),
    NameOfCase{});

TEST_F(TweenTest, AFrameSpanningSeveralLoopsReportsEachOne) {
    Node& node = AddNode();
    int steps = 0;
    MoveLocalX(node, 10, 0.1f).SetLoops(5, LoopType::Restart).OnStepComplete([&] { ++steps; });
    world.GetTime().SetTimeScale(3);
    world.Step(0.25);  // 0.75 s of tween time
    // 0.75 s would hold seven loops of 0.1 s, but the count stops at the five that were set.
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(node.LocalPosition().x, 10);
}

// --- Callbacks ---

TEST_F(TweenTest, CallbacksComeInPlayUpdateStepCompleteOrder) {
    Node& node = AddNode();
    MoveLocalX(node, 10, 0.2f)
        .SetLoops(2, LoopType::Yoyo)
        .OnPlay([&] { log.push_back("play"); })
        .OnUpdate([&] { log.push_back("update"); })
        .OnStepComplete([&] { log.push_back("step"); })
        .OnComplete([&] { log.push_back("complete"); });
    // With loops of 0.2 s and frames of 0.1 s, the loop ends fall on the second and fourth frames;
    // the frames between bring only an update.
    Run(1, 0.1f);
    // Per frame: the loop ends crossed, then the update, then completion.
    EXPECT_THAT(log, ElementsAre("play", "update", "step", "update", "update", "step", "update",
                                 "complete"));
}

TEST_F(TweenTest, KillFiresNothingAndLeavesTheValueWhereItIs) {
    Node& node = AddNode();
    Tween t = MoveLocalX(node, 10, 1)
                  .SetEase(Ease::Linear)
                  .OnComplete([&] { log.push_back("complete"); })
                  .OnUpdate([&] { log.push_back("update"); });
    Run(0.5f);
    // Drops the updates of the first half second, so the empty log below speaks for Kill alone.
    log.clear();
    t.Kill();
    Run(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(log.empty());
    EXPECT_NEAR(node.LocalPosition().x, 5, 1e-4f);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndFiresOnCompleteOnce) {
    Node& node = AddNode();
    Tween t = MoveLocalX(node, 10, 1)
                  .SetLoops(3, LoopType::Restart)
                  .OnStepComplete([&] { log.push_back("step"); })
                  .OnComplete([&] { log.push_back("complete"); });
    world.Step(0.1);
    // Jumping over the loop ends reports no steps, so the log holds nothing but complete.
    t.Complete();
    // The first call has already ended the tween, so this one finds nothing to complete.
    t.Complete();
    Run(1);
    EXPECT_EQ(node.LocalPosition().x, 10);
    EXPECT_THAT(log, ElementsAre("complete"));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillWithCompleteFiresOnCompleteEvenWhenKept) {
    Node& node = AddNode();
    // Auto-kill is off, so a plain Complete would leave this tween alive; Kill(true) completes it
    // and ends it all the same.
    Tween t = MoveLocalX(node, 10, 1).SetAutoKill(false).OnComplete([&] { log.push_back("c"); });
    t.Kill(true);  // before its first update: reads its start, then ends
    EXPECT_EQ(node.LocalPosition().x, 10);
    EXPECT_THAT(log, ElementsAre("c"));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CompletingAForeverYoyoStopsOnItsEndValue) {
    Node& node = AddNode();
    Tween t = MoveLocalX(node, 10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Run(1.5f);  // on its way back
    // Endless loops have no last run to jump to. The tween stands at 5 and is heading for 0, but
    // completing it puts it on the end value.
    t.Complete();
    EXPECT_EQ(node.LocalPosition().x, 10);
    EXPECT_FALSE(t.IsActive());
}

// --- Control ---

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    Node& node = AddNode();
    Tween t = MoveLocalX(node, 10, 1).SetEase(Ease::Linear);
    world.Step(0.25);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Run(1);
    EXPECT_NEAR(node.LocalPosition().x, 2.5f, 1e-4f);
    t.Play();
    // The paused second does not count: 0.25 + 0.25 s played makes x 5.
    world.Step(0.25);
    EXPECT_NEAR(node.LocalPosition().x, 5, 1e-4f);
    EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenTest, GotoShowsATimeWithoutCallbacks) {
    Node& node = AddNode();
    Tween t = MoveLocalX(node, 10, 1)
                  .SetEase(Ease::Linear)
                  .SetLoops(2, LoopType::Yoyo)
                  .OnStepComplete([&] { log.push_back("step"); })
                  .OnComplete([&] { log.push_back("complete"); });
    // 1.75 s lies 0.75 s into the second, backward run, so x is 10 − 7.5 = 2.5. The loop end at 1
    // s is passed without OnStepComplete, and as no update has run yet, the start has to be read
    // here.
    t.Goto(1.75f);
    EXPECT_NEAR(node.LocalPosition().x, 2.5f, 1e-4f);
    EXPECT_NEAR(t.Elapsed(), 1.75f, 1e-5f);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(t.IsPlaying()) << "Goto keeps the play state";
}

TEST_F(TweenTest, KeptTweensReplayBackwardsRewindAndRestart) {
    Node& node = AddNode();
    Tween t = MoveLocalX(node, 10, 1)
                  .SetEase(Ease::Linear)
                  .SetAutoKill(false)
                  .OnComplete([&] { log.push_back("complete"); })
                  .OnRewind([&] { log.push_back("rewind"); });
    Run(1.5f);
    // A kept tween is still active after its end but no longer playing, which is what allows the
    // replays below.
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    t.PlayForward();  // finished already: nothing to play
    Run(0.5f);
    EXPECT_THAT(log, ElementsAre("complete"));

    // Time runs down from 1 s, so 0.25 s later x is 7.5. Reaching 0 fires OnRewind and not
    // OnComplete.
    t.PlayBackwards();
    Run(0.25f);
    EXPECT_NEAR(node.LocalPosition().x, 7.5f, 1e-3f);
    Run(1);
    EXPECT_EQ(node.LocalPosition().x, 0);
    EXPECT_THAT(log, ElementsAre("complete", "rewind"));

    // Moves the node away to show that the start is not read again: from −50 the half-way value
    // would be −20 instead of 5.
    node.SetLocalPosition({-50, 0, 0});
    t.Restart();
    Run(0.5f);
    EXPECT_NEAR(node.LocalPosition().x, 5, 1e-3f) << "a restart keeps the first start value";
    // Works at once, without a step: the value returns to the start, OnRewind fires and the tween
    // stops playing.
    t.Rewind();
    EXPECT_EQ(node.LocalPosition().x, 0);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_THAT(log, ElementsAre("complete", "rewind", "rewind"));
}

TEST_F(TweenTest, ARestartFromOwnOnCompleteKeepsAnAutoKillTweenAlive) {
    Node& node = AddNode();
    int runs = 0;
    Tween t = MoveLocalX(node, 10, 0.5f).SetEase(Ease::Linear);
    // The restart happens inside the handler, so auto-kill must check afterwards whether the tween
    // is still finished. The third run is not restarted and lets it die, well within the 2 s.
    t.OnComplete([&runs, t]() mutable {
        if (++runs < 3) t.Restart();
    });
    Run(2);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, ADefaultHandleIsInactiveAndIgnoresCalls) {
    Tween t;
    // Setters on an empty handle do nothing but still return something to chain on, so callers
    // need no check first.
    t.SetEase(Ease::InBack).SetLoops(2).Pause();
    t.Complete();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(t.Duration(), 0);
}

TEST_F(TweenTest, DurationCountsEveryLoop) {
    Node& node = AddNode();
    // Three loops of 0.5 s make 1.5 s; the delay of 2 s is not part of the duration.
    EXPECT_FLOAT_EQ(MoveLocalX(node, 1, 0.5f).SetLoops(3).SetDelay(2).Duration(), 1.5f);
    // Endless loops have no finite length, so the duration is infinite.
    EXPECT_TRUE(std::isinf(MoveLocalX(node, 1, 0.5f).SetLoops(-1).Duration()));
}

// --- Rotation ---

struct RotateCase {
    float from;
    float to;
    RotateMode mode;
    // Compared modulo 360: going from 350 to 10 the short way passes 360, which matches the 0 in
    // the table.
    float half;  // rotation half way, linear
};

class TweenRotateTest : public TweenTest, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(TweenRotateTest, TurnsTheWayAskedAndEndsOnTheAngleGiven) {
    const RotateCase& c = GetParam();
    Node& node = AddNode();
    node.SetLocalRotation(c.from);
    Rotate(node, c.to, 1, c.mode).SetEase(Ease::Linear);
    Run(0.5f);
    // On the way the angle may read whole turns away; the end reads exactly as given.
    EXPECT_NEAR(std::remainder(node.LocalRotation() - c.half, 360.f), 0, 1e-3f);
    Run(0.5f);
    // The final angle is not folded into one turn: a literal 540 stays 540, and the short way from
    // 350 to 10 ends on 10, not 370.
    EXPECT_FLOAT_EQ(node.LocalRotation(), c.to);
}

// Shortest takes whichever direction is under half a turn: −359.5 to 0 goes back half a degree,
// passing −359.75, which equals 0.25. Literal follows the plain difference, so 350 to 10 turns
// back 340 degrees and is at 180 half way.
INSTANTIATE_TEST_SUITE_P(
    Angles, TweenRotateTest,
    ::testing::Values(RotateCase{350, 10, RotateMode::Shortest, 0},  // +20 across 0
                      RotateCase{10, 350, RotateMode::Shortest, 0},  // -20 across 0
                      RotateCase{0, 90, RotateMode::Shortest, 45},
                      RotateCase{0, -270, RotateMode::Shortest, 45},        // -270 is +90 away
                      RotateCase{-359.5f, 0, RotateMode::Shortest, 0.25f},  // clock hand wrap
                      RotateCase{0, 540, RotateMode::Literal, 270},         // the shorter way: 90
                      RotateCase{350, 10, RotateMode::Literal, 180}));

}  // namespace
}  // namespace engine
