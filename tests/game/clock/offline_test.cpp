#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/moment.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/clock/time_controll.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/save_keys.h"
#include "game/scenes/main_scene.h"
#include "game/ui/canvas_controll.h"
#include "tests/game/clock/stored_tower.h"
#include "tests/harness/harness.h"

namespace game {
namespace {

using testing_support::Harness;

constexpr const char* kPanel = "Canvas/OfflinePanel";
constexpr const char* kBoard = "Canvas/OfflinePanel/Offline";
constexpr const char* kMinutes = "Canvas/OfflinePanel/Offline/Away/Minutes";
constexpr const char* kOffer = "Canvas/OfflinePanel/Offline/Reward/Amount";
constexpr const char* kCollect = "Canvas/OfflinePanel/Offline/Collect";
constexpr const char* kCoinsFlyAd = "Canvas/CoinsFlyAd";
constexpr const char* kCoinsFly = "Canvas/CoinsFly";

constexpr int AtTime(int h, int m, int s = 0) {
    return h * 3600 + m * 60 + s;
}

class OfflineTest : public ::testing::Test {
protected:
    OfflineTest() { StoreReturningPlayer(harness); }

    void StoreTower(int rent) { game::StoreTower(harness, rent); }
    // The last record was `away` seconds before now (negative: the clock was set back since).
    void StoreAway(std::int64_t away) {
        const engine::Moment now = harness.Clock().Now();
        harness.Prefs().SetString(keys::kOfflineTime.name,
                                  engine::FormatMoment({now.ms - away * 1000}));
    }
    void Start(int gameTime) {
        harness.Prefs().SetInt(keys::kGameTime.name, gameTime);
        Load();
    }
    void Load() {
        harness.LoadScene(kMainSceneIndex);
        harness.StepFrames(1);
    }
    engine::Scene& Scene() { return *harness.World().ActiveScene(); }
    TimeControll& Clock() { return *TimeControll::Instance(Scene()); }
    ConstManager& Resources() { return *GameManager::Instance(Scene())->variable; }
    // The clock as it stood after the catch-up: the first step (one game minute) runs on the
    // first frame.
    int CaughtUp() { return Clock().GameTime() - 60; }
    bool Shown(const char* path) { return harness.Find(path).ActiveInHierarchy(); }
    int Sounds(const char* name) {
        const auto& log = harness.Services().Audio().EffectLog();
        return static_cast<int>(std::count(log.begin(), log.end(), name));
    }

