/*
 * Checks the conversion between instants and local time, first on a FakeClock with a fixed offset,
 * then on the SystemClock with the zone of the process switched through TZ. Instants are written
 * as UTC text and pass through ParseMoment or FormatMoment, so the tables can be read as times. A
 * ScopedTimeZone has to exist before a SystemClock conversion and outlast it, so the zone tests
 * hold one next to their clock. StartOfNextLocalDay is run against both clocks, because days only
 * change length on the real one.
 */
#include "engine/platform/wall_clock.h"

#include <gtest/gtest.h>
#include <time.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/engine/platform/print_date_time.h"

namespace engine {
namespace {

// Turns UTC text into a Moment and reports text that does not parse. It uses EXPECT because a
// fatal ASSERT cannot be used in a function that returns a value; the default Moment lets the test
// carry on after the failure.
Moment At(const char* stored) {
    const std::optional<Moment> m = ParseMoment(stored);
    EXPECT_TRUE(m.has_value()) << stored;
    return m.value_or(Moment{});
}

// --- FakeClock ---

TEST(FakeClockTest, LocalTimeIsUtcPlusTheOffset) {
    const Moment m = At("2026-12-23T23:30:00Z");
    // Offsets are in minutes, positive east of UTC: 23:30 plus 120 minutes is 01:30 on the next
    // day, while minus 300 gives 18:30 on the same day.
    EXPECT_EQ(FakeClock(m, 0).ToLocal(m), (LocalDateTime{2026, 12, 23, 23, 30, 0}));
    EXPECT_EQ(FakeClock(m, 120).ToLocal(m), (LocalDateTime{2026, 12, 24, 1, 30, 0}));
    EXPECT_EQ(FakeClock(m, -300).ToLocal(m), (LocalDateTime{2026, 12, 23, 18, 30, 0}));
    EXPECT_EQ(FakeClock(m, 330).ToLocal(m), (LocalDateTime{2026, 12, 24, 5, 0, 0}));
}

TEST(FakeClockTest, FromLocalUndoesToLocal) {
    FakeClock clock(Moment{}, 120);
    EXPECT_EQ(clock.FromLocal({2026, 12, 24, 1, 30, 0}), At("2026-12-23T23:30:00Z"));
    // A new offset applies to the next conversion: 18:30 local at -300 minutes is 23:30 UTC, the
    // same instant as above.
    clock.SetUtcOffsetMinutes(-300);
    EXPECT_EQ(clock.FromLocal({2026, 12, 23, 18, 30, 0}), At("2026-12-23T23:30:00Z"));
    EXPECT_EQ(clock.UtcOffsetMinutes(), -300);
}

TEST(FakeClockTest, AdvanceKeepsFractionsOfAMillisecond) {
    FakeClock clock(Moment{1000});
    // Fifty steps of 20 ms add 1000 ms to the starting 1000.
    for (int step = 0; step < 50; ++step)
        clock.Advance(0.02);
    EXPECT_EQ(clock.Now().ms, 2000);
    for (int step = 0; step < 5; ++step)
        clock.Advance(0.0004);
    EXPECT_EQ(clock.Now().ms, 2002) << "five steps of 0.4 ms make 2 ms, not 0";
    clock.Advance(1.9);
    EXPECT_EQ(clock.Now().ms, 3902);
    // A negative step moves the clock back: 3902 - 500 is 3402.
    clock.Advance(-0.5);
    EXPECT_EQ(clock.Now().ms, 3402);
}

TEST(FakeClockTest, SetForgetsTheCarriedFraction) {
    FakeClock clock;
    clock.Advance(0.0009);
    clock.Set(Moment{5000});
    // If Set kept the 0.9 ms from before, this 0.2 ms would complete a millisecond and the clock
    // would read 5001.
    clock.Advance(0.0002);
    EXPECT_EQ(clock.Now().ms, 5000);
}

// Both times are UTC text; the Berlin tests below use the same type.
struct MidnightCase {
    const char* now;
    const char* next;
};

TEST(StartOfNextLocalDayTest, IsTheLocalMidnightStrictlyAfterNow) {
    const FakeClock clock(Moment{}, 120);  // local midnight is 22:00 UTC
    const MidnightCase cases[] = {
        {"2026-12-23T21:59:59Z", "2026-12-23T22:00:00Z"},  // local 23:59:59
        {"2026-12-23T22:00:00Z", "2026-12-24T22:00:00Z"},  // local 00:00:00: a whole day
        {"2026-12-23T12:00:00Z", "2026-12-23T22:00:00Z"},
        {"2026-12-31T12:00:00Z", "2026-12-31T22:00:00Z"},  // into the next year
        {"2024-02-28T12:00:00Z", "2024-02-28T22:00:00Z"},  // into a leap day
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatMoment(StartOfNextLocalDay(clock, At(c.now))), c.next) << c.now;
    }
    // One millisecond into the day 86,399.999 seconds remain, and WholeSecondsFrom drops the
    // fraction.
    const Moment justAfterMidnight{At("2026-12-23T22:00:00Z").ms + 1};
    EXPECT_EQ(WholeSecondsFrom(justAfterMidnight, StartOfNextLocalDay(clock, justAfterMidnight)),
              86399);
}

// --- SystemClock ---

// Sets TZ for one test and puts the old value back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // The value is copied because setenv may invalidate the string getenv points to. An empty
        // optional means TZ was not set at all, which the destructor restores with unsetenv.
        if (const char* old = std::getenv("TZ")) saved_ = old;
        setenv("TZ", zone, 1);
        // The C library keeps its own copy of the zone rules; tzset makes it read TZ again.
        tzset();
    }
    ~ScopedTimeZone() {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    // A copy would put the old zone back a second time, possibly in the middle of another test.
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

    // A zone name is a relative path under the zoneinfo directory. Checking it matters because the
    // C library does not report an unknown zone and would quietly use UTC.
    static bool Installed(const char* zone) {
        return std::filesystem::exists(std::filesystem::path("/usr/share/zoneinfo") / zone);
    }

private:
    std::optional<std::string> saved_;
};

