#pragma once
// StartTiming: how long the game took to show its main scene and how smooth that scene's first
// second was (--time-start). Frames are timed end to end, as the player sees them: the first
// frame of the main scene counts from the end of the last loading frame.

#include <string>

namespace app {

class StartTiming {
public:
    static constexpr double kWatched = 1;  // seconds of the main scene watched

    // launched: when the program started, on the clock the frames are timed on (seconds).
    explicit StartTiming(double launched) : launched_(launched) {}

    // After each frame: when it ended and whether it showed the main scene. True once the main
    // scene has been watched long enough.
    bool FrameDone(double now, bool mainScene);

    double FirstFrame() const { return firstFrame_ - launched_; }  // seconds after launch
    double LongestFrame() const { return longest_; }               // seconds
    int Frames() const { return frames_; }                         // watched
    std::string Report() const;

private:
    double launched_;
    double lastFrame_ = -1;
    double firstFrame_ = -1;
    double longest_ = 0;
    int frames_ = 0;
};

}  // namespace app
