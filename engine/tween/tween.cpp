/*
 * Carries out handle calls by locking the weak reference with Live() and forwarding to the record.
 * The manager or a sequence owns the record, so keeping a handle does not keep its tween alive.
 * The shared pointer held during a call does, which matters because controls such as Complete and
 * Rewind can run callbacks that kill the tween.
 */
#include "engine/tween/tween.h"

#include <cassert>

#include "engine/tween/path_tween.h"
#include "engine/tween/sequence.h"

namespace engine {

// The lock alone is not enough: a killed record stays in the manager's list until a pass removes
// it, so the killed flag is checked as well.
template <class Self>
std::shared_ptr<TweenRecord> TweenControls<Self>::Live() const {
    auto record = record_.lock();
    if (record && record->IsKilled()) return nullptr;
    return record;
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    if (auto r = Live()) r->SetDelay(seconds);
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int count, LoopType type) {
    if (auto r = Live()) r->SetLoops(count, type);
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetUpdate(bool unscaled) {
    if (auto r = Live()) r->SetUnscaled(unscaled);
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetAutoKill(bool autoKill) {
    if (auto r = Live()) r->SetAutoKill(autoKill);
    return Me();
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> fn) {
    // The callback block is created on first use. A handler may install its successor while it
    // runs, because Fire puts the old one back only if the slot is still empty.
    if (auto r = Live()) r->On().complete = std::move(fn);
    return Me();
}

template <class Self>
Self& TweenControls<Self>::OnStepComplete(std::function<void()> fn) {
    if (auto r = Live()) r->On().stepComplete = std::move(fn);
    return Me();
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> fn) {
    if (auto r = Live()) r->On().update = std::move(fn);
    return Me();
}

template <class Self>
Self& TweenControls<Self>::OnPlay(std::function<void()> fn) {
    if (auto r = Live()) r->On().play = std::move(fn);
    return Me();
}

template <class Self>
Self& TweenControls<Self>::OnRewind(std::function<void()> fn) {
    if (auto r = Live()) r->On().rewind = std::move(fn);
    return Me();
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) {
    auto r = Live();
    if (!r) return;
    if (complete) r->Complete();
    // Still needed after Complete, which leaves a tween with auto-kill off alive and may run an
    // OnComplete that restarts it. If the tween was already killed, this returns at once.
    r->Kill();
}

template <class Self>
Self& TweenControls<Self>::Complete() {
    if (auto r = Live()) r->Complete();
    return Me();
}

template <class Self>
Self& TweenControls<Self>::Pause() {
    if (auto r = Live()) r->Pause();
    return Me();
}

template <class Self>
Self& TweenControls<Self>::Play() {
    if (auto r = Live()) r->Play();
    return Me();
}

template <class Self>
Self& TweenControls<Self>::PlayForward() {
    if (auto r = Live()) r->PlayForward();
    return Me();
}

template <class Self>
Self& TweenControls<Self>::PlayBackwards() {
    if (auto r = Live()) r->PlayBackwards();
    return Me();
}

template <class Self>
Self& TweenControls<Self>::Restart() {
    if (auto r = Live()) r->Restart();
    return Me();
}

template <class Self>
Self& TweenControls<Self>::Rewind() {
    if (auto r = Live()) r->Rewind();
    return Me();
}

template <class Self>
Self& TweenControls<Self>::Goto(float time) {
    // The time is clamped to the whole duration, so Goto(5) on a 2 s tween shows 2. Completion is
    // not handled here: a tween playing forward finishes at its next tick.
    if (auto r = Live()) r->Goto(time);
    return Me();
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
    return Live() != nullptr;
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    auto r = Live();
    return r && r->IsPlaying();
}

template <class Self>
float TweenControls<Self>::Elapsed() const {
    auto r = Live();
    // A dead handle reads 0, just like a tween at its start; IsActive() tells them apart.
    return r ? static_cast<float>(r->Elapsed()) : 0.f;
}

template <class Self>
float TweenControls<Self>::Duration() const {
    auto r = Live();
    return r ? static_cast<float>(r->Duration()) : 0.f;
}

// These must follow the member definitions above, since only members already defined get compiled.
// Another handle type would need its own line here to link.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

Tween& Tween::SetEase(Ease ease) {
    if (auto r = Live()) r->SetEase(ease);
    return *this;
}

Tween& Tween::OnWaypoint(std::function<void(int)> fn) {
    auto r = Live();
    if (!r) return *this;
    auto* path = dynamic_cast<PathTween*>(r.get());
    assert(path && "only path tweens report waypoints");
    // The assert disappears in builds with NDEBUG, so this test keeps the call harmless on other
    // kinds of tween.
    if (path) path->onWaypoint = std::move(fn);
    return *this;
}

}  // namespace engine
