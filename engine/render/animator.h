#pragma once
// Animator: plays clips of sprite frames on its node, chosen by a small state machine.
//
// A controller (plain data, shared by every animator that uses it) declares states, each with a
// clip, integer and trigger parameters, and transitions between states on conditions:
//
//   auto pose = std::make_shared<AnimatorController>();
//   pose->AddInteger("walkState").AddTrigger("accept")
//       .AddState("idle", {FrameNames("tenant/idle", 2), 4})
//       .AddState("accept", {FrameNames("tenant/accept", 6), 12, false, "SetAnima"})
//       .AddTransition("idle", "accept", {Triggered("accept")})
//       .AddTransition("accept", "idle", {}, /*atClipEnd=*/true)
//       .AddTransition(AnimatorController::kAnyState, "walk", {IntEquals("walkState", 1)});
//
// Each frame (LateUpdate, so it sees what Update, routines and tweens set this frame) the
// animator advances the current clip by the scaled frame time (poses stop at time scale 0 and
// run three times as fast at 3), sends the clip's end message to the node once a non-looping
// clip has played to its end (Node::SendMessage), then takes the first transition whose
// conditions hold, and shows the clip's frame on the node's SpriteRenderer (or a sprite sink).
//
// Pitfalls:
// - Becoming active resets the animator: default state, parameters at their initial values,
//   triggers clear. Set parameters after showing the node, not before.
// - A trigger stays set until a transition that waits for it is taken, or ResetTrigger.
// - A transition from any state never re-enters the current state, unless it waits for a
//   trigger (the trigger is used up, so it cannot repeat by itself).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// --- Controller data ---

struct AnimationClip {
    AnimationClip() = default;
    AnimationClip(std::vector<std::string> clipFrames, float fps = 12, bool loops = true,
                  std::string message = {})
        : frames(std::move(clipFrames)),
          framesPerSecond(fps),
          loop(loops),
          endMessage(std::move(message)) {}

    std::vector<std::string> frames;  // sprite names, in order
    float framesPerSecond = 12;
    bool loop = true;
    std::string endMessage;  // sent to the node when a non-looping clip ends; empty: none

    float Length() const;  // seconds
};

// "prefix0", "prefix1", ... : the frame names of a clip drawn as numbered sprites.
std::vector<std::string> FrameNames(std::string_view prefix, int count);

struct AnimatorCondition {
    enum class Kind { kEquals, kNotEquals, kTrigger };
    Kind kind = Kind::kTrigger;
    std::string parameter;
    int value = 0;
};

AnimatorCondition IntEquals(std::string parameter, int value);
AnimatorCondition IntNotEquals(std::string parameter, int value);
AnimatorCondition Triggered(std::string trigger);

class AnimatorController {
public:
    static constexpr std::string_view kAnyState = "*";  // a transition's "from" for any state

    struct Parameter {
        std::string name;
        bool trigger = false;
        int initial = 0;
    };
    struct State {
        std::string name;
        AnimationClip clip;
    };
    struct Condition {
        AnimatorCondition::Kind kind;
        int parameter;  // index into Parameters()
        int value;
    };
    struct Transition {
        int from;  // state index, -1 for any state
        int to;
        std::vector<Condition> conditions;
        bool atClipEnd;
        bool waitsForTrigger;
    };

    // --- Declaring (names must be unique; states and parameters before their transitions) ---
    // Adds a state; the first one added is the default state.
    AnimatorController& AddState(std::string name, AnimationClip clip);
    AnimatorController& SetDefaultState(std::string_view name);
    AnimatorController& AddInteger(std::string name, int initial = 0);
    AnimatorController& AddTrigger(std::string name);
    // Transitions are tried in the order added; atClipEnd waits until the clip played through.
    AnimatorController& AddTransition(std::string_view from, std::string_view to,
                                      std::vector<AnimatorCondition> conditions,
                                      bool atClipEnd = false);

    // --- Reading ---
    const std::vector<State>& States() const { return states_; }
    const std::vector<Parameter>& Parameters() const { return parameters_; }
    const std::vector<Transition>& Transitions() const { return transitions_; }
    int DefaultState() const { return defaultState_; }
    int StateIndex(std::string_view name) const;      // -1 when missing
    int ParameterIndex(std::string_view name) const;  // -1 when missing

private:
    std::vector<State> states_;
    std::vector<Parameter> parameters_;
    std::vector<Transition> transitions_;
    int defaultState_ = 0;
};

// --- The component ---

class Animator : public Component {
public:
    using SpriteSink = std::function<void(const std::string& sprite)>;

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller)
        : controller_(std::move(controller)) {}

    // Replaces the controller and resets to its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller_.get(); }
    // Where frames go instead of the node's SpriteRenderer (an interface Image, say).
    void SetSpriteSink(SpriteSink sink) { sink_ = std::move(sink); }

    // --- Parameters (false when the controller has no such parameter of that kind) ---
    bool SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;  // 0 when missing
    bool SetTrigger(std::string_view name);
    bool ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    // --- Playback ---
    // The current state's name; empty without a controller.
    const std::string& CurrentState() const;
    float StateTime() const { return time_; }  // seconds since the state was entered
    int FrameIndex() const;
    // Advances by dt seconds as a frame does (LateUpdate calls it with the scaled delta).
    void Advance(float dt);

protected:
    void OnEnable() override { Reset(); }
    void LateUpdate() override;

private:
    void Reset();
    void Enter(int state);
    bool Holds(const AnimatorController::Transition& t) const;
    bool TakeTransition();
    void ShowFrame();
    const AnimationClip& Clip() const;
    int Param(std::string_view name, bool trigger) const;

    std::shared_ptr<const AnimatorController> controller_;
    SpriteSink sink_;
    std::vector<int> values_;  // per parameter: integer value, or 1 for a set trigger
    int state_ = -1;
    float time_ = 0;
    bool ended_ = false;                   // the end message of this state was sent
    bool pastEnd_ = false;                 // the state's clip has played through
    const AnimationClip* clip_ = nullptr;  // the state's, and its length
    float length_ = 0;
    float nextFrame_ = 0;  // time × frames per second at which the shown frame changes
    bool rested_ = false;  // no transition held, and nothing they test changed
    const std::string* shown_ = nullptr;  // frame last written, to skip rewriting it
};

}  // namespace engine
