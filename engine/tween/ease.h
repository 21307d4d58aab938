#pragma once
// Easing curves: how a tween's progress through its duration maps to progress of its value.

namespace engine {

enum class Ease {
    Linear,
    InBack,   // pulls back below the start before leaving (overshoot 1.70158)
    OutBack,  // overshoots the end and settles back (overshoot 1.70158)
    InQuad,
    OutQuad,  // the default of every tween
    InOutQuad,
    InOutSine,
};

// The eased value of progress t. t is clamped to 0..1, so 0 and 1 map exactly to 0 and 1;
// the back curves leave 0..1 in between.
float Evaluate(Ease ease, float t);

}  // namespace engine
