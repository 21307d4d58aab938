#include "game/clock/time_controll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "game/core/save_keys.h"
#include "game/scenes/main_scene.h"
#include "tests/game/clock/clock_scene.h"

namespace game {
namespace {

using testing_clock::At;
using testing_clock::BuildClockScene;
using testing_clock::ClockLog;
using testing_clock::ClockScene;
using testing_clock::ClockSceneOptions;
using testing_support::Harness;

constexpr double kQuarter = 0.25;  // frame length for long runs: half a clock step

const std::vector<HumanJob> kAllJobs = {HumanJob::Worker, HumanJob::Gourmet, HumanJob::Model,
                                        HumanJob::Student};

class ClockTest : public ::testing::Test {
protected:
    // Stores the time (unless negative: the default), builds the scene and runs its first frame.
    void Start(int gameTime, const ClockSceneOptions& options = {}) {
        if (gameTime >= 0) harness.Prefs().SetInt(keys::kGameTime.name, gameTime);
        s = BuildClockScene(harness, log, options);
        harness.StepFrames(1);
    }
    std::string Shown() const { return s.timeText->GetText(); }
    int Stored() { return harness.Prefs().GetInt(keys::kGameTime.name, -1); }
    long CoinSounds() {
        const auto& effects = harness.Services().Audio().EffectLog();
        return std::count(effects.begin(), effects.end(), "getCheckCoin");
    }
    // The lines of the log that are not random-event notices, which have a timer of their own.
    std::vector<std::string> TimetableLines() {
        std::vector<std::string> lines = log.Take();
        std::erase_if(lines, [](const std::string& l) { return l.ends_with(" Event"); });
        return lines;
    }
    // One occupied room with a bed and a toilet, so the hourly payout has rent to pay.
    void OneOccupiedRoom() {
        harness.Prefs().SetInt(keys::kNewIn.name, 1);
        harness.Prefs().SetInt(keys::kVersion1_1.name, 1);
        std::vector<int> states(24, 0), beds(24, 0), toilets(24, 0);
        states[0] = 4;
        states[1] = 3;
        beds[0] = beds[1] = 1;
        toilets[0] = toilets[1] = 1;
        harness.Saves().Save(keys::kRoomUnlockList.name, states);
        harness.Saves().Save(keys::kBedLevelAllList.name, beds);
        harness.Saves().Save(keys::kToiletLevelList.name, toilets);
    }

