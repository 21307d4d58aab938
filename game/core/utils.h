#pragma once
// Utils: small helpers several parts of the game share.

#include <string>

#include "engine/platform/moment.h"

namespace engine {
class Component;
}

namespace game {

class Utils {
public:
    // A count of seconds as "hh:mm:ss", each part at least two digits; hours do not wrap at 24
    // (100 hours read "100:00:00").
    static std::string UpdateTime(int inputTime);
    // Whole seconds between two moments, never negative, whatever their order; a difference
    // beyond int range (a clock decades off) is capped instead of overflowing.
    static int GetSubSeconds(engine::Moment startTimer, engine::Moment endTimer);
    // Whether the pointer is over an interface element (presses there are not for the world).
    static bool IsPointerOverInterface(const engine::Component& context);
    // Whether the device reports a network.
    static bool IsNetworkReachability(const engine::Component& context);
};

}  // namespace game
