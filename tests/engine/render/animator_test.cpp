/*
 * Runs Animators by stepping a World and checks the state, the sprite shown and the messages sent.
 * The fixture puts a renderer, an Inbox and an Animator on one node, then activates the scene,
 * which shows the first frame before any step. Tests set parameters and call Frames, since a
 * transition is only taken during a step. The step that enters a state leaves its time at zero, so
 * the frame counts below include one step for entering.
 */
#include "engine/render/animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/world.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Counts the messages its node receives (a pose's "SetAnima").
struct Inbox : Component {
    std::vector<std::string> messages;
    bool OnMessage(std::string_view method) override {
        messages.emplace_back(method);
        return true;
    }
};

// A waiter-like controller: idle loops; "wait" 1 holds a waiting loop; trigger "trade" plays a
// one-shot that reports "SetAnima" and returns to idle at its end.
std::shared_ptr<AnimatorController> Waiter() {
    // The idle and wait clips have 2 frames at 4 fps and trade has 4 at 8 fps, so each lasts 0.5
    // s. The two integer conditions are exact opposites, so a value of "wait" cannot send the
    // controller back and forth. The any-state transition also applies while trade itself is
    // playing.
    auto c = std::make_shared<AnimatorController>();
    c->AddInteger("wait")
        .AddTrigger("trade")
        .AddState("idle", {FrameNames("w/idle", 2), 4})
        .AddState("wait", {FrameNames("w/wait", 2), 4})
        .AddState("trade", {FrameNames("w/trade", 4), 8, false, "SetAnima"})
        .AddTransition("idle", "wait", {IntEquals("wait", 1)})
        .AddTransition("wait", "idle", {IntNotEquals("wait", 1)})
        .AddTransition(AnimatorController::kAnyState, "trade", {Triggered("trade")})
        .AddTransition("trade", "idle", {}, /*atClipEnd=*/true);
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() : scene(world.CreateScene("Main")) {
        node = &scene.Root().AddChild("Waiter");
        sprite = &node->AddComponent<SpriteRenderer>();
        inbox = &node->AddComponent<Inbox>();
        animator = &node->AddComponent<Animator>(Waiter());
        // Activation comes last, so the animator starts with the renderer and inbox already on its
        // node.
        world.ActivateScene(scene);
    }
    void Frames(int count, float seconds = 0.1f) {
        for (int i = 0; i < count; ++i)
            world.Step(seconds);
    }

    // world must be declared before scene, because the constructor binds scene to a reference that
    // world hands out. The pointers below are borrowed and not deleted here.
    World world;
    Scene& scene;
    Node* node = nullptr;
    SpriteRenderer* sprite = nullptr;
    Inbox* inbox = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateShowingItsFirstFrame) {
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_EQ(sprite->Sprite(), "w/idle0");
    Frames(3);  // 0.3 s at 4 fps: frame 1
    EXPECT_EQ(sprite->Sprite(), "w/idle1");
    Frames(2);  // 0.5 s: looped back to frame 0
    EXPECT_EQ(sprite->Sprite(), "w/idle0");
}

TEST_F(AnimatorTest, IntegerConditionsMoveBetweenStates) {
    EXPECT_TRUE(animator->SetInteger("wait", 1));
    Frames(1);
    EXPECT_EQ(animator->CurrentState(), "wait");
    EXPECT_EQ(sprite->Sprite(), "w/wait0");
    Frames(3);
    EXPECT_EQ(animator->CurrentState(), "wait") << "an equality that still holds stays put";
    // The value 2 shows that any number other than 1 ends the wait, not just the initial 0.
    animator->SetInteger("wait", 2);
    Frames(1);
    EXPECT_EQ(animator->CurrentState(), "idle") << "wait != 1";
    EXPECT_EQ(animator->GetInteger("wait"), 2);
}

TEST_F(AnimatorTest, ATriggerIsUsedUpByTheTransitionItStarts) {
    EXPECT_TRUE(animator->SetTrigger("trade"));
    Frames(1);
    EXPECT_EQ(animator->CurrentState(), "trade");
    EXPECT_FALSE(animator->IsTriggerSet("trade"));
    EXPECT_EQ(sprite->Sprite(), "w/trade0");

    animator->SetTrigger("trade");
    animator->ResetTrigger("trade");
    Frames(1);
    // Had the trigger survived, the any-state transition would have entered trade again and the
    // time would be 0.
    EXPECT_EQ(animator->StateTime(), 0.1f) << "a reset trigger does not restart the state";
}