    Harness harness;
    ClockLog log;
    ClockScene s;
};

TEST_F(ClockTest, OneGameMinutePassesEveryHalfSecondOfScaledTime) {
    Start(-1);  // a new game starts at 10:00 and steps at once
    EXPECT_EQ(Shown(), "10:01");
    EXPECT_EQ(Stored(), At(10, 1));
    EXPECT_EQ(s.clock->seconds, 0);

    harness.StepGameSeconds(0.25);
    EXPECT_EQ(Shown(), "10:01");
    harness.StepGameSeconds(0.5);
    EXPECT_EQ(Shown(), "10:02");
    harness.StepGameSeconds(29.5);  // 30.25 s in: one game hour on
    EXPECT_EQ(Shown(), "11:01");
    EXPECT_EQ(Stored(), At(11, 1));
    EXPECT_EQ(s.clock->hours, 11);
    EXPECT_EQ(s.clock->minute, 1);

    harness.World().GetTime().SetTimeScale(3);
    harness.StepRealSeconds(1);
    EXPECT_EQ(Shown(), "11:07") << "three times the pace at time scale 3";
}

TEST_F(ClockTest, GameTimeIsSavedEveryStepAndResumedAfterARestart) {
    Start(At(8, 0));
    harness.StepGameSeconds(10.25);
    EXPECT_EQ(Shown(), "08:21");
    EXPECT_EQ(Stored(), At(8, 21));

    harness.Restart();
    Start(-1);
    // The catch-up adds the whole seconds since the last offline stamp (the first frame, 10 s
    // before the restart), so the clock now runs on with a seconds part.
    EXPECT_EQ(s.clock->seconds, 10);
    EXPECT_EQ(Shown(), "08:22");
    EXPECT_EQ(Stored(), At(8, 22, 10));
}

TEST_F(ClockTest, ThreeHoursAwayFromTenAtNightResumesAtMidnightNotAtOne) {
    Start(At(22, 0));
    harness.Restart(3 * 3600);
    Start(-1);
    EXPECT_EQ(Shown(), "00:01");
    EXPECT_EQ(s.clock->seconds, 0) << "the excess over midnight is dropped";
    EXPECT_EQ(CoinSounds(), 1) << "the midnight hour is paid at start";
}

TEST(ClockWrapTest, StoredTimeAtOrPastMidnightWrapsToExactlyMidnight) {
    struct Case {
        int stored;
        std::string shown;  // after the first frame's step
        int storedAfter;
        int gameTimeAfter;
    };
    const Case cases[] = {
        {86400, "00:01", 60, 60},
        {100000, "00:01", 60, 60},  // the excess is dropped, not carried over
        {std::numeric_limits<int>::max(), "00:01", 60, 60},
        {-5, "00:01", 60, 60},        // before midnight reads as midnight too
        {At(23, 59), "00:00", 0, 0},  // the step past midnight stores the wrapped time
        {At(23, 59, 59), "00:00", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Harness h;
        h.Prefs().SetInt(keys::kGameTime.name, c.stored);
        ClockLog l;
        ClockScene scene = BuildClockScene(h, l);
        h.StepFrames(1);
        EXPECT_EQ(scene.timeText->GetText(), c.shown);
        EXPECT_EQ(h.Prefs().GetInt(keys::kGameTime.name, -1), c.storedAfter);
        EXPECT_EQ(scene.clock->GameTime(), c.gameTimeAfter);
        const auto& effects = h.Services().Audio().EffectLog();
        EXPECT_EQ(std::count(effects.begin(), effects.end(), "getCheckCoin"), 1)
            << "midnight is a full hour";
        h.StepGameSeconds(0.5);
        EXPECT_EQ(scene.timeText->GetText(), c.shown == "00:00" ? "00:01" : "00:02");
    }
}

TEST_F(ClockTest, LoadingOnTheHourPaysAtOnceThenStepsToTheNextMinute) {
    OneOccupiedRoom();
    Start(At(10, 0));
    ASSERT_GT(s.resources->currentRent, 0);
    EXPECT_FLOAT_EQ(s.resources->coin, s.resources->currentRent);
    EXPECT_EQ(CoinSounds(), 1);
    EXPECT_EQ(Shown(), "10:01");
}

TEST_F(ClockTest, EveryFullHourRecomputesTheRentAndPaysItOnce) {
    OneOccupiedRoom();
    Start(At(10, 58));
    const float rent = s.resources->currentRent;
    ASSERT_GT(rent, 0);
    EXPECT_FLOAT_EQ(s.resources->coin, 0);
    harness.StepGameSeconds(0.6);
    ASSERT_EQ(Shown(), "11:00");
    EXPECT_FLOAT_EQ(s.resources->coin, rent);
    EXPECT_EQ(CoinSounds(), 1);

    s.resources->roomUnlockList[1] = 4;  // a tenant moves into room 1: no rent until the hour
    harness.StepGameSeconds(29.5);
    ASSERT_EQ(Shown(), "11:59");
    EXPECT_FLOAT_EQ(s.resources->coin, rent);
    EXPECT_FLOAT_EQ(s.resources->currentRent, rent);
    EXPECT_EQ(CoinSounds(), 1);
    harness.StepGameSeconds(0.5);
    ASSERT_EQ(Shown(), "12:00");
    EXPECT_GT(s.resources->currentRent, rent) << "recomputed at the full hour";
    EXPECT_FLOAT_EQ(s.resources->coin, rent + s.resources->currentRent);
    EXPECT_EQ(CoinSounds(), 2);
}

// The whole day's timetable, in day order from midnight, with the job list in arrival order
// (not kind order).
const std::vector<std::string> kDay = {
    "01:00 Sleep Student",
    "06:00 ad",
    "06:00 Sleep Gourmet",
    "07:00 open",
    "07:00 WakeUp Model",
    "08:00 WakeUp Worker",
    "08:00 GoToWork Model",
    "08:00 WakeUp Student",
    "09:00 GoToWork Worker",
    "10:00 GoToWork Student",
    "14:00 GetOffWork Model",
    "15:00 WakeUp Gourmet",
    "17:00 GetOffWork Worker",
    "17:00 GoToWork Gourmet",
    "21:00 GoToWork Gourmet",
    "22:00 Sleep Worker",
    "22:00 GetOffWork Student",
    "23:00 ad",
    "23:00 close",
    "23:00 Sleep Model",
};

// A day from a start time (with a seconds part, as after an offline catch-up) to the same
// minute a day later. Two Workers live in the building; their notices still go out once.
class TimetableTest : public ClockTest, public ::testing::WithParamInterface<int> {};

TEST_P(TimetableTest, EveryNoticeFiresOnceADayAtItsHourAndMinute) {
    const int start = GetParam();
    Start(start, {kAllJobs,
                  {HumanJob::Worker, HumanJob::Worker, HumanJob::Gourmet, HumanJob::Model,
                   HumanJob::Student}});
    harness.StepGameSeconds(0.2);
    log.Take();  // the start-up state
    harness.StepGameSeconds(720, kQuarter);
    EXPECT_EQ(s.clock->hours * 60 + s.clock->minute, start / 60 + 1) << "one day on";
    EXPECT_EQ(s.clock->seconds, 0) << "midnight dropped the seconds";

    // The day's lines after the start, then those up to it on the next day.
    auto minuteOf = [](const std::string& line) {
        return std::stoi(line.substr(0, 2)) * 60 + std::stoi(line.substr(3, 2));
    };
    std::vector<std::string> expected, nextDay;
    for (const std::string& line : kDay) {
        (minuteOf(line) > start / 60 + 1 ? expected : nextDay).push_back(line);
    }
    expected.insert(expected.end(), nextDay.begin(), nextDay.end());
    EXPECT_EQ(TimetableLines(), expected);
}

INSTANTIATE_TEST_SUITE_P(Starts, TimetableTest,
                         ::testing::Values(At(10, 20), At(10, 20, 37), At(0, 20, 37)));

TEST(ClockAdvertTest, TheMorningAdvertNeedsAGourmetTheNightOneIsAlwaysShown) {
    struct Case {
        std::vector<HumanJob> jobs;
        bool withRoster;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{HumanJob::Worker}, true, {"23:00 ad", "23:00 close", "07:00 open"}},
        {{}, true, {"23:00 ad", "23:00 close", "07:00 open"}},
        {{}, false, {"23:00 ad", "23:00 close", "07:00 open"}},
        {{HumanJob::Gourmet}, true, {"23:00 ad", "23:00 close", "06:00 ad", "07:00 open"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jobs.empty() ? std::string("no jobs") : testing_clock::JobName(c.jobs[0]));
        Harness h;
        h.Prefs().SetInt(keys::kGameTime.name, At(10, 20));
        ClockLog l;
        BuildClockScene(h, l, {c.jobs, {}, c.withRoster});
        h.StepGameSeconds(0.2);
        l.Take();
        h.StepGameSeconds(720, kQuarter);
        std::vector<std::string> lines = l.Take();
        std::erase_if(lines, [](const std::string& line) {
            return !line.ends_with(" ad") && !line.ends_with(" open") && !line.ends_with(" close");
        });
        EXPECT_EQ(lines, c.expected);
    }
}

// The state each start hour puts the building in, 0.1 s after the first frame. Columns: the
// notice for a Gourmet, Model, Student and Worker ("Go" is the start-up GoToWork), night look
// and music, public building open.
struct StartRow {
    int hour;
    const char* gourmet;
    const char* model;
    const char* student;
    const char* worker;
    bool night;
    bool open;
};

constexpr StartRow kStartRows[] = {
    {0, "WakeUp", "Sleep", "WakeUp", "Sleep", true, false},
    {1, "WakeUp", "Sleep", "Sleep", "Sleep", true, false},
    {2, "WakeUp", "Sleep", "Sleep", "Sleep", true, false},
    {3, "WakeUp", "Sleep", "Sleep", "Sleep", true, false},
    {4, "WakeUp", "Sleep", "Sleep", "Sleep", true, false},
    {5, "WakeUp", "Sleep", "Sleep", "Sleep", true, false},
    {6, "Sleep", "Sleep", "Sleep", "Sleep", false, false},
    {7, "Sleep", "WakeUp", "Sleep", "Sleep", false, true},
    {8, "Sleep", "Go", "WakeUp", "WakeUp", false, true},
    {9, "Sleep", "Go", "WakeUp", "Go", false, true},
    {10, "Sleep", "Go", "Go", "Go", false, true},
    {11, "Sleep", "Go", "Go", "Go", false, true},
    {12, "Sleep", "Go", "Go", "Go", false, true},
    {13, "Sleep", "Go", "Go", "Go", false, true},
    {14, "Sleep", "WakeUp", "Go", "Go", false, true},
    {15, "WakeUp", "WakeUp", "Go", "Go", false, true},
    {16, "WakeUp", "WakeUp", "Go", "Go", false, true},
    {17, "WakeUp", "WakeUp", "Go", "WakeUp", false, true},
    {18, "WakeUp", "WakeUp", "Go", "WakeUp", false, true},
    {19, "WakeUp", "WakeUp", "Go", "WakeUp", false, true},
    {20, "WakeUp", "WakeUp", "Go", "WakeUp", true, true},
    {21, "WakeUp", "WakeUp", "Go", "WakeUp", true, true},
    {22, "WakeUp", "WakeUp", "WakeUp", "Sleep", true, true},
    {23, "WakeUp", "Sleep", "WakeUp", "Sleep", true, false},
};

void PrintTo(const StartRow& row, std::ostream* os) {
    *os << "start at hour " << row.hour;
}

class StartUpStateTest : public ClockTest, public ::testing::WithParamInterface<StartRow> {};

TEST_P(StartUpStateTest, HourSetsTenantsLightMusicAndShop) {
    const StartRow& row = GetParam();
    Start(At(row.hour, 20),
          {kAllJobs, {HumanJob::Gourmet, HumanJob::Model, HumanJob::Student, HumanJob::Worker}});
    harness.StepGameSeconds(0.05);
    EXPECT_TRUE(log.lines.empty()) << "nothing before 0.1 s";
    EXPECT_EQ(harness.Services().Audio().CurrentMusic(), "");
    harness.StepGameSeconds(0.1);

    char stamp[8];
    std::snprintf(stamp, sizeof stamp, "%02d:21 ", row.hour);
    auto line = [&](const char* notice, const char* job) {
        const std::string n = notice;
        return stamp +
               (n == "Go" ? "GoToWork " + std::string(job) + " init" : n + " " + std::string(job));
    };
    const std::vector<std::string> expected = {
        stamp + std::string(row.open ? "open" : "close"), line(row.gourmet, "Gourmet"),
        line(row.model, "Model"), line(row.student, "Student"), line(row.worker, "Worker")};
    EXPECT_EQ(log.Take(), expected);
    EXPECT_EQ(s.shop->calls, 1);
    EXPECT_EQ(harness.Services().Audio().CurrentMusic(), row.night ? "music_night" : "music_day");
    EXPECT_EQ(s.tint->color,
              row.night ? (engine::Color{0.5f, 0.5f, 0.5f, 1}) : (engine::Color{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(s.lantern->color.a, row.night ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Hours, StartUpStateTest, ::testing::ValuesIn(kStartRows),
                         [](const ::testing::TestParamInfo<StartRow>& param) {
                             return "At" + std::to_string(param.param.hour);
                         });

// The public building at start is as its last opening or closing left it, to the minute.
TEST(ClockShopStartTest, TheShopAtStartFollowsItsOpeningAndClosing) {
    struct Case {
        int hour, minute;  // the clock at start-up
        bool open;
    };
    const Case cases[] = {{6, 59, false}, {7, 0, true},    {22, 59, true},
                          {23, 0, false}, {23, 30, false}, {2, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        Harness h;
        h.Prefs().SetInt(keys::kGameTime.name, (At(c.hour, c.minute) + 86340) % 86400);
        ClockLog l;
        ClockScene scene = BuildClockScene(h, l);
        h.StepFrames(1);
        h.StepGameSeconds(0.2);
        ASSERT_EQ(scene.clock->hours * 60 + scene.clock->minute, c.hour * 60 + c.minute);
        EXPECT_EQ(scene.shop->open, c.open);
    }
}

TEST_F(ClockTest, StartUpNoticesGoOncePerResidentNotOncePerJob) {
    Start(At(2, 20), {{HumanJob::Student, HumanJob::Worker},
                      {HumanJob::Worker, HumanJob::Student, HumanJob::Worker}});
    harness.StepGameSeconds(0.15);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"02:21 close", "02:21 Sleep Worker",
                                                    "02:21 Sleep Student", "02:21 Sleep Worker"}));
}

TEST_F(ClockTest, HandsStandAtTheAnglesOfTheTime) {
    struct Case {
        int time;
        float hour, minute;  // degrees about z: clockwise from twelve is negative
    };
    const Case cases[] = {
        {At(0, 0), 0, 0},
        {At(3, 0), -90, 0},
        {At(10, 15, 30), -307.75f, -90},
        {At(15, 30), -465, -180},
        {At(23, 59, 59), -(690 + 29.5f + 59 / 120.f), -354},
    };
    Start(-1);
    harness.World().GetTime().SetTimeScale(0);  // the clock's own steps wait
    engine::KillTweensOf(*s.hourHand);
    engine::KillTweensOf(*s.minHand);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        s.clock->UpdateTime(c.time, true);
        harness.StepFrames(1);  // a start-up turn takes no time
        EXPECT_NEAR(s.hourHand->LocalRotation(), c.hour, 1e-3);
        EXPECT_NEAR(s.minHand->LocalRotation(), c.minute, 1e-3);
    }
}

TEST_F(ClockTest, MidnightTurnsTheHandsForwardByOneMinute) {
    Start(At(23, 58));  // shows 23:59
    for (int i = 0; i < 60 && s.clock->hours != 0; ++i)
        harness.StepFrames(1);
    ASSERT_EQ(Shown(), "00:00");
    std::vector<float> minutes, hours;
    for (int i = 0; i < 20; ++i) {
        harness.StepFrames(1);
        minutes.push_back(s.minHand->LocalRotation());
        hours.push_back(s.hourHand->LocalRotation());
    }
    // A hand that ran the long way round would read near -180 half way; these stay between
    // two minutes before twelve and twelve, and keep turning clockwise.
    for (int i = 0; i < 20; ++i) {
        EXPECT_GT(minutes[i], -0.5f) << i;
        EXPECT_LT(minutes[i], 12.f) << i;
        EXPECT_GT(hours[i], -0.1f) << i;
        EXPECT_LT(hours[i], 1.f) << i;
        if (i > 0) {
            EXPECT_LT(minutes[i], minutes[i - 1]) << i;
        }
    }
}

TEST_F(ClockTest, RandomEventNoticeAfterThreeMinutesThenEveryHalfHour) {
    Start(-1);
    harness.StepGameSeconds(179.9, 0.1);
    EXPECT_EQ(s.observer->events, 0);
    harness.StepGameSeconds(0.2, 0.1);
    EXPECT_EQ(s.observer->events, 1);
    harness.StepGameSeconds(1799.6, 0.1);
    EXPECT_EQ(s.observer->events, 1);
    harness.StepGameSeconds(0.4, 0.1);
    EXPECT_EQ(s.observer->events, 2);
}

// The main scene on its first run: the guide tip stops time, so the clock, its timers and the
// start-up state wait for the answer.
TEST(ClockMainSceneTest, FirstRunGuideTipHoldsTheClockAtTimeScaleZero) {
    Harness harness;
    harness.LoadScene(kMainSceneIndex);
    harness.StepFrames(1);
    ASSERT_EQ(harness.World().GetTime().TimeScale(), 0);
    const std::string shown = harness.Label("Canvas/Hud/TimePlate/Time");
    const int stored = harness.Prefs().GetInt(keys::kGameTime.name, -1);
    harness.StepRealSeconds(5);
    EXPECT_EQ(harness.Label("Canvas/Hud/TimePlate/Time"), shown);
    EXPECT_EQ(harness.Prefs().GetInt(keys::kGameTime.name, -1), stored);
    EXPECT_EQ(harness.Services().Audio().CurrentMusic(), "") << "the start-up state waits too";

    harness.World().GetTime().SetTimeScale(1);
    harness.StepGameSeconds(0.55);
    EXPECT_EQ(harness.Prefs().GetInt(keys::kGameTime.name, -1), stored + 60);
    EXPECT_EQ(harness.Services().Audio().CurrentMusic(), "music_day");
}

}  // namespace
}  // namespace game
