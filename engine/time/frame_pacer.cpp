#include "engine/time/frame_pacer.h"

namespace engine {

double FramePacer::SleepBefore(double now) {
    next_ = next_ < 0 ? now + period_ : next_ + period_;
    if (now < next_) return next_ - now;
    // Late: go at once, keeping the beat; more than a frame behind, the beat starts again now.
    if (now - next_ > period_) next_ = now;
    return 0;
}

}  // namespace engine
