/*
 * Plays the main scene through full hours of game time and checks what the clock pays, which
 * labels announce it and when the coin sound rings. The fixture writes the player, the tower and
 * the clock time into the harness's store and only then loads the scene, which starts from those
 * values, so StoreTower has to come before Start. Half a second of game time is one clock minute,
 * so tests start a minute or two before an hour and step frames up to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/clock/time_controll.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/ports.h"
#include "game/core/save_keys.h"
#include "game/scenes/main_scene.h"
#include "tests/game/clock/stored_tower.h"
#include "tests/harness/harness.h"

namespace game {
namespace {

using testing_support::Harness;

constexpr const char* kRentLabel = "Canvas/Hud/TopBar/Payouts/Rent";
constexpr const char* kSatisfyLabel = "Canvas/Hud/TopBar/Payouts/Satisfy";
constexpr const char* kSalaryLabel = "Canvas/Hud/TopBar/Payouts/Salary";
constexpr const char* kCoinLabel = "Canvas/Hud/TopBar/Coin/Amount";

// Seconds since midnight, the form in which the game time is stored: 10:58 is 10 * 3600 + 58 * 60
// = 39480.
int AtTime(int h, int m) {
    return h * 3600 + m * 60;
}

// The satisfaction panel as the clock sees it: a share of good opinions that turns into the
// bonus inputs when it is above one half.
class FixedSatisfaction : public engine::Component, public SatisfactionRating {
public:
    void CalculateSatisfy() override {
        ++calls;
        TimeControll* clock = TimeControll::Instance(GetScene());
        clock->satisfyCount = percent > 50;
        clock->satisfyNum = percent > 50 ? static_cast<float>(percent) / 100.f : 0.f;
    }
    int percent = 0;
    int calls = 0;
};

class PayoutTest : public ::testing::Test {
protected:
    // With the guide question unanswered the scene opens with a tip that holds the time scale at
    // zero, and stepping frames would not bring the clock to the hour.
    PayoutTest() { StoreReturningPlayer(harness); }

    // The game:: qualifier is needed because this member hides the free function of the same name.
    void StoreTower(int rent) { game::StoreTower(harness, rent); }

    // Starts the main scene at a stored game time; `rating` stands in for the satisfaction
    // panel when given.
    void Start(int gameTime, FixedSatisfaction** rating = nullptr, int percent = 0) {
        harness.Prefs().SetInt(keys::kGameTime.name, gameTime);
        engine::Scene& scene = harness.LoadScene(kMainSceneIndex);
        // The rating goes in after the load, when the scene's GameManager can be reached, and
        // before the first frame, in which the clock asks for it.
        if (rating) {
            *rating = &scene.Root().AddChild("Satisfaction").AddComponent<FixedSatisfaction>();
            (*rating)->percent = percent;
            GameManager::Instance(scene)->satisfy = *rating;
        }
        // This frame already moves the clock on by one minute, so a start at 10:59 stands at
        // 11:00, with that hour paid, when Start returns.
        harness.StepFrames(1);
    }
    TimeControll& Clock() { return *TimeControll::Instance(*harness.World().ActiveScene()); }
    ConstManager& Resources() {
        return *GameManager::Instance(*harness.World().ActiveScene())->variable;
    }

    // Steps until the clock shows hh:00 (at most a game day).
    void StepToHour(int hour) {
        // The condition is tested before stepping, so no frame runs if the clock already shows the
        // hour. The limit of 43200 frames, at 60 a second, is 720 s or 1440 clock minutes.
        for (int i = 0; i < 60 * 60 * 12 && !(Clock().hours == hour && Clock().minute == 0); ++i)
            harness.StepFrames(1);
        ASSERT_EQ(Clock().hours, hour);
        ASSERT_EQ(Clock().minute, 0);
    }
    int CheckCoinSounds() {
        const auto& log = harness.Services().Audio().EffectLog();
        return static_cast<int>(std::count(log.begin(), log.end(), "getCheckCoin"));
    }
    bool Shown(const char* label) { return harness.Find(label).ActiveSelf(); }
    float Height(const char* label) { return harness.Find(label).LocalPosition().y; }
    float Alpha(const char* label) {
        return harness.Find(label).GetComponent<engine::Image>()->Alpha();
    }
    std::string Amount(const char* label) { return harness.Label(std::string(label) + "/Amount"); }

    Harness harness;
};

// The rent label drops from 200 to -147 in a second, fades out in the next, then is hidden
// and put back at 200 with full alpha; its text's colour fades with it and comes back.
TEST_F(PayoutTest, HourlyRentIsPaidAndItsLabelDropsFadesAndResets) {
    StoreTower(40);
    Start(AtTime(10, 58));
    EXPECT_FLOAT_EQ(Resources().currentRent, 40);
    EXPECT_FALSE(Shown(kRentLabel));
    StepToHour(11);
    EXPECT_FLOAT_EQ(Resources().coin, 40);
    EXPECT_EQ(harness.Label(kCoinLabel), "40.0");
    EXPECT_TRUE(Shown(kRentLabel));
    EXPECT_EQ(Amount(kRentLabel), "40");
    // The drop covers 347 units in a second, about 5.8 per frame at 60 frames a second, so a
    // tolerance of 7 allows for one frame of movement.
    EXPECT_NEAR(Height(kRentLabel), 200, 7);
    EXPECT_FALSE(Shown(kSatisfyLabel)) << "no satisfaction bonus";
    EXPECT_FALSE(Shown(kSalaryLabel));

    harness.StepGameSeconds(0.5);
    EXPECT_NEAR(Height(kRentLabel), 200 - 347 * 0.5f, 7) << "linear";
    harness.StepGameSeconds(0.5);
    EXPECT_NEAR(Height(kRentLabel), -147, 0.01);
    EXPECT_NEAR(Alpha(kRentLabel), 1, 0.05);
    harness.StepGameSeconds(0.5);
    EXPECT_NEAR(Alpha(kRentLabel), 0.5f, 0.05) << "fading";
    // The steps now add up to 2.05 s, just past the one-second drop and the one-second fade.
    harness.StepGameSeconds(0.55);
    EXPECT_FALSE(Shown(kRentLabel));
    EXPECT_FLOAT_EQ(Height(kRentLabel), 200);
    EXPECT_FLOAT_EQ(Alpha(kRentLabel), 1);
    // The image has its full alpha back at once, but the text takes another second to return to
    // the clock's textColor.
    const auto* text =
        harness.Find(std::string(kRentLabel) + "/Amount").GetComponent<engine::Text>();
    EXPECT_LT(text->GetColor().a, 0.1f) << "the text starts from its faded colour";
    harness.StepGameSeconds(1);
    EXPECT_NEAR(text->GetColor().a, 1, 0.01);
    EXPECT_NEAR(text->GetColor().r, Clock().textColor.r, 0.01);
    EXPECT_FLOAT_EQ(Resources().coin, 40) << "one payout per hour";

    StepToHour(12);
    EXPECT_FLOAT_EQ(Resources().coin, 80);
}

TEST_F(PayoutTest, NoOccupiedRoomPaysNothingAndShowsNoRentLabel) {
    StoreTower(0);
    Start(AtTime(10, 59));
    StepToHour(11);
    EXPECT_FLOAT_EQ(Resources().coin, 0);
    EXPECT_FALSE(Shown(kRentLabel));
    harness.StepGameSeconds(1.5);
    EXPECT_FALSE(Shown(kRentLabel));
    EXPECT_LT(Alpha(kRentLabel), 0.6f) << "the fade still runs on the hidden label";
    harness.StepGameSeconds(0.6);
    EXPECT_FLOAT_EQ(Alpha(kRentLabel), 1);
    EXPECT_FLOAT_EQ(Height(kRentLabel), 200);
    EXPECT_EQ(harness.Label(kCoinLabel), "0.0");
}

// The bonus is rent × the rating when more than half the opinions are good.
struct SatisfactionCase {
    int percent;
    int rent;
    float coins;        // after one full hour
    const char* bonus;  // the satisfaction label, or nullptr when it stays hidden
};

class SatisfactionBonusTest : public PayoutTest,
                              public ::testing::WithParamInterface<SatisfactionCase> {};

TEST_P(SatisfactionBonusTest, BonusFollowsTheRatingAboveOneHalf) {
    const SatisfactionCase c = GetParam();
    StoreTower(c.rent);
    FixedSatisfaction* rating = nullptr;
    Start(AtTime(10, 59), &rating, c.percent);
    EXPECT_EQ(rating->calls, 1) << "the clock asks the rating once at start";
    // Returns at once, as the first frame has already reached 11:00; the label timings below count
    // from that frame.
    StepToHour(11);
    EXPECT_FLOAT_EQ(Resources().coin, c.coins);
    EXPECT_EQ(Shown(kSatisfyLabel), c.bonus != nullptr);
    if (c.bonus) {
        EXPECT_EQ(Amount(kSatisfyLabel), c.bonus);
        harness.StepGameSeconds(1);
        EXPECT_NEAR(Height(kSatisfyLabel), -229, 0.01);
        harness.StepGameSeconds(1.05);
        EXPECT_FALSE(Shown(kSatisfyLabel));
        EXPECT_FLOAT_EQ(Height(kSatisfyLabel), 200);
    }
}

// 51% of 40 is 20.4, which makes 60.4 with the rent, while 50% just misses the bonus. With a
// rating of 80 and no rent the bonus label still appears, showing 0, unlike the rent label, which
// stays hidden when there is no rent.
INSTANTIATE_TEST_SUITE_P(Thresholds, SatisfactionBonusTest,
                         ::testing::Values(SatisfactionCase{51, 40, 60.4f, "20.4"},
                                           SatisfactionCase{50, 40, 40, nullptr},
                                           SatisfactionCase{100, 12, 24, "12"},
                                           SatisfactionCase{80, 0, 0, "0"}));

// The waiters' salary is shown at midnight only, and never charged.
struct SalaryCase {
    int waiters;
    int buildLevel;  // -1: not stored (the salary display reads the cafe)
    int hour;
    const char* salary;  // nullptr: no label
};

class SalaryTest : public PayoutTest, public ::testing::WithParamInterface<SalaryCase> {};

TEST_P(SalaryTest, SalaryNoticeAtMidnightLeavesTheCoinsAlone) {
    const SalaryCase c = GetParam();
    StoreTower(12);
    harness.Prefs().SetInt(keys::kHasWaiterNum.name, c.waiters);
    if (c.buildLevel >= 0) harness.Prefs().SetInt(keys::kBuildLevel.name, c.buildLevel);
    // One minute before the tested hour. Adding 23 instead of subtracting 1 keeps hour 0 from
    // going negative: it gives 23:59, and hour 1 gives 0:59.
    Start(AtTime((c.hour + 23) % 24, 59));
    StepToHour(c.hour);
    EXPECT_FLOAT_EQ(Resources().coin, 12) << "only the rent is paid";
    EXPECT_EQ(Clock().salaryCount, c.salary != nullptr);
    EXPECT_EQ(Shown(kSalaryLabel), c.salary != nullptr);
    if (c.salary) {
        EXPECT_EQ(Amount(kSalaryLabel), c.salary);
        harness.StepGameSeconds(1);
        EXPECT_NEAR(Height(kSalaryLabel), -311, 0.01);
        harness.StepGameSeconds(1.05);
        EXPECT_FALSE(Shown(kSalaryLabel));
    }
}

// Three waiters at build level 2 show less than two at level 1, so the headcount alone does not
// set the amount. The last two rows cover a midnight without waiters and a full hour other than
// midnight.
INSTANTIATE_TEST_SUITE_P(Midnight, SalaryTest,
                         ::testing::Values(SalaryCase{2, -1, 0, "1000"},
                                           SalaryCase{2, 1, 0, "1000"}, SalaryCase{3, 2, 0, "600"},
                                           SalaryCase{0, 1, 0, nullptr},
                                           SalaryCase{2, 1, 1, nullptr}));

TEST_F(PayoutTest, EveryFullHourRingsTheCoinSoundOnce) {
    StoreTower(12);
    // Starting two minutes early leaves the clock at 10:59 after the first frame, so the zero
    // below is counted before any hour has been paid.
    Start(AtTime(10, 58));
    EXPECT_EQ(CheckCoinSounds(), 0);
    StepToHour(11);
    EXPECT_EQ(CheckCoinSounds(), 1);
    harness.StepGameSeconds(29);  // 11:58
    EXPECT_EQ(CheckCoinSounds(), 1);
    StepToHour(12);
    EXPECT_EQ(CheckCoinSounds(), 2);
    EXPECT_FLOAT_EQ(Resources().coin, 24);
}

}  // namespace
}  // namespace game
