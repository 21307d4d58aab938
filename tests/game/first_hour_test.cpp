// A new player's first session, driven through the screen as a player would: answer the
// first-run question, build the next room from the build list, finish it with diamonds,
// upgrade a piece, let the day run past a full hour and midnight, quit and come back.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/moment.h"
#include "engine/platform/wall_clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/world.h"
#include "game/building/room_manager.h"
#include "game/building/room_state.h"
#include "game/clock/time_controll.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/save_keys.h"
#include "game/scenes/main_scene.h"
#include "tests/harness/harness.h"

namespace game {
namespace {

using testing_support::Harness;

constexpr const char* kCoin = "Canvas/Hud/TopBar/Coin/Amount";
constexpr const char* kDiamond = "Canvas/Hud/TopBar/Diamond/Amount";
constexpr const char* kWater = "Canvas/Hud/TopBar/Water/Amount";
constexpr const char* kElectric = "Canvas/Hud/TopBar/Electric/Amount";
constexpr const char* kTime = "Canvas/Hud/TimePlate/Time";
constexpr const char* kEntries = "AllBuildPage/Bg/Board/List/Content/";
constexpr const char* kRoom3 = "World/Tower/Rooms/1#202/";
constexpr const char* kPanel = "Canvas/RoomPanel/";

class FirstHourTest : public ::testing::Test {
protected:
    void Load() {
        harness.LoadScene(kMainSceneIndex);
        harness.StepFrames(1);
    }
    engine::Scene& Scene() { return *harness.World().ActiveScene(); }
    TimeControll& Clock() { return *TimeControll::Instance(Scene()); }
    ConstManager& Resources() { return *GameManager::Instance(Scene())->variable; }
    bool Shown(const std::string& path) { return harness.Find(path).ActiveInHierarchy(); }
    // Which of the build list entry's blocks shows.
    std::vector<std::string> EntryBlocks(const std::string& room) {
        std::vector<std::string> shown;
        for (const char* block : {"Locked", "Price", "Building", "Empty", "Tenant"}) {
            if (harness.Find(kEntries + room + "/" + block).ActiveSelf()) shown.emplace_back(block);
        }
        return shown;
    }
    std::vector<std::string> RoomLooks(const std::string& room) {
        std::vector<std::string> shown;
        for (const char* look : {"Locked", "Unbuilt", "Construction", "Empty", "Occupied"}) {
            if (harness.Find("World/Tower/Rooms/" + room + "/" + look).ActiveSelf())
                shown.emplace_back(look);
        }
        return shown;
    }
    int Sounds(const char* name) {
        const auto& log = harness.Services().Audio().EffectLog();
        return static_cast<int>(std::count(log.begin(), log.end(), name));
    }
    void StepUntil(int hours, int minute) {
        for (int i = 0; i < 60 * 60 * 15 && !(Clock().hours == hours && Clock().minute == minute);
             ++i)
            harness.StepFrames(1);
        ASSERT_EQ(Clock().hours, hours);
        ASSERT_EQ(Clock().minute, minute);
    }
    void ExpectBar(const char* coin, const char* diamond, const char* water, const char* electric) {
        EXPECT_EQ(harness.Label(kCoin), coin);
        EXPECT_EQ(harness.Label(kDiamond), diamond);
        EXPECT_EQ(harness.Label(kWater), water);
        EXPECT_EQ(harness.Label(kElectric), electric);
    }
    void ExpectRoom3Panel() {
        EXPECT_EQ(harness.Label(std::string(kPanel) + "RoomName"), "1#202");
        EXPECT_EQ(harness.Label(std::string(kPanel) + "Slotbed/Level"), "Lv.1");
        EXPECT_EQ(harness.Label(std::string(kPanel) + "Slotdeco/Level"), "Lv.1");
        EXPECT_EQ(harness.Label(std::string(kPanel) + "Slottoilet/Level"), "Lv.1");
        EXPECT_EQ(harness.Label(std::string(kPanel) + "Completion"), "12%");
        EXPECT_EQ(harness.Label(std::string(kPanel) + "Rent"), "13.5");  // 7 + 5 + 1.5
        EXPECT_EQ(harness.Label(std::string(kPanel) + "Upgrade/Price"), "320") << "the bed";
        EXPECT_TRUE(Shown(std::string(kPanel) + "Empty"));
    }

