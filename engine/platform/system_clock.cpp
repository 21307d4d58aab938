#include <time.h>

#include <cassert>
#include <chrono>
#include <optional>

#include "engine/platform/wall_clock.h"

namespace engine {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

std::tm LocalFields(std::int64_t seconds) {
    const auto t = static_cast<std::time_t>(seconds);
    std::tm fields{};
    [[maybe_unused]] const std::tm* ok = localtime_r(&t, &fields);
    assert(ok != nullptr);  // fails only for years beyond int
    return fields;
}

// Seconds the local clock is ahead of UTC at that instant.
std::int64_t UtcOffsetAt(std::int64_t seconds) {
    return LocalFields(seconds).tm_gmtoff;
}

}  // namespace

SystemClock::SystemClock() {
    tzset();
}

Moment SystemClock::Now() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return Moment{std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count()};
}

LocalDateTime SystemClock::ToLocal(Moment m) const {
    const std::tm f = LocalFields(FloorToSeconds(m));
    return {f.tm_year + 1900, f.tm_mon + 1, f.tm_mday, f.tm_hour, f.tm_min, f.tm_sec};
}

Moment SystemClock::FromLocal(const LocalDateTime& t) const {
    // Read the local time with each offset in force a day either side of it and keep the
    // readings the zone agrees with; mktime's own guess for ambiguous times is unspecified.
    const std::int64_t local = SecondsSinceEpoch(t);
    const std::int64_t offsetBefore = UtcOffsetAt(local - kSecondsPerDay);
    const std::int64_t offsetAfter = UtcOffsetAt(local + kSecondsPerDay);
    std::optional<std::int64_t> first;
    for (const std::int64_t offset : {offsetBefore, offsetAfter}) {
        const std::int64_t instant = local - offset;
        if (UtcOffsetAt(instant) == offset && (!first || instant < *first)) first = instant;
    }
    // No reading fits inside a gap; the offset from before it lands as far past the gap's end.
    return Moment{first.value_or(local - offsetBefore) * 1000};
}

}  // namespace engine
