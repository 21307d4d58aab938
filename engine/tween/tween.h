#pragma once
// Tween: a handle to one running tween. Handles are cheap to copy; every copy sees the same
// tween. Once the tween is killed, or completed with auto-kill on, IsActive() reads false and
// every call on the handle does nothing, so a stale handle is always safe to use.
//
// The setters chain: MoveLocalY(node, 823, 1).SetEase(Ease::OutBack).OnComplete(fn).
// Settings take effect at once; set them in the frame the tween is made, before it first runs.
// A tween put into a sequence is driven by the sequence only: its controls assert, Kill works.

#include <functional>
#include <memory>

#include "engine/tween/ease.h"
#include "engine/tween/tween_record.h"

namespace engine {

class Sequence;

// What Tween and Sequence share; Self is the handle type the setters return. Its members are
// compiled once, in tween.cpp, for those two.
template <class Self>
class TweenControls {
public:
    // --- Settings ---
    Self& SetDelay(float seconds);  // waits before the first play only; Restart/Rewind re-arm it
    // count -1 loops forever, which never completes; Yoyo plays back and forth.
    Self& SetLoops(int count, LoopType type = LoopType::Restart);
    Self& SetUpdate(bool unscaled);    // true: real time, so it runs at time scale 0
    Self& SetAutoKill(bool autoKill);  // false: kept at its end after completing, for replays

    // --- Callbacks (each replaces the previous one; they may make or kill tweens) ---
    Self& OnComplete(std::function<void()> fn);      // reaching the end, or Complete()
    Self& OnStepComplete(std::function<void()> fn);  // the end of every loop, the last included
    Self& OnUpdate(std::function<void()> fn);        // every frame it moved
    // Playback starting, forward or backward, after any delay: at the first update, and after
    // every Play, PlayForward, PlayBackwards or Restart that set it moving a new way.
    Self& OnPlay(std::function<void()> fn);
    // Coming to rest at the start: backward play reaching it (PlayBackwards at the start
    // included) and Rewind().
    Self& OnRewind(std::function<void()> fn);

    // --- Control (these chain too, so a tween can be made paused) ---
    void Kill(bool complete = false);  // fires no callback, unless complete asks for OnComplete
    Self& Complete();  // jumps to the end with no callback on the way, then fires OnComplete
    Self& Pause();
    Self& Play();            // resumes in the direction it last played
    Self& PlayForward();     // a completed tween stays put
    Self& PlayBackwards();   // towards the start, keeping its start values
    Self& Restart();         // from the start, start values kept, delay re-armed
    Self& Rewind();          // to the start, paused
    Self& Goto(float time);  // shows that time, keeping the play state; fires no callback

    // --- State ---
    bool IsActive() const;
    bool IsPlaying() const;  // active, not paused and not finished; true during the delay
    float Elapsed() const;   // timeline position, delay excluded, loops included
    float Duration() const;  // all loops, delay excluded; infinity when looping forever

protected:
    TweenControls() = default;
    explicit TweenControls(std::shared_ptr<TweenRecord> record) : record_(std::move(record)) {}
    std::shared_ptr<TweenRecord> Live() const;  // null once killed
    Self& Me() { return static_cast<Self&>(*this); }

private:
    friend class Sequence;
    std::weak_ptr<TweenRecord> record_;
};

class Tween : public TweenControls<Tween> {
public:
    Tween() = default;  // refers to no tween: inactive
    explicit Tween(std::shared_ptr<TweenRecord> record) : TweenControls(std::move(record)) {}

    Tween& SetEase(Ease ease);  // OutQuad unless set
    // Path tweens only: fn(i) when the mover reaches the i-th given point (see path_tween.h).
    Tween& OnWaypoint(std::function<void(int)> fn);
};

}  // namespace engine
