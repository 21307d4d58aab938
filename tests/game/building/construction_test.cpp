// The build list, starting a construction and the countdown on the room.
#include <gtest/gtest.h>

#include "engine/render/particle_emitter.h"
#include "engine/time/world.h"
#include "game/core/room_detail.h"
#include "game/scenes/ui_builder.h"
#include "tests/game/building/building_fixture.h"

namespace game::building_test {
namespace {

using Blocks5 = std::array<bool, 5>;
// One block per entry, indexed as Blocks() fills them: 0 is the lock and 1 to 4 are the room
// states, so the price block is state 1, building 2, empty 3 and tenant 4.
constexpr Blocks5 kLockedEntry{true, false, false, false, false};
constexpr Blocks5 kPriceEntry{false, true, false, false, false};
constexpr Blocks5 kBuildingEntry{false, false, true, false, false};
constexpr Blocks5 kEmptyEntry{false, false, false, true, false};
constexpr Blocks5 kTenantEntry{false, false, false, false, true};

// A task entry that records what it was told.
class RecordingTask : public engine::Component, public TaskEntry {
public:
    // Being a component lets the recorder live on a scene node, while the hub reaches it as a
    // TaskEntry. The order of the calls is kept, and a repeated call would show up as a second
    // element.
    void ReceiveCondition(TasksType type) override { received.push_back(type); }
    std::vector<TasksType> received;
};

class ConstructionTest : public BuildingTest {
protected:
    // Room 4 builds in 3 minutes: long enough to watch, short enough to finish.
    static constexpr int kRoom = 4;
    // Must match the build time of room 4 in the game data; the expected countdown texts below are
    // worked out from it.
    static constexpr int kRoomSeconds = 180;

