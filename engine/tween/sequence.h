#pragma once
// Sequence: a handle to a timeline of tweens, intervals and callbacks that plays as one.
// Make one with CreateSequence() (tweens.h), fill it in the same frame, then let it play.
//
//   Sequence s = CreateSequence(world);
//   s.Insert(0, To(shade, getAlpha, setAlpha, 0.5f, 0.4f))
//    .Insert(0, Scale(board, 1, 0.4f).SetEase(Ease::OutBack))
//    .PrependInterval(0.1f).SetAutoKill(false).SetUpdate(true).Pause();
//   s.PlayForward();  ...  s.PlayBackwards();
//
// Pitfalls:
// - A tween put in a sequence belongs to it: the manager no longer runs it, its own delay,
//   loops and ease still apply, its time scale setting and auto-kill do not.
// - Parts read their start values when the timeline first reaches them.
// - Callbacks fire on forward play only; Complete() skips them.

#include <functional>

#include "engine/tween/tween.h"

namespace engine {

class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;  // refers to no sequence: inactive
    explicit Sequence(std::shared_ptr<TweenRecord> record) : TweenControls(std::move(record)) {}

    // --- Building (before it first plays) ---
    Sequence& Append(const Tween& tween);  // at the current end
    Sequence& Join(const Tween& tween);    // at the start of the last part added
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);   // empty time at the end
    Sequence& PrependInterval(float seconds);  // empty time at the start; all else moves later
    Sequence& AppendCallback(std::function<void()> fn);  // at the current end
    Sequence& InsertCallback(float time, std::function<void()> fn);
};

}  // namespace engine
