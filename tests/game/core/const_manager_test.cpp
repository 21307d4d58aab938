/*
 * Checks what ConstManager makes of a store when it starts, and how later calls change its
 * resources, rent and furniture levels. A test writes preference rows and saved lists through the
 * harness first and then builds and activates the scene, mostly through Start. The order matters,
 * because seeding, upgrading, padding and repair have all taken place by the time Start returns.
 * Results are read from the component's public fields and, where persistence counts, from the
 * store as well.
 */
#include "game/core/const_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <ostream>
#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/save_keys.h"
#include "tests/harness/harness.h"

namespace game {
namespace {

using testing_support::Harness;

// GoogleTest builds a new fixture for each test, so every test begins with its own harness and
// whatever stores that brings. Rows a test needs must be written before it calls Start.
class ConstManagerTest : public ::testing::Test {
protected:
    // Builds the resources component with its four bar labels, after the hub that holds the
    // content, as the main scene does.
    ConstManager& Start() {
        engine::Scene& scene = harness.World().CreateScene("Main");
        scene.Root().AddChild("GameManager").AddComponent<GameManager>();
        engine::Node& node = scene.Root().AddChild("ConstManager");
        auto& manager = node.AddComponent<ConstManager>();
        // The labels are set before the scene is activated, because tests read the starting
        // amounts from them as soon as Start returns.
        manager.coinText = &node.AddChild("Coin").AddComponent<engine::Text>();
        manager.diamondText = &node.AddChild("Diamond").AddComponent<engine::Text>();
        manager.waterText = &node.AddChild("Water").AddComponent<engine::Text>();
        manager.electricText = &node.AddChild("Electric").AddComponent<engine::Text>();
        harness.World().ActivateScene(scene);
        return manager;
    }
    // Reads a list from the save store and not from the component, so a test can tell a stored
    // change from one held only in memory. The empty list is the fallback for a key that is not
    // there.
    std::vector<int> Stored(std::string_view key) {
        return harness.Saves().Load(key, std::vector<int>{});
    }