    // Runs a frame after opening, so the entries are checked once the list has been through an
    // update.
    void OpenList() {
        Canvas().AllBuildPanel(true);
        harness.StepFrames(1);
    }
    // Frames until room n's construction look goes (its countdown reached 0), at most `limit`.
    void StepUntilBuilt(int n, int limit) {
        // Watches the look on the room and not the stored state, because the list can store a room
        // as finished while its countdown is still running.
        for (int i = 0; i < limit && Room(n).buildState[2]->ActiveSelf(); ++i)
            harness.StepFrames(1);
        // An ASSERT in a helper leaves only the helper, so after this failure the calling test
        // runs on.
        ASSERT_FALSE(Room(n).buildState[2]->ActiveSelf()) << "room " << n << " still building";
    }
};

TEST_F(ConstructionTest, TheListHasOneEntryPerRoomInBuildingOrder) {
    Seed({3, 3, 3});
    Load();
    OpenList();
    const auto& entries = Canvas().allBuildUi->entries;
    // The sizes are compared with ASSERT because the loop below indexes the entries by room
    // number.
    ASSERT_EQ(static_cast<int>(entries.size()), Rooms().RoomCount());
    ASSERT_EQ(Rooms().RoomCount(), kRoomCount);
    for (int n = 0; n < kRoomCount; ++n) {
        EXPECT_EQ(entries[n]->GetNode().Name(), RoomNode(n).Name()) << n;
        EXPECT_EQ(entries[n]->GetNode().SiblingIndex(), n);
        EXPECT_EQ(Entry(n).roomName->GetText(), RoomNode(n).Name()) << n;
        EXPECT_EQ(Entry(n).nowRoomNum, n);
    }
}

TEST_F(ConstructionTest, EachEntryShowsTheBlockOfItsRoomsState) {
    Seed({4, 3, 3, 2, 0});
    StartedAgo(3, 5);
    RoomDetail tenant;
    tenant.isFull = true;
    tenant.humanJob = static_cast<int>(HumanJob::Student);
    tenant.humanSex = 1;
    // Replaces the tenant record that Seed wrote for room 0, so it has to come after Seed and
    // before Load. The sex then picks the student picture checked below.
    harness.Saves().Save(keys::kRoomDetail.Name(0), tenant);
    Load();
    OpenList();
    EXPECT_EQ(Blocks(0), kTenantEntry);
    EXPECT_EQ(Entry(0).head->Sprite(), Data().studentHead.at(1));
    EXPECT_EQ(Blocks(1), kEmptyEntry);
    EXPECT_EQ(Blocks(3), kBuildingEntry);
    EXPECT_EQ(Blocks(4), kLockedEntry);
    EXPECT_FALSE(Entry(4).isUnlock);

    // Changes the state in memory only; the open list shows it after RefreshBuildState. Room 4
    // still has state 0, and its entry turns from locked to priced because the room before it is
    // finished.
    Resources().roomUnlockList[3] = 3;
    Canvas().allBuildUi->RefreshBuildState();
    EXPECT_EQ(Blocks(3), kEmptyEntry);
    EXPECT_EQ(Blocks(4), kPriceEntry) << "a never-touched room reads as may be built";
}

TEST_F(ConstructionTest, TheBuildButtonShowsOnlyWhenCoinWaterAndElectricityAllSuffice) {
    Seed({3, 3, 3});
    Load();
    // Rooms 0 to 2 are finished and room 3 is untouched, so its entry is the one that shows
    // prices.
    constexpr int n = 3;
    const float price = static_cast<float>(Data().roomPrice[n]);
    const int water = Data().roomWaterPrice;
    const int electric = Data().roomElectricPrice;
    struct Case {
        const char* name;
        float coin;
        int water, electric;
        bool coinOk, waterOk, electricOk;
    };
    // The cases sit on both sides of each price: the exact amount is enough, and one unit less of
    // a single resource, or 0.1 of a coin, turns that price red and hides the button.
    const Case cases[] = {
        {"all exactly the price", price, water, electric, true, true, true},
        {"plenty", price * 10, water * 10, electric * 10, true, true, true},
        {"a tenth of a coin short", price - 0.1f, water, electric, false, true, true},
        {"one water short", price, water - 1, electric, true, false, true},
        {"one electricity short", price, water, electric - 1, true, true, false},
        {"nothing", 0, 0, 0, false, false, false},
    };
    BuildSelect& entry = Entry(n);
    engine::Node& button = entry.buildBtn->GetNode();
    ASSERT_EQ(button.Name(), "Build");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness.Prefs().SetFloat(keys::kCoin.name, c.coin);
        harness.Prefs().SetInt(keys::kWater.name, c.water);
        harness.Prefs().SetInt(keys::kElectric.name, c.electric);
        // The 0 is a change and not a new amount: after these calls the case's amounts still hold,
        // since with exactly the price the entry must find enough.
        Resources().SetCoin(0);
        Resources().SetValue(0, keys::kWater, false);
        Resources().SetValue(0, keys::kElectric, false);
        entry.SwitchState();
        EXPECT_EQ(entry.buildPrice->GetText(), std::to_string(Data().roomPrice[n]));
        EXPECT_EQ(entry.buildPrice->GetColor(), c.coinOk ? ui::kPrice : ui::kRed);
        EXPECT_EQ(entry.waterPrice->GetColor(), c.waterOk ? ui::kPrice : ui::kRed);
        EXPECT_EQ(entry.electricPrice->GetColor(), c.electricOk ? ui::kPrice : ui::kRed);
        EXPECT_EQ(button.ActiveSelf(), c.coinOk && c.waterOk && c.electricOk);
    }
    // The checks above compare with ui::kPrice itself, so this line pins the colour's actual
    // value.
    EXPECT_EQ(ui::kPrice, engine::Color::FromBytes(133, 61, 21, 255));
}

TEST_F(ConstructionTest, BuildingChargesTheResourcesAndStoresTheStartInUtc) {
    constexpr int n = 3;  // a one-minute room
    Seed({3, 3, 3}, 1000, 30, 40, 0);
    Load();
    // With this offset local time is 12:00 while UTC is 10:00, so the stored text below tells the
    // two apart.
    harness.Clock().SetUtcOffsetMinutes(120);  // the device's own time is not what is stored
    auto& task = Scene().Root().AddChild("Task").AddComponent<RecordingTask>();
    // Registered before the click, so that the recorder is in the hub's list when the construction
    // starts.
    Hub().taskUiList.emplace_back(&task);
    OpenList();
    ASSERT_TRUE(Canvas().IsPageOpen(PanelName::allBuild));
    ASSERT_TRUE(Entry(n).buildBtn->Click());

    EXPECT_FLOAT_EQ(Resources().coin, 1000.f - Data().roomPrice[n]);
    EXPECT_EQ(Resources().waterNum, 30 - Data().roomWaterPrice);
    EXPECT_EQ(Resources().electricNum, 40 - Data().roomElectricPrice);
    // The charge is checked in the store as well as in memory, as it has to survive a restart.
    EXPECT_EQ(harness.Prefs().GetInt(keys::kWater.name, -1), 30 - Data().roomWaterPrice);
    EXPECT_EQ(harness.Prefs().GetString(keys::kBuildTime.Name(n), ""), "2026-12-23T10:00:00Z");
    EXPECT_EQ(StoredState(n), 2);
    EXPECT_FALSE(Canvas().IsPageOpen(PanelName::allBuild)) << "the list closes";
    EXPECT_EQ(Blocks(n), kBuildingEntry);
    EXPECT_EQ(task.received, std::vector<TasksType>{TasksType::BuildUnit});
    // The room's own look is checked after one more frame, while the list entry is already right
    // straight after the click.
    harness.StepFrames(1);
    EXPECT_TRUE(Room(n).buildState[2]->ActiveSelf());
    EXPECT_TRUE(Room(n).buildState[2]->Require("Dust").ActiveSelf());
    // A one-minute room shows 59 because the first tick has already taken a second off.
    EXPECT_EQ(Countdown(n), "00:00:59");
}

TEST_F(ConstructionTest, TheCountdownTicksOncePerRealSecondAtEveryTimeScale) {
    struct Case {
        float scale;
        float speed;  // the hub's multiplier, 3 while the speed-up is held
    };
    // Game time at triple speed and at a standstill must not change the pace. Restart at the end
    // of the loop gives the next case a newly loaded scene.
    for (const Case& c : {Case{1, 1}, Case{3, 3}, Case{0, 1}}) {
        SCOPED_TRACE(testing::Message() << "time scale " << c.scale);
        Seed({3, 3, 3, 3, 2});
        StartedAgo(kRoom, 0);
        Load();
        // Ties the detail panel's text to this room's countdown; the checks below expect both
        // texts to agree.
        Detail().BuildCountDown(RoomNode(kRoom).Name(), kRoom);
        harness.World().GetTime().SetTimeScale(c.scale);
        Hub().speed = c.speed;
        EXPECT_EQ(Countdown(kRoom), "00:02:59");
        EXPECT_EQ(Detail().buildTime->GetText(), "00:02:59");
        harness.StepRealSeconds(0.5);
        EXPECT_EQ(Countdown(kRoom), "00:02:59");
        harness.StepRealSeconds(0.6);
        EXPECT_EQ(Countdown(kRoom), "00:02:58");
        // 0.5 + 0.6 + 99 = 100.1 s make 100 ticks after the first one, so 180 - 101 = 79 s are
        // left, shown as 00:01:19.
        harness.StepRealSeconds(99);  // 100.1 s since the start: no tick is lost on the way
        EXPECT_EQ(Countdown(kRoom), "00:01:19");
        EXPECT_EQ(Detail().buildTime->GetText(), "00:01:19");
        harness.Restart();
    }
}

TEST_F(ConstructionTest, TheCountdownShowsTheTimeLeftAndItsProgress) {
    Seed({3, 3, 3, 3, 2});
    StartedAgo(kRoom, 45);
    Load();
    harness.StepRealSeconds(0.6);  // the progress bar fills over half a second
    // 180 - 45 = 135 s, less the first tick, makes 134 s or 00:02:14.
    EXPECT_EQ(Countdown(kRoom), "00:02:14");
    auto& fill = *RoomNode(kRoom)
                      .Require("Construction/Timer/Countdown/Progress")
                      .GetComponent<engine::Image>();
    // The share left is 134 / 180 = 0.744..., but the bar works with two decimals: the expected
    // fill is 0.26, and 0.2556 would miss the tolerance.
    EXPECT_NEAR(fill.FillAmount(), 1 - 0.74, 1e-5) << "134 of 180 s left";
}

TEST_F(ConstructionTest, TheStoredStartDecidesTheTimeLeft) {
    struct Case {
        const char* name;
        std::optional<int> secondsAgo;  // none: the stored text below
        const char* text;
        const char* shown;  // after the first tick
    };
    // A start that is read gives 180 - ago - 1 seconds, so 100 s ago shows 79 s. The two texts at
    // 09:58:20 also mean 100 s before the clock's 10:00:00; showing 00:02:59 and not 00:01:19
    // proves that those forms are not accepted.
    const Case cases[] = {
        {"just started", 0, nullptr, "00:02:59"},
        {"100 s ago", 100, nullptr, "00:01:19"},
        // A start later than now (the clock went back) is no time built yet.
        {"the device clock went back 30 s", -30, nullptr, "00:02:59"},
        {"the device clock went back 30 days", -30 * 86400, nullptr, "00:02:59"},
        {"never stored", std::nullopt, nullptr, "00:02:59"},
        {"a local date form", std::nullopt, "12/23/2026 09:58:20", "00:02:59"},
        {"an offset instead of Z", std::nullopt, "2026-12-23T09:58:20+00:00", "00:02:59"},
        {"garbage", std::nullopt, "soon", "00:02:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seed({3, 3, 3, 3, 2});
        // Preferences outlive Restart and Seed does not write the start time, so the previous
        // case's value has to be overwritten here.
        harness.Prefs().SetString(keys::kBuildTime.Name(kRoom), "");
        if (c.secondsAgo) StartedAgo(kRoom, *c.secondsAgo);
        if (c.text) harness.Prefs().SetString(keys::kBuildTime.Name(kRoom), c.text);
        Load();
        EXPECT_EQ(Countdown(kRoom), c.shown);
        EXPECT_EQ(StoredState(kRoom), 2);
        harness.Restart();
    }
}

TEST_F(ConstructionTest, AConstructionResumesAfterARestartByTheWallClock) {
    Seed({3, 3, 3, 3, 2});
    StartedAgo(kRoom, 0);
    Load();
    harness.StepRealSeconds(5.5);
    EXPECT_EQ(Countdown(kRoom), "00:02:54");
    // The argument is the time in seconds that passes on the wall clock while the game is closed.
    // 5.5 + 100 s have gone, which leaves 75 s and after the first tick 74.
    harness.Restart(100);
    Load();
    EXPECT_EQ(Countdown(kRoom), "00:01:14") << "105 s gone, then the first tick";
    EXPECT_EQ(StoredState(kRoom), 2);
    // By now more than 205 s have passed since the start, beyond the 180 s needed, so loading
    // finishes the room.
    harness.Restart(100);
    Load();
    EXPECT_EQ(StoredState(kRoom), 3) << "the time ran out while the game was closed";
}

// A clock set back past the start finishes nothing: the room counts as just started and
// its countdown runs down, never up.
TEST_F(ConstructionTest, AClockSetBackFinishesNothing) {
    Seed({3, 3, 3, 3, 2});
    StartedAgo(kRoom, 100);
    Load();
    EXPECT_EQ(Countdown(kRoom), "00:01:19");
    // A negative time sets the clock back while the game is closed, which puts the stored start
    // thirty days in the future.
    harness.Restart(-30.0 * 86400);
    Load();
    EXPECT_EQ(StoredState(kRoom), 2) << "thirty days back are not thirty days built";
    EXPECT_EQ(Countdown(kRoom), "00:02:59");
    harness.StepRealSeconds(5);
    EXPECT_EQ(Countdown(kRoom), "00:02:54");
}

TEST_F(ConstructionTest, AStartOlderThanTheBuildTimeCompletesTheRoomWhenItIsFirstShown) {
    // The first value is the boundary: exactly 180 s already counts as finished.
    for (const int ago : {kRoomSeconds, kRoomSeconds + 1, 86400 * 30}) {
        SCOPED_TRACE(ago);
        Seed({3, 3, 3, 3, 2});
        StartedAgo(kRoom, ago);
        Load();
        EXPECT_EQ(StoredState(kRoom), 3);
        // Completion gives the room a bed and a toilet of level 1; the sprites checked further
        // down are the same levels as drawn in the room.
        EXPECT_EQ(Stored(keys::kBedLevelAllList.name).at(kRoom), 1);
        EXPECT_EQ(Stored(keys::kToiletLevelList.name).at(kRoom), 1);
        EXPECT_EQ(Looks(kRoom), (std::array<bool, 5>{false, false, false, true, false}));
        EXPECT_EQ(Looks(kRoom + 1), (std::array<bool, 5>{false, true, false, false, false}))
            << "the next room unlocks at once";
        EXPECT_EQ(StoredState(kRoom + 1), 1);
        EXPECT_TRUE(Rooms().allRoomBuildDoneEff[kRoom]->IsPlaying());
        EXPECT_EQ(Room(kRoom).allFurniture[0]->Sprite(), "furniture/bed_1");
        EXPECT_EQ(Room(kRoom).allFurniture[2]->Sprite(), "furniture/toilet_1");
        OpenList();
        EXPECT_EQ(Blocks(kRoom), kEmptyEntry);
        EXPECT_EQ(Blocks(kRoom + 1), kPriceEntry);
        harness.Restart();
    }
}

TEST_F(ConstructionTest, TheListCompletesARoomWhoseTimeRanOutAndLeavesTheRoomToItsCountdown) {
    Seed({3, 3, 3, 3, 2});
    StartedAgo(kRoom, 100);
    Load();
    // Moves the wall clock without running frames. 200 s have now passed by the stored start, so
    // the list sees a finished room, while the countdown, which advances with the frames, still
    // stands at 00:01:19.
    harness.Clock().Advance(100);  // the wall clock runs on; the room's countdown has 79 s
    OpenList();
    EXPECT_EQ(StoredState(kRoom), 3);
    EXPECT_EQ(Stored(keys::kBedLevelAllList.name).at(kRoom), 1);
    EXPECT_EQ(Stored(keys::kToiletLevelList.name).at(kRoom), 1);
    EXPECT_EQ(Blocks(kRoom), kEmptyEntry);
    EXPECT_TRUE(Room(kRoom).buildState[2]->ActiveSelf()) << "the room waits for its countdown";
    EXPECT_FALSE(Rooms().allRoomBuildDoneEff[kRoom]->IsPlaying());
    EXPECT_EQ(Countdown(kRoom), "00:01:19");
}

// The room is completed twice, first by the list and later by its countdown. The second time must
// not write the fresh room's values again: state 3 would evict the tenant, and level 1 would undo
// the bed and toilet upgrades.
TEST_F(ConstructionTest, ARoomCompletedByTheListKeepsItsUpgradesWhenItsCountdownEnds) {
    Seed({3, 3, 3, 3, 2});
    StartedAgo(kRoom, 100);
    Load();
    harness.Clock().Advance(100);
    OpenList();
    ASSERT_EQ(StoredState(kRoom), 3);
    // Meanwhile the player furnishes the room and a tenant moves in.
    Resources().bedLevelAllList[kRoom] = 3;
    Resources().toiletLevelList[kRoom] = 2;
    Resources().roomUnlockList[kRoom] = 4;
    harness.Saves().Save(keys::kRoomUnlockList.name, Resources().roomUnlockList);

    // The countdown still has 79 s to run, and the frame limit leaves some margin above that.
    StepUntilBuilt(kRoom, 90 * 60);
    EXPECT_TRUE(Rooms().allRoomBuildDoneEff[kRoom]->IsPlaying()) << "the visual part still runs";
    EXPECT_EQ(StoredState(kRoom), 4) << "the tenant stays";
    EXPECT_EQ(Resources().bedLevelAllList[kRoom], 3);
    EXPECT_EQ(Resources().toiletLevelList[kRoom], 2);
    // The look comes from the current state 4, not from the state 3 that a completed construction
    // normally leads to.
    EXPECT_EQ(Looks(kRoom), (std::array<bool, 5>{false, false, false, false, true}));
    EXPECT_EQ(Room(kRoom).allFurniture[0]->Sprite(), "furniture/bed_3");
}

TEST_F(ConstructionTest, TheCountdownCompletesTheRoomAndRefreshesTheList) {
    Seed({3, 3, 3, 3, 2});
    // 3 s are left at loading and the first tick takes one, so the text starts at 00:00:02.
    StartedAgo(kRoom, kRoomSeconds - 3);
    Load();
    OpenList();
    ASSERT_EQ(Blocks(kRoom), kBuildingEntry);
    EXPECT_EQ(Countdown(kRoom), "00:00:02");
    StepUntilBuilt(kRoom, 3 * 60);
    EXPECT_FALSE(RoomNode(kRoom).Require("Construction/Timer/Countdown").ActiveSelf());
    EXPECT_TRUE(Rooms().allRoomBuildDoneEff[kRoom]->IsPlaying());
    EXPECT_EQ(StoredState(kRoom), 3);
    EXPECT_EQ(Looks(kRoom), (std::array<bool, 5>{false, false, false, true, false}));
    EXPECT_EQ(Looks(kRoom + 1), (std::array<bool, 5>{false, true, false, false, false}));
    // The list has stayed open since before the room was finished, so these two entries must have
    // been refreshed by the completion itself, the next room's included.
    EXPECT_EQ(Blocks(kRoom), kEmptyEntry);
    EXPECT_EQ(Blocks(kRoom + 1), kPriceEntry);
    EXPECT_EQ(Room(kRoom).allFurniture[0]->Sprite(), "furniture/bed_1");
}

TEST_F(ConstructionTest, TheEmptyRoomButtonOpensThatRoom) {
    Seed({3, 3, 3});
    Load();
    OpenList();
    // Block 3 is the empty room's, and its button must both select room 2 and swap the list for
    // the room panel.
    ASSERT_TRUE(Entry(2).stateObject[3]->Require("Open").GetComponent<engine::Button>()->Click());
    EXPECT_EQ(Hub().roomText->GetText(), RoomNode(2).Name());
    EXPECT_EQ(Resources().roomNum, 2);
    EXPECT_TRUE(harness.Find("Canvas/RoomPanel").ActiveSelf());
    EXPECT_FALSE(Canvas().IsPageOpen(PanelName::allBuild));
}

}  // namespace
}  // namespace game::building_test
