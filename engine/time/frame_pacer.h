#pragma once
// FramePacer: paces a loop whose presents do not wait for the display (a software renderer has
// no vsync). It sleeps out only what is left of each frame period, so the loop runs at the
// display's rate with no sleep on top of its own work, and a loop that fell behind starts
// afresh instead of rushing through a burst of frames.

namespace engine {

class FramePacer {
public:
    explicit FramePacer(double period) : period_(period) {}

    // Seconds to sleep now, at `now` seconds on a steady clock, before the next frame begins.
    double SleepBefore(double now);
    double Period() const { return period_; }

private:
    double period_;
    double next_ = -1;  // when the next frame is due; none before the first call
};

}  // namespace engine