// The zone data is one of the game's packages: a machine without it fails here, loudly, rather
// than skipping the daylight-saving cases.
#define REQUIRE_ZONE(zone)                       \
    ASSERT_TRUE(ScopedTimeZone::Installed(zone)) \
        << "no time-zone data for " << (zone) << "; ./tower installs tzdata"

TEST(SystemClockTest, NowIsTheRealTime) {
    const SystemClock clock;
    const std::int64_t before = std::time(nullptr);
    // std::time counts whole seconds, so a reading of 10.7 s has to compare as 10.
    const std::int64_t now = FloorToSeconds(clock.Now());
    EXPECT_GE(now, before);
    EXPECT_LE(now, std::time(nullptr));
}

// Europe/Berlin: CET (+1) to CEST (+2) at 2026-03-29 01:00 UTC, back at 2026-10-25 01:00 UTC.
class BerlinClockTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no conversion is checked
    // without zone data.
    void SetUp() override { REQUIRE_ZONE("Europe/Berlin"); }

    // Declared before clock, so TZ is set before the clock is built and put back after it is gone.
    ScopedTimeZone zone{"Europe/Berlin"};
    SystemClock clock;
};

TEST_F(BerlinClockTest, ToLocalFollowsDaylightSavingTime) {
    EXPECT_EQ(clock.ToLocal(At("2026-01-15T12:00:00Z")), (LocalDateTime{2026, 1, 15, 13, 0, 0}));
    EXPECT_EQ(clock.ToLocal(At("2026-07-01T12:00:00Z")), (LocalDateTime{2026, 7, 1, 14, 0, 0}));
    // Both instants of the repeated hour read the same.
    EXPECT_EQ(clock.ToLocal(At("2026-10-25T00:30:00Z")), (LocalDateTime{2026, 10, 25, 2, 30, 0}));
    EXPECT_EQ(clock.ToLocal(At("2026-10-25T01:30:00Z")), (LocalDateTime{2026, 10, 25, 2, 30, 0}));
}

struct LocalCase {
    LocalDateTime local;
    const char* instant;
};

