/*
 * Converts moments to and from their stored text and does the overflow-proof arithmetic on them.
 * Parsing goes from shape to numbers to calendar check, and each step relies on the one before it.
 */
#include "engine/platform/moment.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <limits>

#include "engine/platform/calendar.h"

namespace engine {

namespace {

// '0' marks a digit; every other character must appear as it is.
constexpr std::string_view kStoredPattern = "0000-00-00T00:00:00Z";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool MatchesPattern(std::string_view text) {
    // Equal sizes keep the index below inside both strings, and later let ParseMoment read digits
    // at fixed positions.
    if (text.size() != kStoredPattern.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool ok = kStoredPattern[i] == '0' ? IsDigit(text[i]) : text[i] == kStoredPattern[i];
        if (!ok) return false;
    }
    return true;
}

// Expects digits only, which MatchesPattern has established; there is no check here.
int Digits(std::string_view text, std::size_t first, std::size_t count) {
    int value = 0;
    for (char c : text.substr(first, count))
        value = value * 10 + (c - '0');
    return value;
}

}  // namespace

std::int64_t FloorToSeconds(Moment m) {
    const std::int64_t seconds = m.ms / 1000;
    // Division truncates toward zero, so -1 ms gives 0 with remainder -1 and needs the step down
    // to -1.
    return m.ms % 1000 < 0 ? seconds - 1 : seconds;
}

std::string FormatMoment(Moment m) {
    const DateTime t = DateTimeAt(FloorToSeconds(m));
    assert(t.year >= 0 && t.year <= 9999);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

std::optional<Moment> ParseMoment(std::string_view text) {
    if (!MatchesPattern(text)) return std::nullopt;
    const DateTime t{Digits(text, 0, 4),  Digits(text, 5, 2),  Digits(text, 8, 2),
                     Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2)};
    // The pattern accepts "2026-02-30T00:00:00Z"; only this check turns it away.
    if (!IsValidDateTime(t)) return std::nullopt;
    return Moment{SecondsSinceEpoch(t) * 1000};
}

std::int64_t WholeSecondsFrom(Moment from, Moment to) {
    if (to <= from) return 0;
    // In unsigned arithmetic the gap between any two moments fits, even the two extremes.
    const std::uint64_t gapMs =
        static_cast<std::uint64_t>(to.ms) - static_cast<std::uint64_t>(from.ms);
    // Even the widest gap, 2^64 - 1 ms, is about 1.8e16 seconds, so the cast back to signed cannot
    // overflow.
    return static_cast<std::int64_t>(gapMs / 1000);
}

int ClampToInt(std::int64_t v) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(v, Limits::min(), Limits::max()));
}

}  // namespace engine
