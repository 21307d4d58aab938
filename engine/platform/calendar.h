#pragma once
// Calendar: date-times on the proleptic Gregorian calendar with no time zone attached, so
// one set of fields serves UTC (stored moments) and any clock's local time.

#include <cstdint>

namespace engine {

// A calendar date and a time of day, to the second.
struct DateTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to the length of the month
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const DateTime&) const = default;
};

// True when every field is in range: Feb 29 only in leap years, no leap second, years from
// -32767 to 32767.
bool IsValidDateTime(const DateTime& t);

// Seconds from 1970-01-01 00:00:00 to t on the same calendar. Fields out of range roll over,
// as mktime does: day 32 of January is February 1, hour -1 is 23:00 of the day before.
// Pitfall: the year that the months roll into must lie in -32767 to 32767; others are asserted.
std::int64_t SecondsSinceEpoch(const DateTime& t);

// The date-time that many seconds after 1970-01-01 00:00:00 (before it when negative).
// Pitfall: only years -32767 to 32767 can be represented; further out is asserted.
DateTime DateTimeAt(std::int64_t seconds);

}  // namespace engine
