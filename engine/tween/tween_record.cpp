#include "engine/tween/tween_record.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {
// Delays are sums of float frame lengths; a hair of tolerance keeps 3 × 0.1 s on a 0.3 s delay.
constexpr float kDelayTolerance = 1e-6f;
}  // namespace

TweenRecord::TweenRecord(float passDuration) : passDuration_(std::max(0.f, passDuration)) {}

void TweenRecord::SetTarget(Object& target) {
    target_.Reset(&target);
    hasTarget_ = true;
}

void TweenRecord::SetLoops(int count, LoopType type) {
    assert((count == -1 || count >= 1) && "loop count is -1 (forever) or at least 1");
    loops_ = count;
    loopType_ = type;
}

void TweenRecord::SetDelay(float seconds) {
    delay_ = std::max(0.f, seconds);
    if (!started_) delayLeft_ = delay_;
}

TweenRecord::Callbacks& TweenRecord::On() {
    if (!on_) on_ = std::make_unique<Callbacks>();
    return *on_;
}

// The callback is moved out while it runs, so it may replace itself; a nested firing of the same
// callback (a rewind handler calling PlayBackwards at the start) is skipped, not recursed into.
void TweenRecord::Fire(std::function<void()> Callbacks::*which) {
    if (!on_ || !(on_.get()->*which)) return;
    std::function<void()> fn = std::move(on_.get()->*which);
    on_.get()->*which = nullptr;
    fn();
    if (!(on_.get()->*which)) on_.get()->*which = std::move(fn);
}

bool TweenRecord::Targets(const Object& target) const {
    return hasTarget_ && target_.Get() == &target;
}

double TweenRecord::Duration() const {
    // An empty pass has nothing to repeat: a 0 s tween ends at once whatever its loops.
    if (passDuration_ <= 0) return 0;
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return double{passDuration_} * loops_;
}

bool TweenRecord::Interrupted(Epoch since) {
    if (!killed_ && TargetGone()) killed_ = true;
    return killed_ || epoch_ != since;
}

// --- Driving ---

void TweenRecord::Tick(float deltaSeconds) {
    if (killed_ || owned_ || !playing_) return;
    if (TargetGone()) {
        killed_ = true;
        return;
    }
    if (delayLeft_ > 0) {
        delayLeft_ -= deltaSeconds;
        if (delayLeft_ > kDelayTolerance) return;
        deltaSeconds = std::max(0.f, -delayLeft_);
        delayLeft_ = 0;
    }
    const Epoch epoch = epoch_;
    if (playPending_) {
        playPending_ = false;
        Fire(&Callbacks::play);
        if (Interrupted(epoch)) return;
    }
    if (!EnsureStarted(Mode::Notify)) return;
    const double target = backward_ ? position_ - deltaSeconds : position_ + deltaSeconds;
    Conclude(Advance(target, !backward_, Mode::Notify), epoch, Mode::Notify);
}

void TweenRecord::Drive(double localTime, bool forward, Mode mode) {
    if (killed_) return;
    if (TargetGone()) {
        killed_ = true;
        return;
    }
    const Epoch epoch = epoch_;
    if (!EnsureStarted(mode)) return;
    Conclude(Advance(localTime - delay_, forward, mode), epoch, mode);
}

bool TweenRecord::EnsureStarted(Mode mode) {
    if (started_) return true;
    if (Interrupted(epoch_)) return false;  // never read a destroyed target
    started_ = true;
    delayLeft_ = 0;
    const Epoch epoch = epoch_;
    Capture();
    ShowPass(false, mode);
    return !Interrupted(epoch);
}

TweenRecord::Outcome TweenRecord::Advance(double target, bool forward, Mode mode) {
    target = std::clamp(target, 0.0, Duration());
    if (target != position_) forward = target > position_;
    return forward ? AdvanceForward(target, mode) : AdvanceBackward(target, mode);
}

TweenRecord::Outcome TweenRecord::AdvanceForward(double target, Mode mode) {
    const double end = Duration();
    const Epoch epoch = epoch_;
    if (position_ >= target) {
        if (position_ < end || complete_) return Outcome::Stay;
        ShowPass(true, mode);  // an empty tween, or one sent to its end by Goto
        if (mode == Mode::Notify && !Interrupted(epoch)) Fire(&Callbacks::stepComplete);
        return Interrupted(epoch) ? Outcome::Interrupted : Outcome::ReachedEnd;
    }
    complete_ = rewound_ = false;
    while (position_ < target) {
        const double passEnd = double{passDuration_} * static_cast<double>(pass_ + 1);
        position_ = std::min(target, passEnd);
        ShowPass(true, mode);
        if (Interrupted(epoch)) return Outcome::Interrupted;
        if (position_ < passEnd) break;
        if (mode == Mode::Notify) {
            Fire(&Callbacks::stepComplete);
            if (Interrupted(epoch)) return Outcome::Interrupted;
        }
        if (passEnd >= end) break;
        ++pass_;
        if (loopType_ == LoopType::Restart) {
            // Jump back quietly so a sequence rewinds its parts and a path re-reports point 0.
            ShowProgress(0, Mode::Silent);
            cursor_ = kBeforeStart;
        }
    }
    return position_ >= end ? Outcome::ReachedEnd : Outcome::Moved;
}

