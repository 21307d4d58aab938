/*
 * Checks the conversion between calendar fields and seconds since 1970, in both directions, and
 * the test for valid dates. SecondsSinceEpoch accepts fields out of range and carries them over,
 * while IsValidDateTime refuses such fields. DateTimeAt gives back normal fields, so a rolled-over
 * date comes out in its usual form.
 */
#include "engine/platform/calendar.h"

#include <gtest/gtest.h>

#include "tests/engine/platform/print_date_time.h"

namespace engine {
namespace {

struct RollCase {
    DateTime given;
    DateTime normal;
};

TEST(CalendarTest, FieldsOutOfRangeRollOver) {
    // Fields run from year to second, and carries go upward. In the last row 75 seconds make 1
    // minute 15, the 91 minutes make 1 hour 31, and the result is 01:31:15. Month 0 is the
    // December before, so month -11 of 2026 is January 2025.
    const RollCase cases[] = {
        {{2026, 1, 32, 0, 0, 0}, {2026, 2, 1, 0, 0, 0}},
        {{2026, 12, 32, 0, 0, 0}, {2027, 1, 1, 0, 0, 0}},  // into the next year
        {{2024, 2, 30, 0, 0, 0}, {2024, 3, 1, 0, 0, 0}},   // leap February has 29 days
        {{2026, 3, 0, 0, 0, 0}, {2026, 2, 28, 0, 0, 0}},   // day 0 is the month's eve
        {{2026, 13, 1, 0, 0, 0}, {2027, 1, 1, 0, 0, 0}},
        {{2026, 0, 1, 0, 0, 0}, {2025, 12, 1, 0, 0, 0}},
        {{2026, -11, 1, 0, 0, 0}, {2025, 1, 1, 0, 0, 0}},
        {{2026, 12, 31, 24, 0, 0}, {2027, 1, 1, 0, 0, 0}},
        {{2026, 1, 1, -1, 0, 0}, {2025, 12, 31, 23, 0, 0}},
        {{2026, 1, 1, 0, 0, -1}, {2025, 12, 31, 23, 59, 59}},
        {{2026, 1, 1, 0, 90, 75}, {2026, 1, 1, 1, 31, 15}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SecondsSinceEpoch(c.given), SecondsSinceEpoch(c.normal))
            << ::testing::PrintToString(c.given);
        EXPECT_EQ(DateTimeAt(SecondsSinceEpoch(c.given)), c.normal)
            << ::testing::PrintToString(c.given);
    }
}

TEST(CalendarTest, DateTimeAtReadsBeforeAndAfterTheEpoch) {
    EXPECT_EQ(DateTimeAt(0), (DateTime{1970, 1, 1, 0, 0, 0}));
    // Times before 1970 must round down to the earlier day; rounding toward zero would put second
    // -1 on the first of January.
    EXPECT_EQ(DateTimeAt(-1), (DateTime{1969, 12, 31, 23, 59, 59}));
    EXPECT_EQ(DateTimeAt(-86400), (DateTime{1969, 12, 31, 0, 0, 0}));
    EXPECT_EQ(DateTimeAt(951868799), (DateTime{2000, 2, 29, 23, 59, 59}));
    EXPECT_EQ(DateTimeAt(-62135596800), (DateTime{1, 1, 1, 0, 0, 0}));
}

TEST(CalendarTest, SecondsSpreadOverTwoThousandYearsRoundTrip) {
    // An odd stride lands on ever different times of day, on dates far either side of 1970.
    for (std::int64_t s = -40'000'000'000; s <= 40'000'000'000; s += 9'999'991) {
        // About 8,000 samples are taken, from around the year 702 to 3237.
        const DateTime t = DateTimeAt(s);
        ASSERT_TRUE(IsValidDateTime(t)) << s;
        ASSERT_EQ(SecondsSinceEpoch(t), s);
    }
}

TEST(CalendarTest, ValidityFollowsTheGregorianRules) {
    EXPECT_TRUE(IsValidDateTime({2024, 2, 29, 0, 0, 0}));
    EXPECT_TRUE(IsValidDateTime({2000, 2, 29, 23, 59, 59}));
    EXPECT_TRUE(IsValidDateTime({2026, 12, 31, 0, 0, 0}));
    // 1900 divides by 100 but not by 400, so unlike 2000 it has no leap day.
    EXPECT_FALSE(IsValidDateTime({1900, 2, 29, 0, 0, 0}));
    EXPECT_FALSE(IsValidDateTime({2026, 6, 31, 0, 0, 0}));
    EXPECT_FALSE(IsValidDateTime({2026, 0, 1, 0, 0, 0}));
    EXPECT_FALSE(IsValidDateTime({2026, 13, 1, 0, 0, 0}));
    EXPECT_FALSE(IsValidDateTime({2026, 1, 1, 0, 0, 60}));
    EXPECT_FALSE(IsValidDateTime({2026, 1, 1, -1, 0, 0}));
    // The year has an upper limit as well, since the other fields here are in range.
    EXPECT_FALSE(IsValidDateTime({40000, 1, 1, 0, 0, 0}));
}

// Months and days above 255 must not wrap around to a valid one (257 is 1 in one byte).
TEST(CalendarTest, FieldsBeyondOneByteAreNotWrappedIntoRange) {
    EXPECT_FALSE(IsValidDateTime({2026, 257, 1, 0, 0, 0}));
    EXPECT_FALSE(IsValidDateTime({2026, 1, 257, 0, 0, 0}));
    EXPECT_FALSE(IsValidDateTime({2026, 1, 32, 0, 0, 0}));
}

}  // namespace
}  // namespace engine
