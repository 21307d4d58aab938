#pragma once
// Wall clock: "now" as an instant and as the local date-time the player's device shows.
//
// Components reach the clock through their services, so a test or the headless mode swaps in
// a FakeClock. Store moments, not local date-times; ask local questions (what day is it, when
// is midnight) through the clock.

#include "engine/platform/calendar.h"
#include "engine/platform/moment.h"

namespace engine {

// A date-time as the device's local clock shows it.
using LocalDateTime = DateTime;

// The source of the current instant and of local calendar conversions.
class WallClock {
public:
    virtual ~WallClock() = default;

    // The current instant.
    virtual Moment Now() const = 0;
    // The local date-time at m; milliseconds are dropped.
    virtual LocalDateTime ToLocal(Moment m) const = 0;
    // The instant a local date-time names. Out-of-range fields roll over (day 32 of January is
    // February 1). Pitfall: an ambiguous local time (clocks set back) gives its first instant;
    // a skipped one (clocks set forward) moves forward by the length of the gap.
    virtual Moment FromLocal(const LocalDateTime& t) const = 0;
};

// The first local midnight after m, i.e. the start of the local day after m's. Pitfall: that
// can be 23 or 25 hours after the previous midnight, or 01:00 where midnight is skipped.
Moment StartOfNextLocalDay(const WallClock& clock, Moment m);

// The real clock in the process's time zone (the TZ variable, else the system's zone).
class SystemClock final : public WallClock {
public:
    // Reads TZ. Pitfall: a later change of TZ is seen only by a clock constructed after it.
    SystemClock();

    Moment Now() const override;
    LocalDateTime ToLocal(Moment m) const override;
    Moment FromLocal(const LocalDateTime& t) const override;
};

// A clock that moves only when told, in a zone with a fixed offset from UTC and no
// daylight-saving time; for tests and the headless mode.
class FakeClock final : public WallClock {
public:
    explicit FakeClock(Moment now = {}, int utcOffsetMinutes = 0);

    Moment Now() const override { return now_; }
    LocalDateTime ToLocal(Moment m) const override;
    Moment FromLocal(const LocalDateTime& t) const override;

    // Jumps to now; forgets any fraction of a millisecond kept by Advance.
    void Set(Moment now);
    // Moves by seconds, back when negative. Fractions of a millisecond carry into the next
    // call, so 50 steps of 0.02 s make exactly one second.
    void Advance(double seconds);
    // Local time = UTC + minutes (120 for UTC+2, -300 for UTC-5).
    void SetUtcOffsetMinutes(int minutes) { utcOffsetMinutes_ = minutes; }
    int UtcOffsetMinutes() const { return utcOffsetMinutes_; }

private:
    Moment now_;
    double carryMs_ = 0;  // in [0, 1): the part of a millisecond Advance has not applied yet
    int utcOffsetMinutes_;
};

}  // namespace engine
