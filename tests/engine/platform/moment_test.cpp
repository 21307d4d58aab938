#include "engine/platform/moment.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

struct StoredCase {
    const char* text;
    std::int64_t seconds;
};

TEST(MomentTest, StoredFormRoundTripsFromFarPastToFarFuture) {
    const StoredCase cases[] = {
        {"1970-01-01T00:00:00Z", 0},
        {"2026-12-23T09:05:07Z", 1798016707},
        {"2000-02-29T23:59:59Z", 951868799},  // leap day of a year divisible by 400
        {"1969-12-31T23:59:59Z", -1},
        {"0001-01-01T00:00:00Z", -62135596800},
        {"0000-01-01T00:00:00Z", -62167219200},  // year 0 is a leap year
        {"9999-12-31T23:59:59Z", 253402300799},
    };
    for (const auto& c : cases) {
        const std::optional<Moment> read = ParseMoment(c.text);
        ASSERT_TRUE(read.has_value()) << c.text;
        EXPECT_EQ(read->ms, c.seconds * 1000) << c.text;
        EXPECT_EQ(FormatMoment(Moment{c.seconds * 1000}), c.text);
    }
}

TEST(MomentTest, FormatDropsMillisecondsTowardThePast) {
    EXPECT_EQ(FormatMoment(Moment{1999}), "1970-01-01T00:00:01Z");
    EXPECT_EQ(FormatMoment(Moment{-1}), "1969-12-31T23:59:59Z");
    EXPECT_EQ(FormatMoment(Moment{-1000}), "1969-12-31T23:59:59Z");
    EXPECT_EQ(FormatMoment(Moment{-1001}), "1969-12-31T23:59:58Z");
    EXPECT_EQ(FloorToSeconds(Moment{-1001}), -2);
    EXPECT_EQ(FloorToSeconds(Moment{1999}), 1);
}

TEST(MomentTest, AnythingButTheStoredFormReadsAsMissing) {
    const char* bad[] = {
        "",
        "12/23/2026 10:00:00",  // a local-culture form
        "23.12.2026 10:00:00",
        "2026-12-23T09:05:07",        // no Z
        "2026-12-23T09:05:07+01:00",  // an offset
        "2026-12-23T09:05:07Z ",      // trailing characters
        " 2026-12-23T09:05:07Z",
        "2026-12-23T09:05:07.123Z",  // milliseconds
        "2026-12-23 09:05:07Z",
        "2026-12-23t09:05:07z",
        "2026-1-23T09:05:07Z",
        "+026-12-23T09:05:07Z",  // a sign where a digit belongs
        "2026-13-01T00:00:00Z",  // month 13
        "2026-00-10T00:00:00Z",
        "2026-02-30T00:00:00Z",  // Feb 30
        "2025-02-29T00:00:00Z",  // not a leap year
        "1900-02-29T00:00:00Z",  // a century that is not a leap year
        "2026-04-31T00:00:00Z",
        "2026-12-00T00:00:00Z",
        "2026-12-32T00:00:00Z",
        "2026-12-23T24:00:00Z",
        "2026-12-23T09:60:00Z",
        "2026-12-23T09:05:60Z",  // no leap seconds
    };
    for (const char* text : bad)
        EXPECT_FALSE(ParseMoment(text).has_value()) << '"' << text << '"';
}

struct GapCase {
    std::int64_t fromMs;
    std::int64_t toMs;
    std::int64_t seconds;
};

TEST(MomentTest, WholeSecondsFromDropsTheFraction) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    const GapCase cases[] = {
        {0, 1900, 1},
        {0, 999, 0},
        {0, 1000, 1},
        {-500, 500, 1},  // across the epoch
        {-1900, 0, 1},
        {5000, 5000, 0},
        {kMin, kMax, 18446744073709551},  // the widest gap does not overflow
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WholeSecondsFrom(Moment{c.fromMs}, Moment{c.toMs}), c.seconds)
            << c.fromMs << " to " << c.toMs;
    }
}

// A stored moment later than now (the clock was set back) is no time away: nothing is paid
// for it and no countdown runs backwards.
TEST(MomentTest, AMomentBeforeTheStartGivesNoTime) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    const GapCase cases[] = {
        {1000, 0, 0},
        {1, 0, 0},
        {30LL * 86400 * 1000, 0, 0},  // thirty days back
        {kMax, kMin, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WholeSecondsFrom(Moment{c.fromMs}, Moment{c.toMs}), c.seconds)
            << c.fromMs << " to " << c.toMs;
    }
}

TEST(MomentTest, ClampToIntCapsAtTheRangeOfInt) {
    const std::int64_t cases[][2] = {
        {0, 0},
        {-5, -5},
        {INT_MAX, INT_MAX},
        {std::int64_t{INT_MAX} + 1, INT_MAX},
        {INT_MIN, INT_MIN},
        {std::int64_t{INT_MIN} - 1, INT_MIN},
        {std::numeric_limits<std::int64_t>::max(), INT_MAX},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(ClampToInt(value), expected) << value;
}

TEST(MomentTest, AClockDecadesOffGivesACappedGap) {
    const auto stored = ParseMoment("1970-01-01T00:00:00Z");
    const auto now = ParseMoment("2100-01-01T00:00:00Z");
    ASSERT_TRUE(stored && now);
    const std::int64_t gap = WholeSecondsFrom(*stored, *now);
    EXPECT_EQ(gap, 4102444800);
    EXPECT_EQ(ClampToInt(gap), INT_MAX);
}

}  // namespace
}  // namespace engine
