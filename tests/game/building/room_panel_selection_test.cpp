// The room panel and the build list always show, and act on, what is selected and held now: a
// second room tapped while the panel is open, coins that fell below a price while a button
// was shown, a panel reopened while it was still closing.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/building/furniture_information.h"
#include "game/building/room_click.h"
#include "game/core/room_detail.h"
#include "game/scenes/ui_builder.h"
#include "tests/game/building/building_fixture.h"

namespace game::building_test {
namespace {

constexpr const char* kPanel = "Canvas/RoomPanel/";

class RoomPanelSelectionTest : public BuildingTest {
protected:
    // Writes only the tenant record; the room also needs state 4 in Seed() to count as occupied.
    // `name` is an index into the name list, not text.
    void StoreTenant(int room, int name, int variant, HumanJob job) {
        const int kind = static_cast<int>(job);
        harness.Saves().Save(
            keys::kRoomDetail.Name(room),
            RoomDetail{true, name, variant, kind, LookNumber(kind, variant), room, ""});
    }
    void StoreBed(int room, int level) {
        // The whole list is read back and saved so that the other rooms keep their levels. It must
        // already hold an entry for the room, so Seed() comes first.
        std::vector<int> beds = Stored(keys::kBedLevelAllList.name);
        beds[room] = level;
        harness.Saves().Save(keys::kBedLevelAllList.name, beds);
    }
    // A tap released on the room in the world, as the hit test hands it on.
    void TapRoom(int room, const char* look) {
        // Skips the hit test, so a room can be tapped whatever is open in front of it; the 0.6
        // seconds afterwards give the panel time to finish opening.
        RoomNode(room).Require(look).GetComponent<RoomClick>()->OnTap();
        harness.StepRealSeconds(0.6);
    }
    std::string Shown(const std::string& child) { return harness.Label(kPanel + child); }
    FurnitureInformation& Panel() { return *Hub().furnitureUi; }
    engine::Button& Upgrade() { return *Panel().upBtn; }
    RoomDetail Record(int room) {
        return harness.Saves().Load(keys::kRoomDetail.Name(room), RoomDetail{});
    }
};

TEST_F(RoomPanelSelectionTest, ASecondRoomTappedWhileThePanelIsOpenIsTheOneShownAndActedOn) {
    Seed({3, 4, 4}, 1000);
    // Different bed levels give different prices, 750 from level 2 and 320 from level 1, so a
    // panel that kept showing room 1 cannot pass for room 2.
    StoreBed(1, 2);
    StoreTenant(1, 2, 1, HumanJob::Model);
    StoreTenant(2, 5, 0, HumanJob::Worker);
    Load();
    TapRoom(1, "Occupied");
    ASSERT_EQ(Shown("Upgrade/Price"), "750") << "room 1's bed is at level 2";

    TapRoom(2, "Occupied");
    EXPECT_EQ(Shown("RoomName"), RoomNode(2).Name());
    EXPECT_EQ(Shown("Slotbed/Level"), "Lv.1");
    EXPECT_EQ(Shown("Upgrade/Price"), "320");
    EXPECT_EQ(Shown("Tenant/Name"), Data().boyName_en[5]);
    EXPECT_EQ(Panel().ShownRoom(), 2);

    // Read here rather than taken as 1000, because rent has been added since loading; the upgrade
    // is then measured from what is held.
    const float coins = Resources().coin;  // with the first hour's rent
    harness.Tap(std::string(kPanel) + "Upgrade");
    EXPECT_FLOAT_EQ(Resources().coin, coins - 320);
    EXPECT_EQ(Stored(keys::kBedLevelAllList.name)[2], 2);
    EXPECT_EQ(Stored(keys::kBedLevelAllList.name)[1], 2) << "room 1 is left alone";

    harness.Tap(std::string(kPanel) + "Tenant/KickOut");
    harness.Tap(std::string(kPanel) + "KickOutConfirm/Card/Confirm");
    EXPECT_FALSE(Record(2).isFull);
    EXPECT_TRUE(Record(1).isFull) << "the tenant whose card was not shown stays";
    EXPECT_EQ(StoredState(1), 4);
    EXPECT_EQ(StoredState(2), 3);
}

TEST_F(RoomPanelSelectionTest, AnUpgradeShownAffordableIsRefusedOnceBuildingSpentTheCoins) {
    // 400 coins cover the bed upgrade at 320 or room 3 at 300, but not both: after building, 100
    // are left.
    Seed({3, 3, 3}, 400, 30, 40);
    Load();
    TapRoom(0, "Empty");
    ASSERT_EQ(Shown("Upgrade/Price"), "320");
    ASSERT_TRUE(Upgrade().Interactable());

    // The build list opens over the panel, and building the next room takes 300 coins.
    Canvas().AllBuildPanel(true);
    harness.StepRealSeconds(0.6);
    ASSERT_TRUE(Entry(3).buildBtn->Click());
    ASSERT_FLOAT_EQ(Resources().coin, 100);
    EXPECT_FALSE(Upgrade().Interactable()) << "the panel follows the coins held";

    // Bypasses the disabled button, so the upgrade itself has to refuse.
    Panel().UpgradeFurniture();  // a press that comes anyway
    EXPECT_FLOAT_EQ(Resources().coin, 100);
    EXPECT_EQ(Stored(keys::kBedLevelAllList.name)[0], 1);
    EXPECT_EQ(Shown("Slotbed/Level"), "Lv.1");
}

TEST_F(RoomPanelSelectionTest, ABuildShownAffordableIsRefusedOnceTheCoinsFell) {
    const int price = 300;
    // Exactly the price, so that even the 40 for a deco puts room 3 out of reach: 260 held against
    // 300.
    Seed({3, 3, 3}, price, 30, 40);
    Load();
    Canvas().AllBuildPanel(true);
    harness.StepRealSeconds(0.6);
    ASSERT_EQ(Data().roomPrice[3], price);
    ASSERT_TRUE(Entry(3).buildBtn->GetNode().ActiveSelf());

    // A deco bought in room 0 takes 40 of them.
    Resources().SelectRoom(0);
    Canvas().RoomPanel(true);
    Panel().SelectFurniture(static_cast<int>(FurnitureTypes::Deco));
    Panel().UpgradeFurniture();
    ASSERT_FLOAT_EQ(Resources().coin, price - 40);
    EXPECT_FALSE(Entry(3).buildBtn->GetNode().ActiveSelf());
    EXPECT_EQ(Entry(3).buildPrice->GetColor(), ui::kRed);

    Entry(3).BuildingBtn();  // a press that comes anyway
    EXPECT_FLOAT_EQ(Resources().coin, price - 40);
    EXPECT_EQ(StoredState(3), 1);
    // A start time without state 2 would be half a build; the refusal has to come before either is
    // written.
    EXPECT_FALSE(harness.Prefs().HasKey(keys::kBuildTime.Name(3)));
    EXPECT_EQ(Blocks(3), (std::array<bool, 5>{false, true, false, false, false}));
}

TEST_F(RoomPanelSelectionTest, TheRoomPanelReopenedWhileClosingShowsTheNewSelection) {
    Seed({3, 3, 4}, 1000);
    StoreBed(1, 4);
    StoreTenant(2, 3, 2, HumanJob::Student);
    Load();
    Canvas().AllBuildPanel(true);
    harness.StepRealSeconds(0.6);
    Entry(1).NobodyBtn();
    harness.StepGameSeconds(0.6);
    ASSERT_EQ(Shown("Slotbed/Level"), "Lv.4");
    Canvas().RoomPanel(false);
    harness.StepGameSeconds(0.1);  // still shrinking
    // Guards the setup: with the panel already gone this would test a plain opening, not one that
    // interrupts the closing.
    ASSERT_TRUE(harness.Find(kPanel).ActiveSelf());

    Resources().SelectRoom(2);
    // The selection changes first, then the panel opens: it has to read room 2 even though the
    // closing of room 1's panel is still running.
    Canvas().RoomPanel(true);
    harness.StepGameSeconds(0.6);
    EXPECT_EQ(Shown("RoomName"), RoomNode(2).Name());
    EXPECT_EQ(Shown("Slotbed/Level"), "Lv.1");
    EXPECT_EQ(Shown("Upgrade/Price"), "320");
    EXPECT_EQ(Shown("Tenant/Name"), Data().boyName_en[3]);
    EXPECT_TRUE(harness.Find(std::string(kPanel) + "Tenant").ActiveSelf());
}

TEST_F(RoomPanelSelectionTest, TheBuildListReopenedWhileClosingShowsWhatHoldsNow) {
    Seed({3, 3, 3, 3, 2});
    // Room 4 is 100 seconds into its build; the clock later gains another 100 with no frame
    // stepped, so the reopening has to notice that the time ran out.
    StartedAgo(4, 100);
    Load();
    Canvas().AllBuildPanel(true);
    harness.StepRealSeconds(0.6);
    ASSERT_EQ(Blocks(4), (std::array<bool, 5>{false, false, true, false, false}));
    Canvas().AllBuildPanel(false);
    harness.StepRealSeconds(0.2);  // still rewinding
    harness.Clock().Advance(100);  // meanwhile the build time runs out

    Canvas().AllBuildPanel(true);
    // Checked straight after the call, without stepping a frame: reopening itself refreshes the
    // entries. Room 4 turns from block 2, under construction, to block 3, built, and that unlocks
    // room 5 at block 1.
    EXPECT_EQ(Blocks(4), (std::array<bool, 5>{false, false, false, true, false}));
    EXPECT_EQ(Blocks(5), (std::array<bool, 5>{false, true, false, false, false}));
}

// What the list shows for a room is what building it takes.
TEST_F(RoomPanelSelectionTest, TheBuildListShowsThePricesABuildTakes) {
    Seed({3, 3, 3}, 1000, 50, 60);
    Load();
    Canvas().AllBuildPanel(true);
    harness.StepRealSeconds(0.6);
    const std::string entry = "AllBuildPage/Bg/Board/List/Content/" + RoomNode(3).Name();
    const int coin = std::stoi(harness.Label(entry + "/Price/Coin/Amount"));
    const int water = std::stoi(harness.Label(entry + "/Price/Water/Amount"));
    const int electric = std::stoi(harness.Label(entry + "/Price/Electric/Amount"));
    EXPECT_EQ(coin, Data().roomPrice[3]);
    EXPECT_EQ(water, Data().roomWaterPrice);
    EXPECT_EQ(electric, Data().roomElectricPrice);
    // With free water or electricity the stocks would stay at 50 and 60 whether or not they were
    // charged.
    EXPECT_GT(water, 0);
    EXPECT_GT(electric, 0);

    harness.Tap(entry + "/Price/Build");
    EXPECT_FLOAT_EQ(Resources().coin, 1000.f - coin);
    // Measured with the figures read off the labels, so the display and the charge are compared
    // directly.
    EXPECT_EQ(Resources().waterNum, 50 - water);
    EXPECT_EQ(Resources().electricNum, 60 - electric);
    EXPECT_EQ(StoredState(3), 2);
}

}  // namespace
}  // namespace game::building_test
