/*
 * Finds the next local midnight by asking for day + 1, relying on FromLocal's rollover at month
 * ends.
 */
#include "engine/platform/wall_clock.h"

namespace engine {

Moment StartOfNextLocalDay(const WallClock& clock, Moment m) {
    const LocalDateTime today = clock.ToLocal(m);
    return clock.FromLocal({today.year, today.month, today.day + 1, 0, 0, 0});
}

}  // namespace engine
