/*
 * Plays sprite animations as a state machine. The controller holds the shared description, with
 * names resolved to indices as it is built, so states and parameters must be declared before the
 * transitions that use them. The animator holds the running part: current state, time in it and
 * parameter values. Each LateUpdate advances the time, reports a finished clip, takes at most one
 * transition and shows a new frame if one is due. Two shortcuts spare work: rested_ skips
 * transitions that cannot have changed, and nextFrame_ skips frames already shown.
 */
#include "engine/render/animator.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/time/time.h"

namespace engine {

namespace {

// CurrentState returns a reference, so the empty name needs an object that outlives the call.
const std::string kNoState;

template <class T>
int IndexOf(const std::vector<T>& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

// --- Controller data ---

float AnimationClip::Length() const {
    // Without a positive rate the length is 0, so the clip counts as over at the first Advance.
    if (framesPerSecond <= 0) return 0;
    return static_cast<float>(frames.size()) / framesPerSecond;
}

std::vector<std::string> FrameNames(std::string_view prefix, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(std::string(prefix) + std::to_string(i));
    return names;
}

AnimatorCondition IntEquals(std::string parameter, int value) {
    return {AnimatorCondition::Kind::kEquals, std::move(parameter), value};
}

AnimatorCondition IntNotEquals(std::string parameter, int value) {
    return {AnimatorCondition::Kind::kNotEquals, std::move(parameter), value};
}

AnimatorCondition Triggered(std::string trigger) {
    return {AnimatorCondition::Kind::kTrigger, std::move(trigger), 0};
}

AnimatorController& AnimatorController::AddState(std::string name, AnimationClip clip) {
    assert(StateIndex(name) < 0 && "state names must be unique");
    states_.push_back({std::move(name), std::move(clip)});
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string_view name) {
    defaultState_ = StateIndex(name);
    assert(defaultState_ >= 0 && "the default state must be declared first");
    return *this;
}

AnimatorController& AnimatorController::AddInteger(std::string name, int initial) {
    assert(ParameterIndex(name) < 0 && "parameter names must be unique");
    parameters_.push_back({std::move(name), false, initial});
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    assert(ParameterIndex(name) < 0 && "parameter names must be unique");
    parameters_.push_back({std::move(name), true, 0});
    return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string_view from, std::string_view to,
                                                      std::vector<AnimatorCondition> conditions,
                                                      bool atClipEnd) {
    // -1 stands for any state here, and also for a name not found; the assert below tells the two
    // apart.
    Transition t{from == kAnyState ? -1 : StateIndex(from), StateIndex(to), {}, atClipEnd, false};
    assert((from == kAnyState || t.from >= 0) && t.to >= 0 && "declare states first");
    for (const AnimatorCondition& c : conditions) {
        const int parameter = ParameterIndex(c.parameter);
        assert(parameter >= 0 && "declare parameters first");
        assert(parameters_[parameter].trigger == (c.kind == AnimatorCondition::Kind::kTrigger) &&
               "triggers are tested with Triggered, integers with IntEquals/IntNotEquals");
        t.conditions.push_back({c.kind, parameter, c.value});
        t.waitsForTrigger = t.waitsForTrigger || c.kind == AnimatorCondition::Kind::kTrigger;
    }
    transitions_.push_back(std::move(t));
    return *this;
}

int AnimatorController::StateIndex(std::string_view name) const {
    return IndexOf(states_, name);
}

int AnimatorController::ParameterIndex(std::string_view name) const {
    return IndexOf(parameters_, name);
}

// --- The component ---

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    Reset();
}

void Animator::Reset() {
    // Forgetting the shown frame makes Enter send it again, even if it is the same one as before.
    shown_ = nullptr;
    rested_ = false;
    values_.clear();
    state_ = -1;
    if (!controller_ || controller_->States().empty()) return;
    // values_ runs parallel to Parameters(), so one index serves both. It stays empty when the
    // controller has no states, which is why the accessors test for that.
    for (const auto& p : controller_->Parameters())
        values_.push_back(p.trigger ? 0 : p.initial);
    Enter(controller_->DefaultState());
}

int Animator::Param(std::string_view name, bool trigger) const {
    if (!controller_) return -1;
    const int i = controller_->ParameterIndex(name);
    // A trigger asked for as an integer, or the reverse, counts as unknown.
    if (i < 0 || controller_->Parameters()[i].trigger != trigger) return -1;
    return i;
}

bool Animator::SetInteger(std::string_view name, int value) {
    const int i = Param(name, false);
    if (i < 0 || values_.empty()) return false;
    // Only a real change wakes the transitions, so setting the same value every frame costs no new
    // search.
    if (values_[i] != value) rested_ = false;
    values_[i] = value;
    return true;
}

int Animator::GetInteger(std::string_view name) const {
    const int i = Param(name, false);
    return i < 0 || values_.empty() ? 0 : values_[i];
}

bool Animator::SetTrigger(std::string_view name) {
    const int i = Param(name, true);
    if (i < 0 || values_.empty()) return false;
    // Stays set until a transition that tests it is taken, ResetTrigger clears it or Reset starts
    // over.
    values_[i] = 1;
    rested_ = false;
    return true;
}

bool Animator::ResetTrigger(std::string_view name) {
    const int i = Param(name, true);
    if (i < 0 || values_.empty()) return false;
    values_[i] = 0;
    rested_ = false;
    return true;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const int i = Param(name, true);
    return i >= 0 && !values_.empty() && values_[i] != 0;
}

const std::string& Animator::CurrentState() const {
    return state_ < 0 ? kNoState : controller_->States()[state_].name;
}

// Needs state_ >= 0; callers check that first.
const AnimationClip& Animator::Clip() const {
    return controller_->States()[state_].clip;
}

int Animator::FrameIndex() const {
    if (state_ < 0 || Clip().frames.empty()) return 0;
    const AnimationClip& clip = Clip();
    const int count = static_cast<int>(clip.frames.size());
    const int frame = static_cast<int>(std::floor(time_ * std::max(0.f, clip.framesPerSecond)));
    // With 4 frames at 10 per second, 0.55 s gives frame 5: a looping clip wraps to 1, any other
    // holds on 3.
    return clip.loop ? frame % count : std::min(frame, count - 1);
}

void Animator::LateUpdate() {
    Advance(GetTime().DeltaTime());
}

void Animator::Advance(float dt) {
    if (state_ < 0) return;
    // Negative steps are ignored, so time within a state never runs backwards.
    time_ += std::max(0.f, dt);
    if (!pastEnd_ && time_ >= length_) {
        pastEnd_ = true;
        rested_ = false;  // transitions waiting for the clip's end may hold now
    }
    if (!ended_ && !clip_->loop && time_ >= length_) {
        // Set before the message goes out, so the end is reported once per entry into the state.
        ended_ = true;
        if (!Clip().endMessage.empty()) {
            // The message may hide the node (which resets us) or destroy it.
            const Ref<Animator> self(this);
            // Copied because the text belongs to the controller, which a handler could replace
            // during the call.
            const std::string message = Clip().endMessage;
            GetNode().SendMessage(message);
            // self is tested first: if the component was destroyed, its other members may not be
            // touched.
            if (!self || !IsActiveAndEnabled() || state_ < 0) return;
        }
    }
    // Nothing a transition tests changed since none held: no need to try them again.
    if (!rested_) rested_ = !TakeTransition();
    // The shown frame changes only when time × frames per second passes a whole number.
    if (time_ * std::max(0.f, clip_->framesPerSecond) >= nextFrame_) ShowFrame();
}

bool Animator::Holds(const AnimatorController::Transition& t) const {
    // Without this, an any-state transition whose conditions keep holding would re-enter its own
    // target and restart the clip over and over. A trigger is used up when taken, so it may
    // restart the state.
    if (t.from == -1 && t.to == state_ && !t.waitsForTrigger) return false;
    // time_ is not wrapped for looping clips, so this stays satisfied from the end of the first
    // pass on.
    if (t.atClipEnd && time_ < length_) return false;
    for (const auto& c : t.conditions) {
        const int v = values_[c.parameter];
        switch (c.kind) {
            case AnimatorCondition::Kind::kEquals:
                if (v != c.value) return false;
                break;
            case AnimatorCondition::Kind::kNotEquals:
                if (v == c.value) return false;
                break;
            case AnimatorCondition::Kind::kTrigger:
                if (v == 0) return false;
                break;
        }
    }
    return true;
}

bool Animator::TakeTransition() {
    for (const auto& t : controller_->Transitions()) {
        // Transitions are tried in the order they were added, and the first that holds wins.
        if ((t.from != state_ && t.from != -1) || !Holds(t)) continue;
        for (const auto& c : t.conditions) {
            // Only the taken transition uses up its triggers; those tested by others stay set.
            if (c.kind == AnimatorCondition::Kind::kTrigger) values_[c.parameter] = 0;
        }
        Enter(t.to);
        return true;
    }
    return false;
}

void Animator::Enter(int state) {
    state_ = state;
    // Points into the controller, which controller_ keeps alive. Once Reset leaves state_ at -1,
    // clip_ may be stale and must not be read.
    clip_ = &controller_->States()[state].clip;
    length_ = clip_->Length();
    time_ = 0;
    ended_ = false;
    pastEnd_ = false;
    rested_ = false;
    ShowFrame();
}

void Animator::ShowFrame() {
    if (state_ < 0 || Clip().frames.empty()) return;
    const float unwrapped = std::floor(time_ * std::max(0.f, clip_->framesPerSecond));
    // Counts frames without wrapping, to match the unwrapped time Advance compares it with.
    nextFrame_ = unwrapped + 1;
    const std::string& frame = Clip().frames[FrameIndex()];
    // Compares addresses, not names: a one-frame loop is sent once, while two entries with the
    // same name are each sent.
    if (&frame == shown_) return;
    shown_ = &frame;
    // A sink replaces the sprite renderer; with neither, the frame is tracked but shown nowhere.
    if (sink_) {
        sink_(frame);
    } else if (auto* renderer = GetNode().GetComponent<SpriteRenderer>()) {
        renderer->SetSprite(frame);
    }
}

}  // namespace engine
