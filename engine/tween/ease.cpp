/*
 * Turns a tween's progress into an eased fraction with one stateless formula per curve, after
 * pinning t outside 0 to 1 to the ends.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kOvershoot = 1.70158f;
}

float Evaluate(Ease ease, float t) {
    // Exact ends keep a finished tween exactly on its end value, whatever the curve's rounding.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InBack:
            // Dips below 0 first: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
            return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + u * u * ((kOvershoot + 1) * u + kOvershoot);
        }
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            // Both halves give 0.5 at t = 0.5, so the curve has no jump.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InOutSine:
            return 0.5f * (1 - std::cos(std::numbers::pi_v<float> * t));
    }
    return t;
}

}  // namespace engine
