/*
 * Accumulates frame end times into the start report; negative times mean "none yet".
 */
#include "app/start_timing.h"

#include <algorithm>
#include <cstdio>

namespace app {

bool StartTiming::FrameDone(double now, bool mainScene) {
    const double previous = lastFrame_;
    lastFrame_ = now;
    if (!mainScene) return false;
    if (firstFrame_ < 0) firstFrame_ = now;
    // Loading frames return earlier but still move lastFrame_. If loading ends at 3.0 and the main
    // scene's first frame at 3.1, longest_ becomes 0.1.
    if (previous >= 0) longest_ = std::max(longest_, now - previous);
    ++frames_;
    return now - firstFrame_ >= kWatched;
}

std::string StartTiming::Report() const {
    char line[160];
    std::snprintf(line, sizeof line,
                  "start: main scene first drawn %.2f s after launch; longest frame of its first "
                  "second %.1f ms (%d frames)\n",
                  FirstFrame(), LongestFrame() * 1000, frames_);
    return line;
}

}  // namespace app