TEST_F(AnimatorTest, ANonLoopingClipSendsItsMessageOnceAtItsEnd) {
    animator->SetTrigger("trade");
    Frames(1);  // enters trade: 4 frames at 8 fps, 0.5 s
    // Four steps after entering, the clip is at 0.4 s, which is frame 3 at 8 fps and still short
    // of its 0.5 s end.
    Frames(4);
    EXPECT_THAT(inbox->messages, IsEmpty());
    EXPECT_EQ(sprite->Sprite(), "w/trade3");
    Frames(1);
    EXPECT_THAT(inbox->messages, ElementsAre("SetAnima"));
    EXPECT_EQ(animator->CurrentState(), "idle") << "the end transition follows the same frame";
    // Another second of looping idle must not repeat the message.
    Frames(10);
    EXPECT_THAT(inbox->messages, ElementsAre("SetAnima"));
}

TEST_F(AnimatorTest, AnAnyStateTriggerRestartsTheStateItIsIn) {
    animator->SetTrigger("trade");
    // One step enters trade and two more bring its time to 0.2 s, so the zero below can only come
    // from a restart.
    Frames(3);
    animator->SetTrigger("trade");
    Frames(1);
    EXPECT_EQ(animator->CurrentState(), "trade");
    EXPECT_EQ(animator->StateTime(), 0) << "re-entered on the frame the trigger was seen";
}

class AnimatorTimeScaleTest : public AnimatorTest, public ::testing::WithParamInterface<float> {};

TEST_P(AnimatorTimeScaleTest, ClipsFollowScaledTime) {
    world.GetTime().SetTimeScale(GetParam());
    // At scale 3 the state time is 0.9 s, longer than the 0.5 s idle clip, so StateTime keeps
    // counting across loops instead of wrapping. At scale 0 it stays at 0.
    Frames(5, 0.06f);  // 0.3 s of real time
    EXPECT_NEAR(animator->StateTime(), 0.3f * GetParam(), 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Scales, AnimatorTimeScaleTest, ::testing::Values(0.f, 1.f, 3.f));

TEST_F(AnimatorTest, BecomingActiveResetsStateAndParameters) {
    animator->SetInteger("wait", 1);
    animator->SetTrigger("trade");
    Frames(2);
    node->SetActive(false);
    // No step follows, so the reset and the first sprite have to come from the activation itself.
    node->SetActive(true);
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_EQ(animator->GetInteger("wait"), 0);
    EXPECT_FALSE(animator->IsTriggerSet("trade"));
    EXPECT_EQ(sprite->Sprite(), "w/idle0");
}

TEST_F(AnimatorTest, UnknownParametersAreRefused) {
    EXPECT_FALSE(animator->SetInteger("eventStand", 1));
    EXPECT_FALSE(animator->SetTrigger("wait")) << "an integer is not a trigger";
    EXPECT_FALSE(animator->SetInteger("trade", 1)) << "a trigger is not an integer";
    // Reading an unknown name gives 0, and the refused SetInteger above has not created it.
    EXPECT_EQ(animator->GetInteger("eventStand"), 0);
}

TEST_F(AnimatorTest, AMessageThatHidesTheNodeStopsTheFrame) {
    // Hides its own node on any message, so the node goes inactive while the animator is still
    // inside its step.
    struct Hider : Component {
        bool OnMessage(std::string_view) override {
            GetNode().SetActive(false);
            return true;
        }
    };
    node->AddComponent<Hider>();
    animator->SetTrigger("trade");
    // The first step enters trade and the next five reach its end at 0.5 s, where the message
    // hides the node. The last two run with the node inactive.
    Frames(8);
    EXPECT_FALSE(node->ActiveSelf());
    node->SetActive(true);
    EXPECT_EQ(animator->CurrentState(), "idle");
}

TEST(AnimatorSink, FramesGoToTheSinkInsteadOfTheRenderer) {
    World world;
    Scene& scene = world.CreateScene("Main");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("walk", {FrameNames("angel/fly", 3), 10});
    std::vector<std::string> shown;
    auto& animator = scene.Root().AddChild("Angel").AddComponent<Animator>(controller);
    // The sink is set before activation, so frame 0 is recorded as the animator starts. Each 0.1 s
    // step at 10 fps then moves on one frame, the third wrapping back to 0, so three steps give
    // four names.
    animator.SetSpriteSink([&](const std::string& s) { shown.push_back(s); });
    world.ActivateScene(scene);
    for (int i = 0; i < 3; ++i)
        world.Step(0.1);
    EXPECT_THAT(shown, ElementsAre("angel/fly0", "angel/fly1", "angel/fly2", "angel/fly0"))
        << "each frame is written once, when it changes";
}

}  // namespace
}  // namespace engine