TweenRecord::Outcome TweenRecord::AdvanceBackward(double target, Mode mode) {
    if (position_ <= target) {
        if (position_ > 0 || rewound_) return Outcome::Stay;
        ShowPass(false, mode);
        return Outcome::ReachedStart;
    }
    complete_ = rewound_ = false;
    const Epoch epoch = epoch_;
    while (position_ > target) {
        const double passStart = double{passDuration_} * static_cast<double>(pass_);
        position_ = std::max(target, passStart);
        ShowPass(false, mode);
        if (Interrupted(epoch)) return Outcome::Interrupted;
        if (position_ > passStart || pass_ == 0) break;
        --pass_;
        if (loopType_ == LoopType::Restart) {
            ShowProgress(1, Mode::Silent);
            cursor_ = kAfterEnd;
        }
    }
    return position_ <= 0 ? Outcome::ReachedStart : Outcome::Moved;
}

void TweenRecord::ShowPass(bool emptyAtEnd, Mode mode) {
    float progress = emptyAtEnd ? 1.f : 0.f;
    if (passDuration_ > 0) {
        const double local = position_ - double{passDuration_} * static_cast<double>(pass_);
        progress = std::clamp(static_cast<float>(local / passDuration_), 0.f, 1.f);
    }
    if (loopType_ == LoopType::Yoyo && pass_ % 2 == 1) progress = 1 - progress;
    ShowProgress(progress, mode);
}

void TweenRecord::ShowProgress(float progress, Mode mode) {
    if (TargetGone()) {
        killed_ = true;  // never touch a destroyed target
        return;
    }
    const float from = cursor_;
    cursor_ = progress;
    Render(from, progress, mode);
}

void TweenRecord::Conclude(Outcome outcome, Epoch since, Mode mode) {
    if (outcome == Outcome::Stay || outcome == Outcome::Interrupted) return;
    if (mode == Mode::Notify) {
        Fire(&Callbacks::update);
        if (Interrupted(since)) return;
    }
    if (outcome == Outcome::ReachedEnd) {
        Finish(mode);
    } else if (outcome == Outcome::ReachedStart) {
        Rewound(mode);
    }
}

void TweenRecord::Finish(Mode mode) {
    complete_ = true;
    playing_ = false;
    const Epoch epoch = epoch_;
    if (mode == Mode::Notify) {
        Fire(&Callbacks::complete);
        if (Interrupted(epoch)) return;  // e.g. restarted from its own OnComplete
    }
    if (autoKill_ && !owned_) Kill();
}

void TweenRecord::Rewound(Mode mode) {
    rewound_ = true;
    playing_ = false;
    cursor_ = kBeforeStart;  // resting at the start: playing on reports the start again
    if (mode == Mode::Notify) Fire(&Callbacks::rewind);
}

// --- Control ---

void TweenRecord::Kill() {
    if (killed_) return;
    killed_ = true;
    ++epoch_;
    OnKill();
}

void TweenRecord::Complete() {
    if (killed_ || complete_) return;
    assert(!owned_ && "a tween in a sequence is driven by its sequence");
    const Epoch epoch = ++epoch_;
    playPending_ = false;
    if (!EnsureStarted(Mode::Silent)) return;
    const double end = std::isinf(Duration()) ? ForeverEnd() : Duration();
    if (Advance(end, true, Mode::Silent) == Outcome::Interrupted || Interrupted(epoch)) return;
    Finish(Mode::Notify);
}

// A forever tween completes at the end value of the pass it is in, or of the next pass when
// a yoyo is on its way back.
double TweenRecord::ForeverEnd() const {
    std::int64_t passes = pass_ + 1;
    if (loopType_ == LoopType::Yoyo && pass_ % 2 == 1) ++passes;
    return double{passDuration_} * static_cast<double>(passes);
}

void TweenRecord::Pause() {
    if (killed_ || !playing_) return;
    assert(!owned_ && "a tween in a sequence is driven by its sequence");
    playing_ = false;
    ++epoch_;
}

void TweenRecord::Play() {
    StartPlaying(backward_);
}

void TweenRecord::StartPlaying(bool backward) {
    if (killed_) return;
    assert(!owned_ && "a tween in a sequence is driven by its sequence");
    if (playing_ && backward_ == backward) return;
    if (playing_) ++epoch_;  // turning round mid-play
    backward_ = backward;
    const bool atEnd = backward ? position_ <= 0 && rewound_ : complete_;
    if (atEnd) {
        playing_ = false;
        // Backwards play from the start has arrived already; whoever waits for the rewind hears.
        if (backward) Fire(&Callbacks::rewind);
        return;
    }
    playing_ = true;
    playPending_ = true;
}

// Shows the start quietly and resets the clock; false when that destroyed the target.
bool TweenRecord::BackToStart() {
    const Epoch epoch = ++epoch_;
    if (started_ &&
        (Advance(0, false, Mode::Silent) == Outcome::Interrupted || Interrupted(epoch))) {
        return false;
    }
    position_ = 0;
    pass_ = 0;
    cursor_ = kBeforeStart;  // the next run reports its start again
    complete_ = false;
    rewound_ = true;
    backward_ = false;
    delayLeft_ = delay_;
    return true;
}

void TweenRecord::Restart() {
    if (killed_) return;
    assert(!owned_ && "a tween in a sequence is driven by its sequence");
    if (!BackToStart()) return;
    playing_ = true;
    playPending_ = true;
}

void TweenRecord::Rewind() {
    if (killed_) return;
    assert(!owned_ && "a tween in a sequence is driven by its sequence");
    if (!BackToStart()) return;
    playing_ = false;
    Fire(&Callbacks::rewind);
}

void TweenRecord::Goto(double time) {
    if (killed_) return;
    assert(!owned_ && "a tween in a sequence is driven by its sequence");
    ++epoch_;
    if (!EnsureStarted(Mode::Silent)) return;
    Advance(time, time >= position_, Mode::Silent);
}

}  // namespace engine
