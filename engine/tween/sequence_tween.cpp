#include "engine/tween/sequence_tween.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace engine {

namespace {
// The timeline is shown through a float progress; times this close count as reached, so a
// part ending with the sequence does end.
constexpr double kTimeTolerance = 1e-5;
}  // namespace

SequenceTween::SequenceTween() : TweenRecord(0) {}

void SequenceTween::Insert(float time, std::shared_ptr<TweenRecord> tween) {
    assert(!IsStarted() && "build a sequence before it plays");
    assert(!tween->IsStarted() && !tween->IsOwned() &&
           "a tween joins one sequence, before it runs");
    assert(!std::isinf(tween->Duration()) && "a tween looping forever never ends its part");
    time = std::max(0.f, time);
    tween->SetOwned();
    SetPassDuration(std::max(PassDuration(), time + static_cast<float>(tween->Span())));
    lastStart_ = time;
    const auto after = std::upper_bound(parts_.begin(), parts_.end(), time,
                                        [](float t, const Part& p) { return t < p.start; });
    parts_.insert(after, Part{time, std::move(tween)});
}

void SequenceTween::AppendInterval(float seconds) {
    assert(!IsStarted() && "build a sequence before it plays");
    SetPassDuration(PassDuration() + std::max(0.f, seconds));
}

void SequenceTween::PrependInterval(float seconds) {
    assert(!IsStarted() && "build a sequence before it plays");
    seconds = std::max(0.f, seconds);
    for (auto& part : parts_)
        part.start += seconds;
    for (auto& callback : callbacks_)
        callback.time += seconds;
    lastStart_ += seconds;
    SetPassDuration(PassDuration() + seconds);
}

void SequenceTween::InsertCallback(float time, std::function<void()> fn) {
    assert(!IsStarted() && "build a sequence before it plays");
    time = std::max(0.f, time);
    SetPassDuration(std::max(PassDuration(), time));
    const auto after = std::upper_bound(callbacks_.begin(), callbacks_.end(), time,
                                        [](float t, const Callback& c) { return t < c.time; });
    callbacks_.insert(after, Callback{time, std::move(fn)});
}

// Moving forwards the parts are shown in time order and backwards in reverse, so when two
// parts drive the same value the one that comes later in the direction of travel wins.
void SequenceTween::Render(float from, float to, Mode mode) {
    const double duration = PassDuration();
    const double time = double{to} * duration;
    const bool forward = to >= from;
    const Epoch epoch = CurrentEpoch();
    if (forward) {
        for (auto& part : parts_) {
            if (!DrivePart(part, time, true, mode, epoch)) return;
        }
        if (mode == Mode::Notify) FireCallbacks(double{from} * duration, time, epoch);
    } else {
        for (auto it = parts_.rbegin(); it != parts_.rend(); ++it) {
            if (!DrivePart(*it, time, false, mode, epoch)) return;
        }
    }
}

bool SequenceTween::DrivePart(Part& part, double time, bool forward, Mode mode, Epoch since) {
    TweenRecord& tween = *part.tween;
    // A part not reached yet keeps its start values unread.
    const bool reached = time + kTimeTolerance >= part.start + tween.Delay();
    if (!tween.IsStarted() && (!forward || !reached)) return true;
    double local = time - part.start;
    if (local + kTimeTolerance >= tween.Span()) local = tween.Span();
    tween.Drive(local, forward, mode);
    return !Interrupted(since);
}

// Callbacks fire on forward play only, when the timeline reaches their time.
void SequenceTween::FireCallbacks(double from, double to, Epoch since) {
    for (auto& callback : callbacks_) {
        if (callback.time - kTimeTolerance <= from) continue;
        if (callback.time - kTimeTolerance > to) return;
        if (callback.fn) callback.fn();
        if (Interrupted(since)) return;
    }
}

void SequenceTween::OnKill() {
    for (auto& part : parts_)
        part.tween->Kill();
}

}  // namespace engine
