#include "game/building/room_state.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "game/building/furniture_information.h"
#include "tests/game/building/building_fixture.h"

namespace game::building_test {
namespace {

using Looks5 = std::array<bool, 5>;
constexpr Looks5 kLocked{true, false, false, false, false};
constexpr Looks5 kUnbuilt{false, true, false, false, false};
constexpr Looks5 kConstruction{false, true, true, false, false};  // the lot stays under it
constexpr Looks5 kEmpty{false, false, false, true, false};
constexpr Looks5 kOccupied{false, false, false, false, true};

using RoomStateTest = BuildingTest;

TEST(RoomLockTest, ARoomIsLockedWhileThePreviousOneIsNotBuilt) {
    struct Case {
        std::vector<int> states;
        int room;
        bool locked;
    };
    const Case cases[] = {
        {{}, 0, false},         // the first room never is, even without a list
        {{0}, 0, false},        //
        {{0, 3}, 1, true},      // previous never touched
        {{1, 3}, 1, true},      // previous may be built
        {{2, 3}, 1, true},      // previous under construction
        {{3, 0}, 1, false},     // previous built and empty
        {{3, 4, 0}, 2, false},  // previous occupied
        {{3, 3}, 2, false},     // own entry beyond the list: the previous one decides
        {{3, 3}, 3, true},      // previous beyond the list reads as never touched
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoomState::IsLocked(c.states, c.room), c.locked)
            << "room " << c.room << " of " << testing::PrintToString(c.states);
    }
}

TEST_F(RoomStateTest, EachRoomShowsTheLookOfItsStoredState) {
    struct Case {
        std::vector<int> states;
        std::vector<Looks5> looks;  // rooms 0.. in order
        std::vector<int> stored;    // the stored entries of those rooms after the first frame
    };
    const Case cases[] = {
        // The first room shows its own state while all the others are locked.
        {{2, 0}, {kConstruction, kLocked, kLocked}, {2, 0, 0}},
        {{0}, {kUnbuilt, kLocked}, {1, 0}},
        // An unlocked room never touched becomes "may be built"; locked ones stay 0.
        {{3, 0, 0}, {kEmpty, kUnbuilt, kLocked}, {3, 1, 0}},
        {{4, 3, 1, 0}, {kOccupied, kEmpty, kUnbuilt, kLocked}, {4, 3, 1, 0}},
        // Behind a room under construction everything stays locked.
        {{3, 2, 0}, {kEmpty, kConstruction, kLocked}, {3, 2, 0}},
        {{3, 4, 4}, {kEmpty, kOccupied, kOccupied, kUnbuilt}, {3, 4, 4, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.states));
        Seed(c.states);
        for (std::size_t room = 0; room < c.states.size(); ++room) {
            if (c.states[room] == 2) StartedAgo(static_cast<int>(room), 5);
        }
        Load();
        for (std::size_t room = 0; room < c.looks.size(); ++room) {
            const int n = static_cast<int>(room);
            EXPECT_EQ(Looks(n), c.looks[room]) << "room " << n;
            EXPECT_EQ(Room(n).isUnlock, c.looks[room] != kLocked) << "room " << n;
            EXPECT_EQ(StoredState(n), c.stored[room]) << "room " << n;
        }
        harness.Restart();
    }
}

TEST_F(RoomStateTest, BuildingTheRoomBeforeUnlocksTheNextOnTheRefresh) {
    Seed({3, 2, 0, 0});
    StartedAgo(1, 5);
    Load();
    ASSERT_EQ(Looks(2), kLocked);

    Resources().roomUnlockList[1] = 3;
    EXPECT_EQ(Looks(2), kLocked) << "looks only change when the rooms are refreshed";
    Rooms().RefreshRoomState();
    EXPECT_EQ(Looks(1), kEmpty);
    EXPECT_EQ(Looks(2), kUnbuilt);
    EXPECT_EQ(StoredState(2), 1);
    EXPECT_EQ(Looks(3), kLocked) << "one room at a time: room 2 is not built yet";
    EXPECT_EQ(StoredState(3), 0);

    Resources().roomUnlockList[1] = 2;  // a room taken back under construction locks again
    Rooms().RefreshRoomState();
    EXPECT_EQ(Looks(2), kLocked);
}

TEST_F(RoomStateTest, AnEmptyRoomHidesItsSleepOverlayAndAnOccupiedOneLeavesIt) {
    Seed({3, 4});
    Load();
    engine::Node& emptyShadow = *Rooms().sleepShadow[0];
    engine::Node& occupiedShadow = *Rooms().sleepShadow[1];
    // The tenant schedule shows the overlays at night.
    emptyShadow.SetActive(true);
    occupiedShadow.SetActive(true);
    Rooms().RefreshRoomState();
    EXPECT_FALSE(emptyShadow.ActiveSelf());
    EXPECT_TRUE(occupiedShadow.ActiveSelf());
}

TEST_F(RoomStateTest, FurnitureIsDrawnAtEachPiecesLevel) {
    Seed({4, 3, 0});
    std::vector<std::vector<int>> levels(kFurnitureKinds, std::vector<int>(kRoomCount, 0));
    levels[0][1] = 5;  // bed
    levels[1][1] = 2;  // table
    levels[2][1] = 1;  // toilet
    levels[3][1] = 3;  // bath
    levels[4][1] = 0;  // kitchen: not there yet
    levels[5][1] = 4;  // deco
    const std::string_view keys[kFurnitureKinds] = {
        keys::kBedLevelAllList.name,     keys::kTableLevelAllList.name,
        keys::kToiletLevelList.name,     keys::kBathRoomLevelList.name,
        keys::kKitchenLevelAllList.name, keys::kDecorateLevelList.name};
    for (int k = 0; k < kFurnitureKinds; ++k)
        harness.Saves().Save(keys[k], levels[k]);
    Load();
    const FurnitureInformation& panel = *Hub().furnitureUi;
    for (int k = 0; k < kFurnitureKinds; ++k) {
        const std::string& sprite = Room(1).allFurniture[k]->Sprite();
        EXPECT_EQ(sprite, panel.InRoomSprite(k, levels[k][1])) << "kind " << k;
    }
    EXPECT_EQ(Room(1).allFurniture[0]->Sprite(), "furniture/bed_5");
    EXPECT_EQ(Room(1).allFurniture[4]->Sprite(), "furniture/kitchen_0");
    EXPECT_NE(Room(1).allFurniture[0]->Sprite(), Room(0).allFurniture[0]->Sprite())
        << "each room draws its own levels";
}

TEST_F(RoomStateTest, ALockedRoomDrawsNoFurnitureUntilThePreviousRoomIsBuilt) {
    Seed({3, 2, 0});
    StartedAgo(1, 5);
    std::vector<int> beds(kRoomCount, 0);
    beds[2] = 4;
    harness.Saves().Save(keys::kBedLevelAllList.name, beds);
    Load();
    EXPECT_EQ(Room(2).allFurniture[0]->Sprite(), "");

    Resources().roomUnlockList[1] = 3;
    Room(2).ShowFurniture();
    EXPECT_EQ(Room(2).allFurniture[0]->Sprite(), "furniture/bed_4");
}

}  // namespace
}  // namespace game::building_test
