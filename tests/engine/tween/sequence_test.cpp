/*
 * Checks sequences, which lay out tweens, pauses and callbacks on one timeline and play them as a
 * single tween. Tests build a sequence, mostly from linear moves, step the fixture's world and
 * compare the nodes with the values that belong to the time reached. They go through layout, start
 * values, backward play, delays, loops, completion and lifetime. PageAnimation then puts these
 * together as a page that opens and closes, tested at several time scales.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/tween/tween_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using SequenceTest = TweenTest;

// With linear ease the x of a part is proportional to its time, so expected positions can be read
// straight off the timeline.
Tween LinearX(Node& node, float x, float duration) {
    return MoveLocalX(node, x, duration).SetEase(Ease::Linear);
}

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsLayOutTheTimeline) {
    Node& node = AddNode();
    Sequence s = CreateSequence(world);
    s.Append(LinearX(node, 10, 1))                                    // 0 .. 1
        .Join(Scale(node, 2, 1).SetEase(Ease::Linear))                // 0 .. 1
        .AppendInterval(0.5f)                                         // 1 .. 1.5
        .Append(MoveLocalY(node, 5, 1).SetEase(Ease::Linear))         // 1.5 .. 2.5
        .Insert(0.5f, Rotate(node, 90, 0.5f).SetEase(Ease::Linear));  // 0.5 .. 1
    // The insert ends at 1 s, inside the existing span, and adds no length: 1 + 0.5 + 1 = 2.5.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    // At 0.75 s the move has reached 7.5, the scale 1 + 0.75 = 1.75, and the turn that began at
    // 0.5 s is half way to 90.
    Run(0.75f);
    EXPECT_NEAR(node.LocalPosition().x, 7.5f, 1e-3f);
    EXPECT_NEAR(node.LocalScale().x, 1.75f, 1e-3f);
    EXPECT_NEAR(node.LocalRotation(), 45, 1e-2f);
    Run(1.25f);  // t = 2
    EXPECT_EQ(node.LocalPosition().x, 10);
    EXPECT_NEAR(node.LocalPosition().y, 2.5f, 1e-3f);
    Run(1);
    EXPECT_EQ(node.LocalPosition().y, 5);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, PartsReadTheirStartWhenReachedAndRewindInReverse) {
    Node& node = AddNode();
    // Without auto-kill the finished sequence stays alive, which PlayBackwards below depends on.
    Sequence s = CreateSequence(world).SetAutoKill(false);
    s.Append(LinearX(node, 10, 1)).Append(LinearX(node, 20, 1));
    Run(1.5f);
    EXPECT_NEAR(node.LocalPosition().x, 15, 1e-3f) << "the second part started from 10";
    Run(1);
    // Time now runs down from 2 s: 0.5 s back is t = 1.5 with x at 15, one more second is t = 0.5
    // with x at 5, and the last run stops at 0.
    s.PlayBackwards();
    Run(0.5f);
    EXPECT_NEAR(node.LocalPosition().x, 15, 1e-3f);
    Run(1);
    EXPECT_NEAR(node.LocalPosition().x, 5, 1e-3f);
    Run(1);
    EXPECT_EQ(node.LocalPosition().x, 0);
}

TEST_F(SequenceTest, ALongFrameShowsEveryPartInTimeOrder) {
    Node& node = AddNode();
    Sequence s = CreateSequence(world).SetUpdate(true).SetAutoKill(false);
    // Added out of time order: the part that comes later in time still wins.
    s.Insert(1, LinearX(node, 20, 1)).Insert(0, LinearX(node, 10, 1));
    world.Step(5);
    EXPECT_EQ(node.LocalPosition().x, 20);
    s.PlayBackwards();
    world.Step(1.5);  // back over both parts to t = 0.5: the earlier part has the last word
    // Going back, the second part first returns to its start of 10, then the first part writes 5;
    // the opposite order would leave x at 10.
    EXPECT_NEAR(node.LocalPosition().x, 5, 1e-3f);
}

TEST_F(SequenceTest, PartsRunOnlyThroughTheirSequence) {
    Node& node = AddNode();
    Tween part = LinearX(node, 10, 1).SetUpdate(true);
    Sequence s = CreateSequence(world).Append(part).Pause();
    // Time scale 0 tells the two clocks apart: a tween on unscaled time would still move in the
    // runs below, one on scaled time cannot.
    world.GetTime().SetTimeScale(0);
    Run(1);
    EXPECT_EQ(node.LocalPosition().x, 0) << "paused sequence: its part waits";
    EXPECT_EQ(tweens.ActiveCount(), 1) << "the part is not counted on its own";
    EXPECT_TRUE(part.IsActive());
    s.Play();
    Run(1);
    EXPECT_EQ(node.LocalPosition().x, 0) << "the sequence's scaled time rules, not the part's";
    s.Kill();
    EXPECT_FALSE(part.IsActive()) << "killing a sequence kills its parts";
}

TEST_F(SequenceTest, CallbacksFireWhenForwardPlayReachesThem) {
    Node& node = AddNode();
    Sequence s = CreateSequence(world).SetAutoKill(false);
    // The timeline reads: start at 0, the move until 1, middle at 1, then an empty second with
    // inside at 1.5, and the end at 2.
    s.AppendCallback([&] { log.push_back("start"); })
        .Append(LinearX(node, 10, 1))
        .AppendCallback([&] { log.push_back("middle"); })
        .AppendInterval(1)
        .InsertCallback(1.5f, [&] { log.push_back("inside"); })
        .OnComplete([&] { log.push_back("complete"); });
    Run(0.1f);
    EXPECT_THAT(log, ElementsAre("start"));
    Run(2);
    EXPECT_THAT(log, ElementsAre("start", "middle", "inside", "complete"));
    s.PlayBackwards();
    Run(2.5f);
    EXPECT_EQ(log.size(), 4u) << "backward play skips callbacks";
}

TEST_F(SequenceTest, DelayWaitsBeforeTheFirstPlayOnly) {
    Node& node = AddNode();
    Sequence s = CreateSequence(world).SetDelay(0.5f).SetAutoKill(false);
    s.Append(LinearX(node, 10, 1)).OnPlay([&] { log.push_back("play"); });
    Run(0.45f);
    EXPECT_TRUE(log.empty()) << "OnPlay waits for the delay";
    Run(0.3f);
    EXPECT_THAT(log, ElementsAre("play"));
    // 0.75 s have run, and 0.5 s of them went to the delay, which leaves 0.25 s of movement.
    EXPECT_NEAR(node.LocalPosition().x, 2.5f, 1e-3f);
    Run(1);
    s.PlayBackwards();
    world.Step(0.25);
    // One step back from the end at 1 s gives 0.75 s; if the delay applied again, x would still be
    // 10.
    EXPECT_NEAR(node.LocalPosition().x, 7.5f, 1e-3f) << "no delay the second time";
}

TEST_F(SequenceTest, RestartLoopsRewindThePartsBeforeEachRun) {
    Node& node = AddNode();
    Sequence s = CreateSequence(world).SetLoops(2, LoopType::Restart);
    s.Append(LinearX(node, 10, 1)).Append(LinearX(node, 20, 1));
    // A loop lasts 2 s, so this is 0.5 s into the second one. If the first part read its start
    // afresh, it would go from 20 towards 10 and show 15.
    Run(2.5f);
    EXPECT_NEAR(node.LocalPosition().x, 5, 1e-3f) << "the first part again, from its old start";
    Run(1.5f);
    EXPECT_EQ(node.LocalPosition().x, 20);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CompleteJumpsEveryPartToItsEndAndSkipsTheCallbacks) {
    Node& node = AddNode();
    Sequence s = CreateSequence(world);
    s.Append(LinearX(node, 10, 1).OnComplete([&] { log.push_back("part"); }))
        .AppendCallback([&] { log.push_back("callback"); })
        .Append(Scale(node, 3, 1))
        .OnComplete([&] { log.push_back("complete"); });
    world.Step(0.1);
    // Only the first part has begun by now, so completing also has to run the scale part, which
    // was never reached, through to its end.
    s.Complete();
    EXPECT_EQ(node.LocalPosition().x, 10);
    EXPECT_EQ(node.LocalScale(), Vec3(3, 3, 3));
    // The sequence's own handler is the only one to fire; the OnComplete of the first part stays
    // silent as well.
    EXPECT_THAT(log, ElementsAre("complete"));
}

TEST_F(SequenceTest, APartWhoseTargetDiesDropsOutQuietly) {
    Node& doomed = AddNode("Doomed");
    Node& other = AddNode("Other");
    Sequence s = CreateSequence(world);
    s.Append(LinearX(doomed, 10, 1).OnComplete([&] { log.push_back("doomed"); }))
        .Join(LinearX(other, 10, 1).OnComplete([&] { log.push_back("other"); }))
        .OnComplete([&] { log.push_back("sequence"); });
    Run(0.5f);
    // The dead node's part ends without its OnComplete, while the joined part and the sequence
    // itself play on to their ends.
    DestroyImmediate(doomed);
    Run(1);
    EXPECT_EQ(other.LocalPosition().x, 10);
    EXPECT_THAT(log, ElementsAre("other", "sequence"));
}

TEST_F(SequenceTest, ASequenceOwnedByANodeEndsWithIt) {
    Node& owner = AddNode("Owner");
    Node& mover = AddNode();
    // Created from a node instead of the world, the sequence has that node as its target and
    // shares its lifetime.
    Sequence s = CreateSequence(owner).Append(LinearX(mover, 10, 1));
    s.OnComplete([&] { log.push_back("complete"); });
    Run(0.5f);
    EXPECT_EQ(KillTweensOf(mover), 0) << "parts belong to their sequence";
    EXPECT_TRUE(IsTweening(owner));
    // Ten frames have brought x to 5, and the one frame that still runs adds 0.05 s, hence 5.5
    // below.
    Destroy(owner);
    Run(1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_TRUE(log.empty());
    // The deferred destroy lands at the end of the next frame, after its tween pass.
    EXPECT_NEAR(mover.LocalPosition().x, 5.5f, 1e-3f);
}

// --- The pop-up page: a paused, kept, unscaled sequence opened and closed at any time scale ---

struct PageAnimation {
    // Builds the backdrop and a board shrunk to nothing, then a paused sequence of 0.5 s:
    // PrependInterval moves both 0.4 s inserts back by 0.1 s. The handlers capture this, so the
    // object must not be copied or moved while the sequence can still call them.
    explicit PageAnimation(Node& page) : page(page), bg(page.AddChild("Bg")) {
        Node& board = bg.AddChild("Board");
        board.SetLocalScale({0, 0, 0});
        shade = &bg.AddComponent<Gauge>();  // the backdrop's alpha
        sequence = CreateSequence(page.GetWorld());
        sequence.Insert(0, GaugeTween(*shade, 0.5f, 0.4f))
            .Insert(0, Scale(board, 1, 0.4f).SetEase(Ease::OutBack))
            .PrependInterval(0.1f)
            .SetAutoKill(false)
            .SetUpdate(true)
            .Pause()
            .OnPlay([this] {
                canvasEnabled = true;
                log.push_back("play");
            })
            .OnRewind([this] {
                canvasEnabled = false;
                // Plain page would name the constructor's parameter here, which the lambda does
                // not capture; this->page reaches the member.
                this->page.SetActive(false);
                log.push_back("rewind");
            });
    }
    // Only the node is switched on here. The canvas waits for OnPlay, which comes with the first
    // update.
    void Open() {
        page.SetActive(true);
        sequence.PlayForward();
    }
    // The page stays visible while the sequence runs back; OnRewind hides it once time 0 is
    // reached.
    void Close() { sequence.PlayBackwards(); }
    Vec3 BoardScale() const { return bg.Child(0)->LocalScale(); }

    Node& page;
    Node& bg;
    Gauge* shade = nullptr;
    Sequence sequence;
    bool canvasEnabled = false;
    Log log;
};

class PageSequenceTest : public TweenTest, public ::testing::WithParamInterface<float> {
protected:
    // The body runs after the members below are initialised, so the page is hidden only when its
    // children and sequence exist.
    PageSequenceTest() {
        page.SetActive(false);
        world.GetTime().SetTimeScale(GetParam());
    }
    // Must stay above anim: members are initialised in declaration order, and anim takes a
    // reference to this node.
    Node& page = AddNode("Page");
    PageAnimation anim{page};
};

TEST_P(PageSequenceTest, OpensAndClosesOnRealTimeWithItsCallbacks) {
    // Run counts frames of real time, so it ends after the same number of steps at time scale 0.
    Run(1);
    EXPECT_TRUE(anim.log.empty()) << "created paused";
    EXPECT_EQ(anim.BoardScale().x, 0);

    anim.Open();
    Run(0.05f);
    EXPECT_THAT(anim.log, ElementsAre("play"));
    EXPECT_TRUE(anim.canvasEnabled);
    EXPECT_EQ(anim.shade->value, 0) << "still in the leading interval";
    Run(0.5f);
    EXPECT_FLOAT_EQ(anim.shade->value, 0.5f);
    EXPECT_FLOAT_EQ(anim.BoardScale().x, 1);
    EXPECT_TRUE(anim.sequence.IsActive()) << "kept after completion";

    anim.Open();  // opening an open page changes nothing
    Run(0.2f);
    EXPECT_THAT(anim.log, ElementsAre("play"));

    anim.Close();
    // 0.45 s back from the end at 0.5 leaves 0.05 s, inside the leading interval: both parts are
    // at their starts, but the sequence is not yet at 0.
    Run(0.45f);
    EXPECT_EQ(anim.BoardScale().x, 0);
    EXPECT_EQ(anim.shade->value, 0);
    EXPECT_TRUE(page.ActiveSelf()) << "the page hides only once the interval has rewound too";
    Run(0.1f);
    // Setting off backwards from rest fires OnPlay too, which accounts for the second play.
    EXPECT_THAT(anim.log, ElementsAre("play", "play", "rewind"));
    EXPECT_FALSE(page.ActiveSelf());
    EXPECT_FALSE(anim.canvasEnabled);

    anim.Open();
    Run(0.6f);
    EXPECT_THAT(anim.log, ElementsAre("play", "play", "rewind", "play"));
    EXPECT_FLOAT_EQ(anim.BoardScale().x, 1);
}

TEST_P(PageSequenceTest, ClosingHalfWayRewindsFromWhereItWas) {
    anim.Open();
    Run(0.3f);
    const float scale = anim.BoardScale().x;
    // At 0.3 s the board is 0.2 s into its 0.4 s scale-up, where OutBack already gives about 1.09.
    EXPECT_GT(scale, 0.5f);
    anim.Close();
    // 0.3 − 0.25 leaves 0.05 s, so the next 0.1 s is enough to reach 0 and hide the page.
    Run(0.25f);
    EXPECT_TRUE(page.ActiveSelf());
    Run(0.1f);
    EXPECT_FALSE(page.ActiveSelf());
    EXPECT_EQ(anim.BoardScale().x, 0);
}

TEST_P(PageSequenceTest, ClosingBeforeItMovedHidesThePageAtOnce) {
    anim.Open();
    // The sequence still stands at 0, so OnRewind fires inside this call, without a step and
    // without any OnPlay.
    anim.Close();
    EXPECT_FALSE(page.ActiveSelf());
    EXPECT_THAT(anim.log, ElementsAre("rewind"));
}

// The sequence runs on unscaled time, so the same expectations hold with the game stopped, at
// normal speed and at triple speed.
INSTANTIATE_TEST_SUITE_P(TimeScales, PageSequenceTest, ::testing::Values(0.f, 1.f, 3.f));

}  // namespace
}  // namespace engine
