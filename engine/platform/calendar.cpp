/*
 * Converts between calendar fields and seconds by way of a day number, which std::chrono works
 * out, and the seconds within that day. Divisions that can meet negative values round down, which
 * keeps moments before 1970 on the right day.
 */
#include "engine/platform/calendar.h"

#include <cassert>
#include <chrono>

namespace engine {

namespace {

namespace chr = std::chrono;

constexpr std::int64_t kSecondsPerDay = 86400;

// Plain division rounds toward zero: -1 / 12 is 0, while this gives -1. b must not be zero.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

chr::year_month_day DateOf(const DateTime& t) {
    return chr::year{t.year} / chr::month{static_cast<unsigned>(t.month)} /
           chr::day{static_cast<unsigned>(t.day)};
}

}  // namespace

bool IsValidDateTime(const DateTime& t) {
    const bool timeOk = t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 &&
                        t.second >= 0 && t.second < 60;
    // Checked before DateOf, whose chrono types keep one byte and would read month 257 as 1.
    const bool fieldsFit = t.year >= -32767 && t.year <= 32767 && t.month >= 1 && t.month <= 12 &&
                           t.day >= 1 && t.day <= 31;
    // The order matters: DateOf runs only once the fields fit. ok() then refuses dates such as
    // April 31.
    return timeOk && fieldsFit && DateOf(t).ok();
}

std::int64_t SecondsSinceEpoch(const DateTime& t) {
    // Fold the month into the year first; days, hours, minutes and seconds then add linearly.
    // In 64 bits, so that no field of any value overflows on the way.
    const std::int64_t monthIndex = std::int64_t{t.month} - 1;
    // Month 14 has index 13, so it carries 1 year and leaves February. Month 0 has index -1, so it
    // carries -1 and leaves December.
    const std::int64_t yearCarry = FloorDiv(monthIndex, 12);
    const std::int64_t year = t.year + yearCarry;
    assert(year >= -32767 && year <= 32767 && "the year the months roll into is out of range");
    const DateTime firstOfMonth{static_cast<int>(year),
                                static_cast<int>(monthIndex - yearCarry * 12 + 1), 1};
    // The day is added as a plain count, so January 32 lands 31 days after January 1.
    const std::int64_t days =
        chr::sys_days{DateOf(firstOfMonth)}.time_since_epoch().count() + t.day - 1;
    return days * kSecondsPerDay + std::int64_t{t.hour} * 3600 + std::int64_t{t.minute} * 60 +
           std::int64_t{t.second};
}

DateTime DateTimeAt(std::int64_t seconds) {
    // For -1 second this is day -1, which leaves 86399 seconds: 1969-12-31 23:59:59.
    const std::int64_t days = FloorDiv(seconds, kSecondsPerDay);
    const chr::sys_days date{chr::days{days}};
    assert(date >= chr::sys_days{chr::year::min() / 1 / 1} &&
           date <= chr::sys_days{chr::year::max() / 12 / 31});
    const chr::year_month_day ymd{date};
    const auto secondOfDay = static_cast<int>(seconds - days * kSecondsPerDay);
    return {static_cast<int>(ymd.year()),
            static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())),
            secondOfDay / 3600,
            secondOfDay / 60 % 60,
            secondOfDay % 60};
}

}  // namespace engine
