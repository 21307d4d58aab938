// The room actions on their own: what each checks, what it charges, that a check changes
// nothing, that a refused run writes nothing, and that the views hear of a run once.
#include "game/building/room_actions.h"

#include <gtest/gtest.h>

#include "game/core/room_detail.h"
#include "tests/game/building/building_fixture.h"

namespace game::building_test {
namespace {

// The table tests seed the stores, load the scene and pass each action through CheckThenRun(),
// which holds the rules common to the actions; the tables then add what one case expects.
class RoomActionsTest : public BuildingTest {
protected:
    // Everything an action may write, to compare before and after.
    struct Snapshot {
        // Take() fills these members by position, so one added or moved here must be added or
        // moved there too; two swapped ints would still compile.
        float coin;
        int diamond, water, electric;
        std::vector<int> states, beds, tables;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() {
        // Reads the stores, not the copies in Resources(), so a write is seen where it would be
        // kept. The fallback of -1 tells a missing key from a stored 0, so creating a key with 0
        // counts as a change.
        const engine::PreferenceStore& p = harness.Prefs();
        return {p.GetFloat(keys::kCoin.name, -1),     p.GetInt(keys::kDiamond.name, -1),
                p.GetInt(keys::kWater.name, -1),      p.GetInt(keys::kElectric.name, -1),
                Stored(keys::kRoomUnlockList.name),   Stored(keys::kBedLevelAllList.name),
                Stored(keys::kTableLevelAllList.name)};
    }
    // Checks, then runs: both must agree, and a refused run must leave the stores as they were.
    Verdict CheckThenRun(PlayerAction&& action) {
        const Snapshot before = Take();
        const Verdict checked = action.Check();
        EXPECT_EQ(Take(), before) << "a check changes nothing";
        // The same object is run after its check and must reach the same verdict. Nothing has
        // changed in between, so a difference in refusal or price can only come from the action.
        const Verdict ran = action.Run();
        EXPECT_EQ(ran.refusal, checked.refusal);
        EXPECT_EQ(ran.price, checked.price);
        if (!ran.Allowed()) {
            EXPECT_EQ(Take(), before) << "a refused run writes nothing";
        }
        return ran;
    }
};

TEST_F(RoomActionsTest, BuildingNeedsAnUnlockedRoomNeverBuiltAndEveryResourceItCosts) {
    struct Case {
        const char* name;
        std::vector<int> states;
        int room;
        // How far each stock is below the room's price, not how much is held: 0 means exactly
        // enough. With room 3 at 300 coins, 0.1 leaves 299.9, which must not be rounded up to
        // enough.
        float coinShort;
        int waterShort, electricShort;
        Refusal refusal;
        Shortfall shortfall;
    };
    // Three states cover rooms 0 to 2, so room 3 is the next to build and lies beyond the seeded
    // list; the second case seeds its 0 explicitly. A state of 2 at room 3 blocks both a second
    // build there and room 4 behind it.
    const Case cases[] = {
        {"exactly affordable", {3, 3, 3}, 3, 0, 0, 0, Refusal::None, {}},
        {"stored 0 builds like 1", {3, 3, 3, 0}, 3, 0, 0, 0, Refusal::None, {}},
        {"a tenth of a coin short", {3, 3, 3}, 3, 0.1f, 0, 0, Refusal::Unaffordable, {true}},
        {"water and electricity short",
         {3, 3, 3},
         3,
         0,
         1,
         1,
         Refusal::Unaffordable,
         {false, false, true, true}},
        {"locked behind a room under way", {3, 3, 3, 2}, 4, 0, 0, 0, Refusal::WrongState, {}},
        {"already under way", {3, 3, 3, 2}, 3, 0, 0, 0, Refusal::WrongState, {}},
        {"already built", {3, 3, 3}, 2, 0, 0, 0, Refusal::WrongState, {}},
        {"no such room", {3, 3, 3}, 99, 0, 0, 0, Refusal::NoSuchTarget, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seed(c.states);
        Load();
        // Room 99 would index past the price table, so the lookup here falls back to room 23 while
        // the action is still given 99. The other cases use rooms 2 to 4 and are unaffected.
        const int room = std::min(c.room, 23);
        const float price = static_cast<float>(Data().roomPrice[room]);
        // The stocks are written after Load(), replacing what Seed() left, so the verdict has to
        // follow the amounts held when the action is checked.
        harness.Prefs().SetFloat(keys::kCoin.name, price - c.coinShort);
        harness.Prefs().SetInt(keys::kWater.name, Data().roomWaterPrice - c.waterShort);
        harness.Prefs().SetInt(keys::kElectric.name, Data().roomElectricPrice - c.electricShort);
        const Verdict v = CheckThenRun(BuildRoomAction(Hub(), c.room));
        EXPECT_EQ(v.refusal, c.refusal);
        EXPECT_EQ(v.shortfall, c.shortfall);
        if (v.Allowed()) {
            EXPECT_EQ(v.price, (Price{price, 0, Data().roomWaterPrice, Data().roomElectricPrice}));
            EXPECT_EQ(StoredState(room), 2);
            EXPECT_FLOAT_EQ(harness.Prefs().GetFloat(keys::kCoin.name, -1), 0);
            EXPECT_EQ(harness.Prefs().GetInt(keys::kWater.name, -1), 0);
            EXPECT_EQ(harness.Prefs().GetString(keys::kBuildTime.Name(room), ""),
                      "2026-12-23T10:00:00Z");
        }
        harness.Restart();
    }
}

// The price is the action's own, from the room's time left: room 3 takes a minute, room 6 ten.
TEST_F(RoomActionsTest, FinishingNowNeedsARoomUnderConstructionAndThePriceOfItsTimeLeft) {
    struct Case {
        const char* name;
        // startedAgo is in seconds. Room 6 takes 600, so 124 is just past the first fifth at 120
        // and the price has fallen from 10 diamonds to 8; 7 in hand are then one short.
        int room, state, startedAgo, diamonds;
        FinishPayment payment;
        Refusal refusal;
        // Expected for refused cases too: a built room still reports 1 diamond, and an advert
        // reports 0 for it.
        int price;
    };
    const Case cases[] = {
        {"exactly the diamonds", 3, 2, 0, 1, FinishPayment::Diamonds, Refusal::None, 1},
        {"one diamond short", 3, 2, 0, 0, FinishPayment::Diamonds, Refusal::Unaffordable, 1},
        {"the whole price", 6, 2, 0, 10, FinishPayment::Diamonds, Refusal::None, 10},
        {"fallen at the first fifth", 6, 2, 124, 8, FinishPayment::Diamonds, Refusal::None, 8},
        {"short of the fallen price", 6, 2, 124, 7, FinishPayment::Diamonds, Refusal::Unaffordable,
         8},
        {"an advert pays", 6, 2, 0, 0, FinishPayment::Advert, Refusal::None, 0},
        {"already built", 3, 3, 0, 50, FinishPayment::Diamonds, Refusal::WrongState, 1},
        {"an advert too late", 3, 3, 0, 0, FinishPayment::Advert, Refusal::WrongState, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rooms before the target are built so that it is not locked, and push_back puts the
        // tested state at index c.room: room 3 in state 2 gives {3, 3, 3, 2}.
        std::vector<int> states(c.room, 3);
        states.push_back(c.state);
        Seed(states, 0, 0, 0, c.diamonds);
        StartedAgo(c.room, c.startedAgo);
        Load();
        const Verdict v = CheckThenRun(FinishConstructionAction(Hub(), c.room, c.payment));
        EXPECT_EQ(v.refusal, c.refusal);
        EXPECT_EQ(v.price.diamond, c.price);
        if (v.Allowed()) {
            EXPECT_EQ(Resources().diamondNum, c.diamonds - c.price);
            EXPECT_EQ(StoredState(c.room), 3);
            EXPECT_EQ(Stored(keys::kBedLevelAllList.name)[c.room], 1);
            EXPECT_EQ(Stored(keys::kToiletLevelList.name)[c.room], 1);
        }
        harness.Restart();
    }
}

TEST_F(RoomActionsTest, UpgradingNeedsABuiltRoomAPieceBelowItsCapAndItsPrice) {
    struct Case {
        const char* name;
        // The level already owned, which decides the price of the next one: 60 from level 0, 230
        // from level 1. At 5 there is no next level, so the expected price is 0 even when paying
        // with coins.
        int state, tableLevel;
        float coin;
        Payment payment;
        Refusal refusal;
        float price;
    };
    const Case cases[] = {
        {"exactly the price", 3, 0, 60, Payment::Coins, Refusal::None, 60},
        {"an occupied room", 4, 1, 230, Payment::Coins, Refusal::None, 230},
        {"a coin short", 3, 0, 59, Payment::Coins, Refusal::Unaffordable, 60},
        {"the tutorial's is free", 3, 0, 0, Payment::Free, Refusal::None, 0},
        {"at the cap", 3, 5, 1e6f, Payment::Coins, Refusal::AtLimit, 0},
        {"the tutorial's at the cap", 3, 5, 0, Payment::Free, Refusal::AtLimit, 0},
        // Its completion would set the bed and toilet over whatever was bought meanwhile.
        {"still under construction", 2, 0, 1e6f, Payment::Coins, Refusal::WrongState, 60},
    };
    const int table = static_cast<int>(FurnitureTypes::Table);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seed({3, 3, c.state}, c.coin);
        std::vector<int> tables(kRoomCount, 0);
        tables[2] = c.tableLevel;
        harness.Saves().Save(keys::kTableLevelAllList.name, tables);
        // Matters for state 2: the construction has just begun, so loading does not complete it
        // before the check.
        StartedAgo(2, 0);
        Load();
        const Verdict v = CheckThenRun(UpgradeFurnitureAction(Hub(), 2, table, c.payment));
        EXPECT_EQ(v.refusal, c.refusal);
        EXPECT_FLOAT_EQ(v.price.coin, c.price);
        if (v.Allowed()) {
            EXPECT_EQ(Stored(keys::kTableLevelAllList.name)[2], c.tableLevel + 1);
            EXPECT_FLOAT_EQ(Resources().coin, c.coin - c.price);
        }
        harness.Restart();
    }
}

TEST_F(RoomActionsTest, KickingOutNeedsAnOccupiedRoom) {
    for (const int state : {3, 2, 1}) {
        SCOPED_TRACE(state);
        Seed({3, 3, state});
        Load();
        EXPECT_EQ(CheckThenRun(KickOutTenantAction(Hub(), 2)).refusal, Refusal::WrongState);
        harness.Restart();
    }
    Seed({3, 3, 4});
    harness.Saves().Save(keys::kRoomDetail.Name(2), RoomDetail{true, 1, 0, 3, 6, 2, "1#201"});
    Load();
    EXPECT_TRUE(CheckThenRun(KickOutTenantAction(Hub(), 2)).Allowed());
    EXPECT_EQ(StoredState(2), 3);
    EXPECT_FALSE(harness.Saves().Load(keys::kRoomDetail.Name(2), RoomDetail{}).isFull);
}

// Stands in for the tenant roster: remembers which rooms it was asked to empty.
class EvictionStandIn : public engine::Component, public TenantEviction {
public:
    void KickOutTenant(int room) override { rooms.push_back(room); }
    std::vector<int> rooms;
};

// The roster is the one writer of tenant records: with none wired nobody can be kicked out,
// and whatever implements its port is the one asked.
TEST_F(RoomActionsTest, KickingOutGoesThroughTheRosterAlone) {
    Seed({3, 3, 4});
    harness.Saves().Save(keys::kRoomDetail.Name(2), RoomDetail{true, 1, 0, 3, 6, 2, "1#201"});
    Load();
    Hub().tenantRoster = nullptr;
    EXPECT_EQ(CheckThenRun(KickOutTenantAction(Hub(), 2)).refusal, Refusal::NoSuchTarget);
    EXPECT_TRUE(harness.Saves().Load(keys::kRoomDetail.Name(2), RoomDetail{}).isFull);

    auto& standIn = Scene().Root().AddChild("StandIn").AddComponent<EvictionStandIn>();
    Hub().tenantRoster = &standIn;
    EXPECT_TRUE(CheckThenRun(KickOutTenantAction(Hub(), 2)).Allowed());
    // One entry, though the action was both checked and run: Check() must not reach the port.
    EXPECT_EQ(standIn.rooms, std::vector<int>{2});
    EXPECT_EQ(StoredState(2), 3);
}

// A run spends and writes several records; those who listen hear of it once, when it is done.
TEST_F(RoomActionsTest, ARunReachesTheListenersOnceWithEveryWriteDone) {
    Seed({3, 3, 3}, 1000, 30, 40);
    Load();
    int notices = 0;
    int stateSeen = -1;
    float coinSeen = -1;
    // Values are read inside the callback, not after the run, so a notice sent between the payment
    // and the state change would show up as state 1 or 1000 coins. The subscription is declared
    // after the variables it captures by reference, so it is destroyed before them.
    engine::Subscription listening = Resources().OnChange([&] {
        ++notices;
        stateSeen = Resources().RoomStateOf(3);
        coinSeen = Resources().coin;
    });
    ASSERT_TRUE(BuildRoomAction(Hub(), 3).Run().Allowed());
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(stateSeen, 2);
    EXPECT_FLOAT_EQ(coinSeen, 1000.f - Data().roomPrice[3]);

    EXPECT_FALSE(BuildRoomAction(Hub(), 3).Run().Allowed());
    EXPECT_EQ(notices, 1) << "a refused run tells nobody";
    Resources().SelectRoom(Resources().roomNum);
    EXPECT_EQ(notices, 1) << "selecting the selected room changes nothing";
    Resources().SelectRoom(Resources().roomNum + 1);
    EXPECT_EQ(notices, 2);
}

}  // namespace
}  // namespace game::building_test
