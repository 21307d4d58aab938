#pragma once
// TweenRecord: the state and clock shared by every tween and sequence. Game code holds Tween
// and Sequence handles instead; this header is for the tween kinds and the manager.
//
// The timeline runs from 0 to Duration(): `loops` passes of one pass's length each (forever:
// no end). Within a pass, progress runs 0..1 (a Yoyo loop's odd passes run it 1..0). Subclasses
// read their start values in Capture() and show a progress in Render().

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType {
    Restart,  // each pass starts again from the start value
    Yoyo,     // passes alternate forwards and backwards
};

class TweenRecord {
public:
    // Notify moves fire callbacks on the way; Silent ones only show the result.
    enum class Mode { Notify, Silent };

    explicit TweenRecord(float passDuration);
    virtual ~TweenRecord() = default;
    TweenRecord(const TweenRecord&) = delete;
    TweenRecord& operator=(const TweenRecord&) = delete;

    // --- Settings ---
    void SetTarget(Object& target);  // its destruction ends the tween quietly
    void SetEase(Ease ease) { ease_ = ease; }
    void SetLoops(int count, LoopType type);  // count -1: forever
    void SetDelay(float seconds);
    void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
    void SetOwned() { owned_ = true; }  // now driven by a sequence, never by the manager

    // --- Callbacks (see tween.h for when each fires) ---
    struct Callbacks {
        std::function<void()> complete;
        std::function<void()> stepComplete;
        std::function<void()> update;
        std::function<void()> play;
        std::function<void()> rewind;
    };
    Callbacks& On();  // made on first use: most tweens have none, and stay small

    // --- State ---
    bool IsKilled() const { return killed_; }
    bool IsOwned() const { return owned_; }
    bool IsPlaying() const { return !killed_ && playing_; }
    bool IsStarted() const { return started_; }
    bool IsUnscaled() const { return unscaled_; }
    bool Targets(const Object& target) const;
    float Delay() const { return delay_; }
    double Elapsed() const { return position_; }
    double Duration() const;                             // all loops; infinity when looping forever
    double Span() const { return delay_ + Duration(); }  // as a sequence places it

    // --- Control ---
    void Tick(float deltaSeconds);  // one frame, when the manager drives it
    // When a sequence drives it: shows local sequence time, delay included.
    void Drive(double localTime, bool forward, Mode mode);
    void Kill();
    void Complete();
    void Pause();
    void Play();  // resumes in the direction it last played
    void PlayForward() { StartPlaying(false); }
    void PlayBackwards() { StartPlaying(true); }
    void Restart();
    void Rewind();
    void Goto(double time);

protected:
    using Epoch = std::uint32_t;
    static constexpr float kBeforeStart = -std::numeric_limits<float>::infinity();
    static constexpr float kAfterEnd = std::numeric_limits<float>::infinity();

    // Reads the start values; runs once, at the first update after any delay.
    virtual void Capture() = 0;
    // Shows pass progress `to`; `from` is the progress shown before (kBeforeStart at a pass's
    // start, kAfterEnd at the end of a pass entered backwards).
    virtual void Render(float from, float to, Mode mode) = 0;
    virtual void OnKill() {}

    float Eased(float progress) const { return Evaluate(ease_, progress); }
    float PassDuration() const { return passDuration_; }
    void SetPassDuration(float seconds) { passDuration_ = seconds; }
    Epoch CurrentEpoch() const { return epoch_; }
    // True when a callback killed the tween, changed its course or destroyed its target.
    bool Interrupted(Epoch since);

private:
    enum class Outcome { Stay, Moved, ReachedEnd, ReachedStart, Interrupted };

    bool TargetGone() const { return hasTarget_ && target_.Get() == nullptr; }
    void StartPlaying(bool backward);
    bool EnsureStarted(Mode mode);  // false when interrupted
    Outcome Advance(double target, bool forward, Mode mode);
    Outcome AdvanceForward(double target, Mode mode);
    Outcome AdvanceBackward(double target, Mode mode);
    void Conclude(Outcome outcome, Epoch since, Mode mode);
    void Finish(Mode mode);
    void Rewound(Mode mode);
    void ShowProgress(float progress, Mode mode);
    void ShowPass(bool emptyAtEnd, Mode mode);
    bool BackToStart();
    double ForeverEnd() const;
    void Fire(std::function<void()> Callbacks::*which);

    float passDuration_;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    float delay_ = 0;
    float delayLeft_ = 0;
    double position_ = 0;
    std::int64_t pass_ = 0;
    float cursor_ = kBeforeStart;
    Epoch epoch_ = 0;
    Ref<Object> target_;
    bool hasTarget_ = false;
    bool unscaled_ = false;
    bool autoKill_ = true;
    bool owned_ = false;
    bool started_ = false;
    bool playing_ = true;
    bool playPending_ = true;  // OnPlay is due when playback next moves
    bool backward_ = false;
    bool complete_ = false;  // resting at the end
    bool rewound_ = true;    // resting at the start
    bool killed_ = false;
    std::unique_ptr<Callbacks> on_;
};

}  // namespace engine
