#pragma once
// Moment: a wall-clock instant, and the one text form moments are stored in.
//
// Stored moments are UTC text, "2026-12-23T09:05:07Z", so a change of the device's region or
// of daylight-saving time can neither make them unreadable nor add an hour to an absence.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Milliseconds since 1970-01-01T00:00:00Z.
struct Moment {
    std::int64_t ms = 0;

    auto operator<=>(const Moment&) const = default;
};

// Whole seconds since the epoch, rounded toward the past (a moment before 1970 never rounds up).
std::int64_t FloorToSeconds(Moment m);

// The stored form, UTC to the second: "2026-12-23T09:05:07Z"; milliseconds are dropped.
// Pitfall: only years 0000 to 9999 have this form; others are asserted.
std::string FormatMoment(Moment m);

// Reads exactly the stored form with a valid date and time; any other text (a local form, an
// offset instead of "Z", trailing characters, Feb 30) is nullopt, which callers treat as missing.
std::optional<Moment> ParseMoment(std::string_view text);

// Whole seconds from `from` to `to`, the fraction dropped (1.9 s gives 1). A `to` before `from`
// gives 0: a clock set back makes no time pass, and nothing counts down backwards.
std::int64_t WholeSecondsFrom(Moment from, Moment to);

// v capped into the range of int, so a clock set decades off never overflows an int.
int ClampToInt(std::int64_t v);

}  // namespace engine
