// The balance run's player on a new game: in 14 seeded days it builds at least the tower's
// first unit (rooms 0 to 7), never spends into debt, and in the first week finds something to
// buy every day; two runs with one seed play the same game.

#include "app/autoplay.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/scene/scene.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/scenes/main_scene.h"
#include "game/tutorial/guide_tip.h"
#include "game/ui/canvas_controll.h"
#include "tests/harness/harness.h"

namespace app {
namespace {

using testing_support::Harness;
using testing_support::HarnessOptions;

constexpr int kDays = 14;
constexpr int kFirstUnit = 8;   // rooms 0 to 7
constexpr double kFrame = 0.1;  // every wait of the game is a multiple of it

// Plays a new game for `days` with the seed; returns the CSV it wrote.
std::string Play(std::uint64_t seed, int days, std::vector<AutoPlayer::Hour>* hours = nullptr) {
    HarnessOptions options;
    options.seed = seed;
    Harness harness(options);
    engine::Scene& scene = harness.LoadScene(game::kMainSceneIndex);
    harness.StepFrames(1);
    // Skipped, as the headless run skips it: the first-run question stops time.
    game::CanvasControll::Instance(scene)
        ->guideTip->GetComponent<game::GuideTip>()
        ->OnBtnSkipClick();
    AutoPlayer player(scene);
    const double end = days * 24 * 30.0;
    for (double t = 0; t < end; t += kFrame) {
        harness.StepFrames(1, kFrame);
        player.Frame();
    }
    if (hours) *hours = player.Hours();
    std::ostringstream csv;
    player.WriteCsv(csv);
    return csv.str();
}

TEST(AutoPlayerTest, InTwoWeeksANewGameBuildsItsFirstUnitWithoutDebt) {
    std::vector<AutoPlayer::Hour> hours;
    Play(7, kDays, &hours);
    ASSERT_GE(hours.size(), static_cast<std::size_t>(kDays * 24 - 1));
    for (const AutoPlayer::Hour& h : hours)
        ASSERT_GE(h.coin, 0) << "day " << h.day << " at " << h.hour << ":00";
    EXPECT_GE(hours.back().roomsBuilt, kFirstUnit);
    EXPECT_GE(hours.back().roomsOccupied, kFirstUnit - 1) << "the rooms are let, too";
    EXPECT_GT(hours.back().served, 0) << "the shop opened and sold";
    for (int day = 1; day <= 7; ++day) {
        int affordable = 0;
        for (const AutoPlayer::Hour& h : hours)
            affordable += h.day == day && h.affordable > 0;
        EXPECT_GT(affordable, 0) << "day " << day << " had nothing a player could buy";
    }
}

TEST(AutoPlayerTest, OneSeedPlaysOneGame) {
    EXPECT_EQ(Play(3, 2), Play(3, 2));
}

}  // namespace
}  // namespace app