    Harness harness;
};

TEST_F(FirstHourTest, BuildFinishUpgradeRunTheDayAndComeBack) {
    // A gift before the first start: with the 200 for skipping the guide, enough for the next
    // room and a cheap piece, and its finish-now diamond. (From 350 coins on, the guide's
    // second phase would start at the first full hour, which is the first frame.)
    harness.Prefs().SetFloat(keys::kCoin.name, 349);
    harness.Prefs().SetInt(keys::kDiamond.name, 5);
    Load();

    // The first-run question stops time until it is answered; skipping gives 200 coins.
    ASSERT_TRUE(Shown("GuideTip"));
    EXPECT_EQ(harness.World().GetTime().TimeScale(), 0);
    harness.Tap("GuideTip/Board/Skip");
    EXPECT_FALSE(Shown("GuideTip"));
    EXPECT_EQ(harness.World().GetTime().TimeScale(), 1);
    ExpectBar("549.0", "5", "30", "40");
    EXPECT_EQ(harness.Prefs().GetInt(keys::kIsGuide.name, 0), 1);

    // The build list: rooms 0 to 2 come built, room 3 is the next one for 300 coins, 10 water
    // and 10 electricity, and room 4 waits for it.
    harness.Tap("Canvas/Hud/BottomBar/Build");
    harness.StepRealSeconds(0.6);
    EXPECT_EQ(EntryBlocks("1#101"), std::vector<std::string>{"Empty"});
    EXPECT_EQ(EntryBlocks("1#202"), std::vector<std::string>{"Price"});
    EXPECT_EQ(harness.Label(std::string(kEntries) + "1#202/Price/Coin/Amount"), "300");
    EXPECT_EQ(EntryBlocks("1#301"), std::vector<std::string>{"Locked"});
    harness.Tap(std::string(kEntries) + "1#202/Price/Build");
    ExpectBar("249.0", "5", "20", "30");
    EXPECT_EQ(Resources().roomUnlockList[3], 2);
    harness.StepRealSeconds(1);
    // The construction look is drawn over the unbuilt one until the room completes.
    EXPECT_TRUE(harness.Find(std::string(kRoom3) + "Construction").ActiveSelf());
    EXPECT_FALSE(Shown("AllBuildPage")) << "building closes the list";

    // Finish it now from its countdown plate: one diamond for its one minute.
    harness.Tap(std::string(kRoom3) + "Construction/Timer/Countdown");
    harness.StepRealSeconds(0.6);
    ASSERT_TRUE(Shown("BuildDetailPage"));
    EXPECT_EQ(harness.Label("BuildDetailPage/Bg/Board/Room"), "1#202");
    EXPECT_EQ(harness.Label("BuildDetailPage/Bg/Board/Diamond/Price"), "1");
    harness.Tap("BuildDetailPage/Bg/Board/Diamond");
    ExpectBar("249.0", "4", "20", "30");
    EXPECT_EQ(Resources().roomUnlockList[3], 3);
    harness.StepRealSeconds(0.6);
    EXPECT_EQ(RoomLooks("1#202"), std::vector<std::string>{"Empty"});
    EXPECT_EQ(RoomLooks("1#301"), std::vector<std::string>{"Unbuilt"}) << "the next room opens";

    // Into the new room from the build list, and one deco upgrade.
    harness.Tap("Canvas/Hud/BottomBar/Build");
    harness.StepRealSeconds(0.6);
    EXPECT_EQ(EntryBlocks("1#202"), std::vector<std::string>{"Empty"});
    EXPECT_EQ(EntryBlocks("1#301"), std::vector<std::string>{"Price"});
    harness.Tap(std::string(kEntries) + "1#202/Empty/Open");
    harness.StepRealSeconds(0.6);
    EXPECT_EQ(harness.Label(std::string(kPanel) + "Completion"), "8%");
    EXPECT_EQ(harness.Label(std::string(kPanel) + "Rent"), "12");
    EXPECT_EQ(harness.Label(std::string(kPanel) + "Upgrade/Price"), "320");
    harness.Tap(std::string(kPanel) + "Slotdeco");
    EXPECT_EQ(harness.Label(std::string(kPanel) + "Upgrade/Price"), "40");
    harness.Tap(std::string(kPanel) + "Upgrade");
    EXPECT_EQ(harness.Label(std::string(kPanel) + "Upgrade/Price"), "170");
    harness.Tap(std::string(kPanel) + "Slotbed");
    ExpectBar("209.0", "4", "20", "30");
    ExpectRoom3Panel();
    harness.Tap(std::string(kPanel) + "Close");
    harness.StepRealSeconds(0.5);
    EXPECT_FALSE(Shown("Canvas/RoomPanel"));

    // The day runs: a full hour and then midnight. No room is let yet, so no rent comes in,
    // but every full hour still rings.
    const int rings = Sounds("getCheckCoin");
    StepUntil(11, 0);
    EXPECT_EQ(Sounds("getCheckCoin"), rings + 1);
    EXPECT_EQ(harness.Label(kTime), "11:00");
    StepUntil(0, 0);
    EXPECT_EQ(Sounds("getCheckCoin"), rings + 14);
    EXPECT_EQ(harness.Label(kTime), "00:00");
    harness.StepGameSeconds(2.1);  // the midnight payout's labels come and go
    EXPECT_FALSE(Shown("Canvas/Hud/TopBar/Payouts/Rent"));
    EXPECT_FALSE(Shown("Canvas/Hud/TopBar/Payouts/Salary"));
    ExpectBar("209.0", "4", "20", "30");
    EXPECT_EQ(harness.Prefs().GetInt(keys::kGameTime.name, -1), 4 * 60);  // 00:04

    // Quit and come back two minutes later: everything is where it was, the clock has moved
    // on by the absence, and a short absence offers nothing.
    const int left = harness.Prefs().GetInt(keys::kGameTime.name, -1);
    const auto record = engine::ParseMoment(harness.Prefs().GetString(keys::kOfflineTime.name, ""));
    ASSERT_TRUE(record);
    const engine::Moment back{harness.Clock().Now().ms + 120'000};
    harness.Restart(120);
    Load();
    EXPECT_FALSE(Shown("GuideTip")) << "the question was answered";
    EXPECT_EQ(harness.World().GetTime().TimeScale(), 1);
    EXPECT_FALSE(Shown("Canvas/OfflinePanel"));
    ExpectBar("209.0", "4", "20", "30");
    // Away since the last record (up to a minute before quitting), then the first step.
    EXPECT_EQ(Clock().GameTime(), left + engine::WholeSecondsFrom(*record, back) + 60);
    EXPECT_GE(Clock().GameTime(), 4 * 60 + 120 + 60);
    EXPECT_EQ(harness.Label(kTime), "00:07");
    EXPECT_EQ(RoomLooks("1#202"), std::vector<std::string>{"Empty"});
    EXPECT_EQ(RoomLooks("1#301"), std::vector<std::string>{"Unbuilt"});
    const RoomState& room3 = *RoomManager::Instance(Scene())->Room(3);
    EXPECT_EQ(room3.allFurniture[0]->Sprite(), "furniture/bed_1");
    EXPECT_EQ(room3.allFurniture[5]->Sprite(), "furniture/deco_1");
    EXPECT_EQ(room3.allFurniture[2]->Sprite(), "furniture/toilet_1");
    EXPECT_FLOAT_EQ(Resources().currentRent, 0);

    harness.Tap("Canvas/Hud/BottomBar/Build");
    harness.StepRealSeconds(0.6);
    EXPECT_EQ(EntryBlocks("1#202"), std::vector<std::string>{"Empty"});
    EXPECT_EQ(EntryBlocks("1#301"), std::vector<std::string>{"Price"});
    EXPECT_EQ(harness.Label(std::string(kEntries) + "1#301/Price/Coin/Amount"), "1500");
    EXPECT_FALSE(harness.Find(std::string(kEntries) + "1#301/Price/Build").ActiveSelf())
        << "209 coins do not build a room of 1500";
    harness.Tap(std::string(kEntries) + "1#202/Empty/Open");
    harness.StepRealSeconds(0.6);
    ExpectRoom3Panel();
}

}  // namespace
}  // namespace game
