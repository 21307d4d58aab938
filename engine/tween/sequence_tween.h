#pragma once
// SequenceTween: a timeline of tweens, intervals and callbacks, driven as one tween.
// Built by the Sequence handle of sequence.h.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween_record.h"

namespace engine {

class SequenceTween final : public TweenRecord {
public:
    SequenceTween();

    // Building; only before the sequence first plays.
    void Insert(float time, std::shared_ptr<TweenRecord> tween);
    void Append(std::shared_ptr<TweenRecord> tween) { Insert(PassDuration(), std::move(tween)); }
    void Join(std::shared_ptr<TweenRecord> tween) { Insert(lastStart_, std::move(tween)); }
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void InsertCallback(float time, std::function<void()> fn);
    float End() const { return PassDuration(); }  // where Append puts the next part

private:
    struct Part {
        float start;
        std::shared_ptr<TweenRecord> tween;
    };
    struct Callback {
        float time;
        std::function<void()> fn;
    };

    void Capture() override {}
    void Render(float from, float to, Mode mode) override;
    void OnKill() override;
    bool DrivePart(Part& part, double time, bool forward, Mode mode, Epoch since);
    void FireCallbacks(double from, double to, Epoch since);

    std::vector<Part> parts_;          // by start time, then insertion
    std::vector<Callback> callbacks_;  // by time, then insertion
    float lastStart_ = 0;
};

}  // namespace engine
