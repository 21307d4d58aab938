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
    // Whole seconds from the stored moment to now, capped at INT_MAX (a clock decades off).
    // A stored moment later than now (the clock was set back) gives 0, so going back in time
    // pays and finishes nothing.
    static int GetSubSeconds(engine::Moment now, engine::Moment stored);
    // Whether the pointer is over an interface element (presses there are not for the world).
    static bool IsPointerOverInterface(const engine::Component& context);
    // Whether the device reports a network.
    static bool IsNetworkReachability(const engine::Component& context);
};

}  // namespace game