    Harness harness;
};

// No row or list is written before Start, which is what makes this a new game. The rooms at 0 to 2
// start in state 3 and the one at 3 is the first in state 0.
TEST_F(ConstManagerTest, FreshInstallSeedsThreeBuiltRoomsAndTheStartingResources) {
    ConstManager& m = Start();
    ASSERT_EQ(m.roomUnlockList.size(), 56u) << "24 seeded, 16 first-release, 16 appended";
    EXPECT_EQ(m.roomUnlockList[0], 3);
    EXPECT_EQ(m.roomUnlockList[2], 3);
    EXPECT_EQ(m.roomUnlockList[3], 0);
    EXPECT_EQ(m.bedLevelAllList[1], 1);
    EXPECT_EQ(m.toiletLevelList[2], 1);
    EXPECT_EQ(m.tableLevelAllList[0], 0);
    EXPECT_EQ(m.waterNum, 30);
    EXPECT_EQ(m.electricNum, 40);
    EXPECT_EQ(m.diamondNum, 0);
    EXPECT_EQ(m.coinText->GetText(), "0.0");
    EXPECT_EQ(m.waterText->GetText(), "30");
    EXPECT_FLOAT_EQ(m.currentRent, 0);
    EXPECT_EQ(m.furnitureLevelList.size(), 12u);
    // The start leaves both of these rows set. Other tests write the same two rows by hand to
    // stand for a save in the current form.
    EXPECT_EQ(harness.Prefs().GetInt(keys::kNewIn.name, 0), 1);
    EXPECT_EQ(harness.Prefs().GetInt(keys::kVersion1_1.name, 0), 1);
    EXPECT_EQ(Stored(keys::kRoomUnlockList.name), m.roomUnlockList);
}

TEST_F(ConstManagerTest, FirstReleaseSaveIsUpgradedOnceKeepingItsRooms) {
    // NewIn without a Version1_1 row, and with the lists under the first release's own keys, is
    // what makes this store an older save.
    harness.Prefs().SetInt(keys::kNewIn.name, 1);
    std::vector<int> rooms(16, 0), beds(16, 0);
    rooms[0] = 4;
    rooms[1] = 3;
    rooms[2] = 2;
    beds[0] = 3;
    harness.Saves().Save(keys::kRoomUnlock.name, rooms);
    harness.Saves().Save(keys::kBedLevelAll.name, beds);
    ConstManager& m = Start();
    // The 16 saved rooms stay in front and 16 more follow, which makes 32. A second upgrade after
    // the restart would show as a longer list.
    ASSERT_EQ(m.roomUnlockList.size(), 32u);
    EXPECT_EQ(std::vector<int>(m.roomUnlockList.begin(), m.roomUnlockList.begin() + 16), rooms);
    EXPECT_EQ(m.bedLevelAllList[0], 3);
    EXPECT_EQ(m.waterNum, 0) << "an upgraded save gets no new-game water";

    harness.Restart();
    ConstManager& again = Start();
    EXPECT_EQ(again.roomUnlockList.size(), 32u) << "the upgrade never runs twice";
}

// A new game is seeded only into a store that holds no game at all; a store that holds one but
// lost a preference row (or all of them) keeps its tower and reads the lost keys' defaults.
enum class PrefsLeft { Intact, NoNewIn, NewInAFloat, NoVersion, None };
// One damaged or complete store, with the room list length and the water expected after the start.
struct SeedCase {
    const char* name;
    PrefsLeft prefs;
    bool currentLists;  // else the first release's 16-room arrays
    std::size_t listLength;
    int water;
};
// GoogleTest finds this through the parameter's namespace and prints the case's name in place of
// the raw bytes of the struct.
void PrintTo(const SeedCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds the case parameter to the fixture, so Start and Stored work here as in the plain tests.
class SeedTest : public ConstManagerTest, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(SeedTest, OnlyAStoreWithNoGameAtAllIsSeeded) {
    const SeedCase& c = GetParam();
    std::vector<int> states(24, 0), beds(24, 0);
    states[0] = 4;
    states[1] = 3;
    states[3] = 2;
    beds[0] = 3;
    engine::PreferenceStore& prefs = harness.Prefs();
    // The None case writes no preference rows, so its water reads as 0 and not 7. The saved lists
    // alone must then be enough to show that a game exists.
    if (c.prefs != PrefsLeft::None) {
        // 7 is neither the 30 of a new game nor the 0 of a missing row, so the final amount tells
        // which of the three was used.
        prefs.SetInt(keys::kWater.name, 7);
        prefs.SetInt(keys::kNewIn.name, 1);
        if (c.currentLists) prefs.SetInt(keys::kVersion1_1.name, 1);
    }
    // The rows are first written whole and then one is damaged, so each case differs from the
    // intact store in a single row.
    if (c.prefs == PrefsLeft::NoNewIn) prefs.DeleteKey(keys::kNewIn.name);
    // Stores a float under the name that held an integer, so the row is present but of another
    // kind.
    if (c.prefs == PrefsLeft::NewInAFloat) prefs.SetFloat(keys::kNewIn.name, 1);
    // The current lists are still there, so the missing row must not set off the upgrade: the
    // length stays 24 and no rooms are appended.
    if (c.prefs == PrefsLeft::NoVersion) prefs.DeleteKey(keys::kVersion1_1.name);
    if (c.currentLists) {
        harness.Saves().Save(keys::kRoomUnlockList.name, states);
        harness.Saves().Save(keys::kBedLevelAllList.name, beds);
    } else {
        // The first release's form has 16 entries under the older keys, so only the front of the
        // test lists is saved.
        harness.Saves().Save(keys::kRoomUnlock.name,
                             std::vector<int>(states.begin(), states.begin() + 16));
        harness.Saves().Save(keys::kBedLevelAll.name,
                             std::vector<int>(beds.begin(), beds.begin() + 16));
    }
    ConstManager& m = Start();
    EXPECT_EQ(m.roomUnlockList.size(), c.listLength);
    // Both forms of save hold the first 16 rooms, so these can be compared in every case. What
    // follows them depends on whether rooms were appended.
    EXPECT_EQ(std::vector<int>(m.roomUnlockList.begin(), m.roomUnlockList.begin() + 16),
              std::vector<int>(states.begin(), states.begin() + 16));
    EXPECT_EQ(m.bedLevelAllList[0], 3);
    EXPECT_EQ(m.waterNum, c.water) << "no new-game water";
    EXPECT_EQ(Stored(keys::kRoomUnlockList.name), m.roomUnlockList) << "nothing overwritten";
}

INSTANTIATE_TEST_SUITE_P(
    Stores, SeedTest,
    ::testing::Values(SeedCase{"intact", PrefsLeft::Intact, true, 24, 7},
                      SeedCase{"no NewIn row", PrefsLeft::NoNewIn, true, 24, 7},
                      SeedCase{"NewIn of another kind", PrefsLeft::NewInAFloat, true, 24, 7},
                      SeedCase{"no Version1_1 row", PrefsLeft::NoVersion, true, 24, 7},
                      SeedCase{"no preferences at all", PrefsLeft::None, true, 24, 0},
                      SeedCase{"a first-release save without NewIn", PrefsLeft::NoNewIn, false, 32,
                               7}),
    [](const ::testing::TestParamInfo<SeedCase>& param) {
        // Test names may hold only letters, digits and underscores, so "no NewIn row" becomes
        // "noNewInrow". Two cases must not end up with the same name once the other characters are
        // gone.
        std::string name = param.param.name;
        // isalnum is undefined for a negative char, hence the cast to unsigned char.
        std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
        return name;
    });

TEST_F(ConstManagerTest, ShortOrMissingListsArePaddedToEveryRoom) {
    harness.Prefs().SetInt(keys::kNewIn.name, 1);
    harness.Prefs().SetInt(keys::kVersion1_1.name, 1);
    harness.Saves().Save(keys::kRoomUnlockList.name, std::vector<int>{3, 4});
    ConstManager& m = Start();
    // The two saved entries keep their places and 22 more are added behind them.
    EXPECT_EQ(m.roomUnlockList.size(), 24u);
    EXPECT_EQ(m.roomUnlockList[1], 4);
    EXPECT_EQ(m.bedLevelAllList.size(), 24u) << "a lost key reads as an empty list, then pads";
    m.CalculateRent();  // reads every list at the occupied room: must stay in range
    // Room 1 is occupied, but its lost bed list was padded with zeros, and level 0 pays nothing.
    EXPECT_FLOAT_EQ(m.currentRent, 0);
}

TEST_F(ConstManagerTest, RentCountsTheOccupiedRoomsThemselves) {
    harness.Prefs().SetInt(keys::kNewIn.name, 1);
    harness.Prefs().SetInt(keys::kVersion1_1.name, 1);
    std::vector<int> states(24, 0);
    // State 4 is an occupied room and 3 a built but empty one, so rooms 0 and 2 pay and room 1
    // does not.
    states[0] = 4;
    states[1] = 3;
    states[2] = 4;
    std::vector<int> beds(24, 0), toilets(24, 0), tables(24, 0), decos(24, 0);
    // Assigning three values shrinks the list to three entries, so the resize is needed to fill it
    // with zeros up to 24 again.
    beds = {1, 5, 2};
    beds.resize(24);
    toilets = {1, 3, 1};
    toilets.resize(24);
    tables[2] = 1;
    decos[2] = 1;
    harness.Saves().Save(keys::kRoomUnlockList.name, states);
    harness.Saves().Save(keys::kBedLevelAllList.name, beds);
    harness.Saves().Save(keys::kToiletLevelList.name, toilets);
    harness.Saves().Save(keys::kTableLevelAllList.name, tables);
    harness.Saves().Save(keys::kDecorateLevelList.name, decos);
    ConstManager& m = Start();
    // Room 0: bed 7 + toilet 5; room 2: bed 13 + toilet 5 + table 2.5 + deco 1.5. Room 1's
    // luxury furniture pays nothing while it is empty.
    EXPECT_FLOAT_EQ(m.RoomRent(0), 12);
    // CalculateRent has not been called here: the start has already worked out the total.
    EXPECT_FLOAT_EQ(m.currentRent, 12 + 22);
}

// The tables are the hub's content. Whole-coin tables add as integers before the first
// fractional one joins: at 2^24 a float cannot hold the odd sums, so summing in float from
// the start would lose the two single coins.
TEST_F(ConstManagerTest, RentIsReadFromTheHubsContentInThePayoutsOrder) {
    harness.Prefs().SetInt(keys::kNewIn.name, 1);
    harness.Prefs().SetInt(keys::kVersion1_1.name, 1);
    // Only room 0 has level 1. The same list serves for the bed, toilet, bath and table, so each
    // reads entry 1 of its rent table.
    std::vector<int> states(24, 0), ones(24, 0);
    states[0] = 4;
    ones[0] = 1;
    harness.Saves().Save(keys::kRoomUnlockList.name, states);
    for (std::string_view key : {keys::kBedLevelAllList.name, keys::kToiletLevelList.name,
                                 keys::kBathRoomLevelList.name, keys::kTableLevelAllList.name}) {
        harness.Saves().Save(key, ones);
    }
    ConstManager& m = Start();
    ASSERT_FLOAT_EQ(m.currentRent, 7 + 5 + 5 + 2.5f);
    // Taken by reference, so the changes below reach the tables the rent is read from. A copy
    // would leave the rent as it was.
    DataManager& data = GameManager::Instance(m.GetScene())->dataManager;
    // The bed pays 16777216, and the toilet and the bath each pay 1 from the table they share,
    // making 16777218, which a float can hold. Added one by one as floats, each 1 would be rounded
    // away and the total would stay at 16777216.
    data.bedRent[1] = 1 << 24;
    data.bathToileRent[1] = 1;
    // The fractional table still takes part in the sum but adds nothing, so the expected total is
    // a whole number.
    data.tableRent[1] = 0;
    m.CalculateRent();
    // Compared exactly on purpose: at this size EXPECT_FLOAT_EQ allows a difference of 8 and would
    // accept a total that had lost both coins.
    EXPECT_EQ(m.currentRent, static_cast<float>((1 << 24) + 2));
}

TEST_F(ConstManagerTest, WithoutAHubNothingPaysRent) {
    harness.Prefs().SetInt(keys::kNewIn.name, 1);
    harness.Prefs().SetInt(keys::kVersion1_1.name, 1);
    std::vector<int> states(24, 0), beds(24, 0);
    states[0] = 4;
    beds[0] = 1;  // pays 7 where there are tables
    harness.Saves().Save(keys::kRoomUnlockList.name, states);
    harness.Saves().Save(keys::kBedLevelAllList.name, beds);
    // The scene is built by hand because Start would add the GameManager. The labels are not given
    // either, so the start must manage without them too.
    engine::Scene& scene = harness.World().CreateScene("Main");
    auto& m = scene.Root().AddChild("ConstManager").AddComponent<ConstManager>();
    harness.World().ActivateScene(scene);
    EXPECT_EQ(m.RoomRent(0), 0);
    EXPECT_EQ(m.currentRent, 0);
}

// Damaged values read as their defaults at the start, so none of them survives into the game.
TEST_F(ConstManagerTest, ResourcesAndRoomsOutOfRangeReadAsTheirDefaultsAtStart) {
    harness.Prefs().SetInt(keys::kNewIn.name, 1);
    harness.Prefs().SetInt(keys::kVersion1_1.name, 1);
    harness.Prefs().SetFloat(keys::kCoin.name, std::numeric_limits<float>::quiet_NaN());
    harness.Prefs().SetInt(keys::kDiamond.name, -4);
    harness.Prefs().SetInt(keys::kWater.name, 12);
    std::vector<int> states(24, 3), beds(24, 1);
    // State 7 and bed level 40 are both out of range. The entries around them hold ordinary
    // values, to show that a repair changes one entry and not the whole list.
    states[5] = 7;
    beds[6] = 40;
    harness.Saves().Save(keys::kRoomUnlockList.name, states);
    harness.Saves().Save(keys::kBedLevelAllList.name, beds);
    // Capturing has to begin before Start, since the messages are written while the stored values
    // are being read.
    testing::internal::CaptureStderr();
    ConstManager& m = Start();
    const std::string said = testing::internal::GetCapturedStderr();
    // One line for each damaged value: the coins, the diamonds, the state of room 5 and the bed of
    // room 6. The water row of 12 is in range and adds none.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 4) << said;
    EXPECT_EQ(m.coinText->GetText(), "0.0");
    // The fallback of -1 tells a row that was stored as 0 from one that is missing.
    EXPECT_FLOAT_EQ(harness.Prefs().GetFloat(keys::kCoin.name, -1), 0) << "no NaN stays stored";
    EXPECT_EQ(m.diamondNum, 0);
    EXPECT_EQ(m.waterNum, 12);
    EXPECT_EQ(m.roomUnlockList[5], 0);
    EXPECT_EQ(m.roomUnlockList[4], 3);
    EXPECT_EQ(m.bedLevelAllList[6], 0);
    m.SetCoin(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(m.coin, 0) << "a NaN added reads as nothing";
}

// SetCoin adds to the total. 300 less 1000 stops at 0 and no debt is kept, so adding 12.5 gives
// 12.5 and not -687.5.
TEST_F(ConstManagerTest, CoinsClampAtZeroAndShowOneDecimal) {
    ConstManager& m = Start();
    m.SetCoin(300);
    m.SetCoin(-1000);
    EXPECT_EQ(m.coinText->GetText(), "0.0");
    EXPECT_FLOAT_EQ(harness.Prefs().GetFloat(keys::kCoin.name, -1), 0);
    m.SetCoin(12.5f);
    EXPECT_EQ(m.coinText->GetText(), "12.5");
    EXPECT_FLOAT_EQ(m.coin, 12.5f);
}

TEST_F(ConstManagerTest, SetValueAddsOnlyWhenAskedAndClamps) {
    ConstManager& m = Start();
    // With false the 5 is ignored and the stored total is read again, so the water stays at 30.
    m.SetValue(5, keys::kWater, false);
    EXPECT_EQ(m.waterNum, 30);
    // 30 less 45 would be -15. The clamped 0 must reach the preference row as well as the field.
    m.SetValue(-45, keys::kWater, true);
    EXPECT_EQ(m.waterNum, 0);
    EXPECT_EQ(harness.Prefs().GetInt(keys::kWater.name, -1), 0);
    harness.Prefs().SetInt(keys::kDiamond.name, 7);  // a writer that stored a total itself
    // The same re-reading picks up the 7 stored directly above and brings both the field and the
    // label into line with it.
    m.SetValue(0, keys::kDiamond, false);
    EXPECT_EQ(m.diamondNum, 7);
    EXPECT_EQ(m.diamondText->GetText(), "7");
}

TEST_F(ConstManagerTest, FurnitureLevelsGoIntoTheirRoomsListAndTheSelectedRoomsCopy) {
    ConstManager& m = Start();
    // The room is selected first, then LoadFurnitureLevel fills furnitureLevelList with that
    // room's levels. Entry 0 is the bed.
    m.SelectRoom(2);
    m.LoadFurnitureLevel();
    EXPECT_EQ(m.furnitureLevelList[0], 1);
    // The arguments are the room, the kind of furniture and the new level. Room 2 is the selected
    // one, so both its stored list and the copy have to change.
    m.SetFurnitureLevel(2, 0, 2);
    m.SetFurnitureLevel(2, 6, 3);   // not a kind: nothing
    m.SetFurnitureLevel(99, 0, 3);  // no such room: nothing
    EXPECT_EQ(Stored(keys::kBedLevelAllList.name)[2], 2);
    EXPECT_EQ(Stored(keys::kBedLevelAllList.name)[1], 1);
    EXPECT_EQ(m.furnitureLevelList[0], 2) << "the selected room's copy follows";
    m.SetFurnitureLevel(1, 0, 4);
    EXPECT_EQ(m.furnitureLevelList[0], 2) << "another room's level leaves it";
    EXPECT_EQ(Stored(keys::kBedLevelAllList.name)[1], 4);
}

}  // namespace
}  // namespace game
