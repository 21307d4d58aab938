/*
 * Converts between UTC and local time by adding or subtracting one fixed offset, and moves time
 * only through Set and Advance.
 */
#include <cmath>

#include "engine/platform/wall_clock.h"

namespace engine {

FakeClock::FakeClock(Moment now, int utcOffsetMinutes)
    : now_(now), utcOffsetMinutes_(utcOffsetMinutes) {}

LocalDateTime FakeClock::ToLocal(Moment m) const {
    return DateTimeAt(FloorToSeconds(m) + std::int64_t{utcOffsetMinutes_} * 60);
}

Moment FakeClock::FromLocal(const LocalDateTime& t) const {
    return Moment{(SecondsSinceEpoch(t) - std::int64_t{utcOffsetMinutes_} * 60) * 1000};
}

void FakeClock::Set(Moment now) {
    now_ = now;
    carryMs_ = 0;
}

void FakeClock::Advance(double seconds) {
    const double totalMs = carryMs_ + seconds * 1000.0;
    // Floor keeps the carry in [0, 1) going backwards too: -0.5 ms moves now_ by -1 and carries
    // 0.5.
    const double wholeMs = std::floor(totalMs);
    now_.ms += static_cast<std::int64_t>(wholeMs);
    carryMs_ = totalMs - wholeMs;
}

}  // namespace engine