    Harness harness;
};

struct CatchUpCase {
    const char* name;
    int stored;         // "GameTime" when the game was left
    std::int64_t away;  // seconds since the last record; negative: the clock went back
    int rent;
    int caughtUp;         // the clock after the catch-up
    const char* minutes;  // nullptr: no offline panel
    const char* offer;
    float reward;
};

class CatchUpTest : public OfflineTest, public ::testing::WithParamInterface<CatchUpCase> {};

TEST_P(CatchUpTest, ClockMovesOnByTheCappedAbsenceAndLongAbsencesOfferCoins) {
    const CatchUpCase c = GetParam();
    StoreTower(c.rent);
    StoreAway(c.away);
    Start(c.stored);
    EXPECT_EQ(CaughtUp(), c.caughtUp);
    EXPECT_EQ(Shown(kPanel), c.minutes != nullptr);
    if (!c.minutes) return;
    harness.StepRealSeconds(0.6);
    EXPECT_FLOAT_EQ(harness.Find(kBoard).LocalScale().x, 1) << "the board scales in";
    EXPECT_EQ(harness.Label(kMinutes), c.minutes);
    EXPECT_EQ(harness.Label(kOffer), c.offer);
    EXPECT_FLOAT_EQ(Clock().OfflineReward(), c.reward);
}

INSTANTIATE_TEST_SUITE_P(
    Absences, CatchUpTest,
    ::testing::Values(
        CatchUpCase{"Just299s", AtTime(10, 30), 299, 12, AtTime(10, 34, 59), nullptr, "", 0},
        CatchUpCase{"Exactly300s", AtTime(10, 30), 300, 12, AtTime(10, 35), nullptr, "", 0},
        CatchUpCase{"Just301s", AtTime(10, 30), 301, 12, AtTime(10, 35, 1), "5", "+12", 12},
        CatchUpCase{"TenHoursCapped", AtTime(10, 30), 36000, 40, AtTime(14, 30), "240", "+1920",
                    1920},
        // A record later than now (the clock was set back) is no time away: nothing is paid.
        CatchUpCase{"ClockSetBackTenHours", AtTime(10, 30), -36000, 40, AtTime(10, 30), nullptr, "",
                    0},
        CatchUpCase{"ClockSetBackThirtyDays", AtTime(10, 30), -30LL * 86400, 40, AtTime(10, 30),
                    nullptr, "", 0},
        CatchUpCase{"OddMinutes", AtTime(10, 30), 30 * 60 + 59, 12, AtTime(11, 0, 59), "30", "+72",
                    72},
        CatchUpCase{"NoRentNoPanel", AtTime(10, 30), 7200, 0, AtTime(12, 30), nullptr, "", 0},
        // 22:00 + 3 h reaches the end of the day: the clock starts at midnight exactly.
        CatchUpCase{"PastMidnight", AtTime(22, 0), 10800, 12, 0, "180", "+432", 432}),
    [](const ::testing::TestParamInfo<CatchUpCase>& param) { return param.param.name; });

TEST_F(OfflineTest, PastMidnightPaysTheMidnightPayoutAtStart) {
    StoreTower(12);
    StoreAway(10800);
    Start(AtTime(22, 0));
    EXPECT_FLOAT_EQ(Resources().coin, 12) << "00:00 is a full hour";
    EXPECT_EQ(harness.Label("Canvas/Hud/TimePlate/Time"), "00:01");
}

// A record that is missing or cannot be read counts as no absence at all.
class UnreadableRecordTest : public OfflineTest,
                             public ::testing::WithParamInterface<std::optional<std::string>> {};

TEST_P(UnreadableRecordTest, CountsAsNoAbsence) {
    StoreTower(40);
    if (GetParam()) harness.Prefs().SetString(keys::kOfflineTime.name, *GetParam());
    Start(AtTime(10, 30));
    EXPECT_EQ(CaughtUp(), AtTime(10, 30));
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_EQ(harness.Prefs().GetString(keys::kOfflineTime.name, ""),
              engine::FormatMoment(harness.Clock().Now()))
        << "a valid record is written at start";
}

INSTANTIATE_TEST_SUITE_P(Records, UnreadableRecordTest,
                         ::testing::Values(std::nullopt, std::string(""), std::string("yesterday"),
                                           std::string("12/23/2026 06:00:00"),
                                           std::string("2026-12-23T06:00:00+00:00"),
                                           std::string("2026-12-23T06:00:00Z trailing"),
                                           std::string("2026-02-30T06:00:00Z")));

TEST_F(OfflineTest, RunningGameRecordsTheMomentEverySixtySeconds) {
    StoreTower(12);
    Start(AtTime(10, 30));
    const engine::Moment started = harness.Clock().Now();
    // Records keep whole seconds; each names the second its timer fired in.
    const auto recorded = [&](int seconds) {
        return engine::FormatMoment({started.ms + seconds * 1000});
    };
    const auto record = [&] { return harness.Prefs().GetString(keys::kOfflineTime.name, ""); };
    EXPECT_EQ(record(), recorded(0));
    harness.StepGameSeconds(59);
    EXPECT_EQ(record(), recorded(0));
    harness.StepGameSeconds(1.1);
    EXPECT_EQ(record(), recorded(60));
    // Three times as fast: the record follows scaled time, every 20 real seconds.
    harness.World().GetTime().SetTimeScale(3);
    harness.StepRealSeconds(19);
    EXPECT_EQ(record(), recorded(60));
    harness.StepRealSeconds(1.1);
    EXPECT_EQ(record(), recorded(80));
}

TEST_F(OfflineTest, CollectPaysOnceHidesThePanelAndFliesTheCoins) {
    StoreTower(12);
    StoreAway(301);
    Start(AtTime(10, 30));
    harness.StepRealSeconds(0.6);
    const int before = Sounds("getCoinDiamond");
    harness.Tap(kCollect);
    EXPECT_FLOAT_EQ(Resources().coin, 12);
    EXPECT_EQ(harness.Label("Canvas/Hud/TopBar/Coin/Amount"), "12.0");
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_EQ(Sounds("getCoinDiamond"), before + 1);
    EXPECT_TRUE(Shown(kCoinsFly));
    EXPECT_FALSE(Shown(kCoinsFlyAd));
    harness.StepGameSeconds(1);
    const engine::Vec3 icon = CanvasControll::Instance(Scene())->coinEffect->Position();
    const engine::Vec3 coins = harness.Find(kCoinsFly).Position();
    EXPECT_NEAR(coins.x, icon.x, 0.01);
    EXPECT_NEAR(coins.y, icon.y, 0.01);
    harness.StepGameSeconds(0.25);
    EXPECT_FALSE(Shown(kCoinsFly)) << "hidden 1.2 s after collecting";

    // A second request, from either button, only hides the panel.
    for (bool isAd : {false, true}) {
        harness.Find(kPanel).SetActive(true);
        Clock().ReceiveOfflineReward(isAd);
        EXPECT_FALSE(Shown(kPanel));
        EXPECT_FLOAT_EQ(Resources().coin, 12);
        EXPECT_FALSE(Shown(kCoinsFlyAd));
    }
    EXPECT_EQ(Sounds("getCoinDiamond"), before + 1);
}

TEST_F(OfflineTest, WatchedAdTriplesTheOffer) {
    StoreTower(40);
    StoreAway(36000);
    Start(AtTime(10, 30));
    harness.StepRealSeconds(0.6);
    Clock().ReceiveOfflineReward(true);
    EXPECT_FLOAT_EQ(Resources().coin, 5760);
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_TRUE(Shown(kCoinsFlyAd));
    EXPECT_FALSE(Shown(kCoinsFly));
    harness.Tap(kCollect);  // the panel is gone; nothing more to collect
    EXPECT_FLOAT_EQ(Resources().coin, 5760);
}

// A player who quits and comes back: the record of the last run measures the absence.
TEST_F(OfflineTest, RestartMeasuresTheAbsenceFromTheLastRecord) {
    StoreTower(12);
    Start(AtTime(10, 30));
    harness.StepGameSeconds(90);  // the last record was 30 s before leaving
    const int left = harness.Prefs().GetInt(keys::kGameTime.name, 0);
    const float coins = Resources().coin;
    harness.Restart(7200);
    Load();
    // 30 s of the first run had passed since the last record (give or take the second the
    // record drops).
    const int measured = 7200 + 30;
    EXPECT_NEAR(CaughtUp(), left + measured, 1);
    ASSERT_TRUE(Shown(kPanel));
    harness.StepRealSeconds(0.6);
    const int minutes = measured / 60;
    EXPECT_EQ(harness.Label(kMinutes), std::to_string(minutes));
    harness.Tap(kCollect);
    EXPECT_FLOAT_EQ(Resources().coin, coins + 12 * minutes * 0.2f);
}

// Setting the device clock back before a restart must not pay for the time "away".
TEST_F(OfflineTest, ARestartWithTheClockSetBackPaysNothing) {
    StoreTower(12);
    Start(AtTime(10, 30));
    harness.StepGameSeconds(90);
    const int left = harness.Prefs().GetInt(keys::kGameTime.name, 0);
    const float coins = Resources().coin;
    harness.Restart(-30.0 * 86400);
    Load();
    EXPECT_EQ(CaughtUp(), left) << "the game clock stays where it was left";
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_FLOAT_EQ(Clock().OfflineReward(), 0);
    EXPECT_FLOAT_EQ(Resources().coin, coins);
}

}  // namespace
}  // namespace game