TEST_F(BerlinClockTest, FromLocalTakesTheFirstOfTwoAndMovesForwardOverAGap) {
    // A skipped time is read with the offset from before the gap: 02:30 at +1 is 01:30 UTC, which
    // shows as 03:30 at +2. Hour 26 on 24 October is 02:30 on the 25th, so it also falls in the
    // repeated hour and takes the earlier instant, at +2.
    const LocalCase cases[] = {
        {{2026, 1, 15, 13, 0, 0}, "2026-01-15T12:00:00Z"},
        {{2026, 7, 1, 14, 0, 0}, "2026-07-01T12:00:00Z"},
        {{2026, 3, 29, 1, 59, 59}, "2026-03-29T00:59:59Z"},  // the last second before the gap
        {{2026, 3, 29, 2, 0, 0}, "2026-03-29T01:00:00Z"},    // skipped: reads as 03:00
        {{2026, 3, 29, 2, 30, 0}, "2026-03-29T01:30:00Z"},   // skipped: reads as 03:30
        {{2026, 3, 29, 3, 0, 0}, "2026-03-29T01:00:00Z"},
        {{2026, 10, 25, 2, 30, 0}, "2026-10-25T00:30:00Z"},  // repeated: the first of the two
        {{2026, 10, 25, 3, 0, 0}, "2026-10-25T02:00:00Z"},
        {{2026, 10, 24, 26, 30, 0}, "2026-10-25T00:30:00Z"},  // rolled-over fields
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatMoment(clock.FromLocal(c.local)), c.instant)
            << ::testing::PrintToString(c.local);
    }
}

TEST_F(BerlinClockTest, AbsenceAcrossTheSpringChangeCountsRealSeconds) {
    // 01:59 at +1 is 00:59 UTC and 03:01 at +2 is 01:01 UTC, two minutes apart. Subtracting the
    // local readings would give 3720 seconds.
    const Moment left = clock.FromLocal({2026, 3, 29, 1, 59, 0});
    const Moment back = clock.FromLocal({2026, 3, 29, 3, 1, 0});
    EXPECT_EQ(WholeSecondsFrom(left, back), 120) << "the skipped hour is not time away";
}

TEST_F(BerlinClockTest, DaysOfTheChangesLast23And25Hours) {
    const MidnightCase cases[] = {
        {"2026-03-28T12:00:00Z", "2026-03-28T23:00:00Z"},  // midnight at +1
        {"2026-03-29T10:00:00Z", "2026-03-29T22:00:00Z"},  // the short day ends at +2
        {"2026-10-25T12:00:00Z", "2026-10-25T23:00:00Z"},  // the long day ends at +1
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatMoment(StartOfNextLocalDay(clock, At(c.now))), c.next) << c.now;
    }
    // Local midnight at +1; the next one is at +2, 22:00 UTC on the 29th, which is 23 hours later.
    const Moment shortDay = At("2026-03-28T23:00:00Z");
    EXPECT_EQ(WholeSecondsFrom(shortDay, StartOfNextLocalDay(clock, shortDay)), 23 * 3600);
    // Local midnight at +2; the next one is at +1, 23:00 UTC on the 25th, which is 25 hours later.
    const Moment longDay = At("2026-10-24T22:00:00Z");
    EXPECT_EQ(WholeSecondsFrom(longDay, StartOfNextLocalDay(clock, longDay)), 25 * 3600);
}

TEST(SystemClockTest, ASkippedMidnightStartsTheDayAtOne) {
    REQUIRE_ZONE("America/Sao_Paulo");
    // Clocks there went from 2018-11-03 23:59:59 -03 to 2018-11-04 01:00:00 -02.
    const ScopedTimeZone zone("America/Sao_Paulo");
    const SystemClock clock;
    // Local midnight does not exist on that day. 00:00 at -03 would be 03:00 UTC, the very instant
    // of the change, and the clock then reads 01:00 at -02.
    const Moment next = StartOfNextLocalDay(clock, At("2018-11-03T15:00:00Z"));
    EXPECT_EQ(FormatMoment(next), "2018-11-04T03:00:00Z");
    EXPECT_EQ(clock.ToLocal(next), (LocalDateTime{2018, 11, 4, 1, 0, 0}));
}

}  // namespace
}  // namespace engine
