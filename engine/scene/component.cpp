/*
 * Connects a component to the world its node belongs to, which holds the timers, routines and pass
 * lists used here; the component passes itself along to say whose entry is meant. GetWorld follows
 * node_ unchecked, so calls that reach it need an attached component.
 */
#include "engine/scene/component.h"

#include <cassert>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/world.h"

namespace engine {

Scene& Component::GetScene() const {
    return node_->GetScene();
}
World& Component::GetWorld() const {
    return node_->GetWorld();
}
Services& Component::GetServices() const {
    return GetWorld().GetServices();
}
Time& Component::GetTime() const {
    return GetWorld().GetTime();
}

bool Component::IsActiveAndEnabled() const {
    // node_ is read last, so a component not yet awoken answers false without needing a node.
    return enabled_ && awoken_ && !IsDestroyed() && node_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before the world is told, so IsActiveAndEnabled already sees the new value during that
    // call.
    enabled_ = enabled;
    TouchStructure();
    if (enabled) {
        GetWorld().EnableComponent(*this);
    } else {
        GetWorld().DisableComponent(*this);
    }
}

void Component::TouchStructure() {
    // Without a node there is no world to tell, so setters may run before attachment.
    if (node_) GetWorld().TouchStructure();
}

void Component::PausePass(UpdatePass pass) {
    pausedPasses_ |= Bit(pass);
    if (listedPasses_ & Bit(pass)) GetWorld().PassOf(pass).MarkStale();
}

void Component::ResumePass(UpdatePass pass) {
    // With 0b011 paused, resuming 0b010 leaves 0b001.
    pausedPasses_ &= static_cast<std::uint8_t>(~Bit(pass));
    // Before Start this only clears the bit, and a pass whose base hook ran stays out.
    if (BelongsTo(pass)) GetWorld().PassOf(pass).Join(*this);
}

void Component::Invoke(std::string name, float delay, std::function<void()> fn) {
    World& world = GetWorld();
    // The due time is absolute: at 10 with a delay of 0.5 it is 10.5. The 0 is the rate, for a
    // single run.
    world.Timers().Add(*this, std::move(name), world.GetTime().Now() + delay, 0, std::move(fn));
}

void Component::InvokeRepeating(std::string name, float firstDelay, float rate,
                                std::function<void()> fn) {
    assert(rate > 0 && "a repeating callback needs a positive rate");
    World& world = GetWorld();
    world.Timers().Add(*this, std::move(name), world.GetTime().Now() + firstDelay, rate,
                       std::move(fn));
}

void Component::CancelInvoke(std::string_view name) {
    GetWorld().Timers().Cancel(*this, name);
}
void Component::CancelInvoke() {
    GetWorld().Timers().CancelAll(*this);
}
bool Component::IsInvoking(std::string_view name) const {
    return GetWorld().Timers().IsPending(*this, name);
}

void Component::StartRoutine(std::string name, Routine routine) {
    World& world = GetWorld();
    world.Routines().Start(*this, std::move(name), std::move(routine), world.GetTime());
}

void Component::StopRoutine(std::string_view name) {
    GetWorld().Routines().Stop(*this, name);
}
void Component::StopAllRoutines() {
    GetWorld().Routines().StopAll(*this);
}
bool Component::IsRoutineRunning(std::string_view name) const {
    return GetWorld().Routines().IsRunning(*this, name);
}

}  // namespace engine
