#pragma once
// Time: the clock of the frame loop, as components read it.
//
// Scaled time follows the time scale (0 stops the game, 3 runs it three times as fast);
// unscaled time follows the real clock. A frame longer than MaximumDeltaTime() counts as that
// long in scaled time, so a stall never bursts fixed steps, timers or routines.

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    double Now() const { return time_; }                  // scaled seconds since the world began
    double UnscaledNow() const { return unscaledTime_; }  // real seconds since the world began
    // Scaled length of this frame, or of the fixed step while fixed steps run.
    float DeltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    float FixedDeltaTime() const { return kFixedDeltaTime; }
    std::int64_t FrameCount() const { return frameCount_; }
    bool InFixedStep() const { return inFixedStep_; }

private:
    friend class World;

    float timeScale_ = 1;
    double time_ = 0;
    double unscaledTime_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    std::int64_t frameCount_ = 0;
    std::int64_t fixedSteps_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
