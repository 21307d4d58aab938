// The water and electricity facilities: their volume arithmetic and completion, the upgrade as
// a checked action that sets the resource to the new total, and the panel over the room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/building/electric_manager.h"
#include "game/building/facility_manager.h"
#include "game/building/water_manager.h"
#include "tests/game/building/building_fixture.h"

namespace game::building_test {
namespace {

// The helpers take a Facility descriptor, and those that pick a panel compare its address with
// kWaterFacility. Pass the global descriptors themselves: a copy of the water one would be taken
// for the electric one.
class FacilityTest : public BuildingTest {
protected:
    // Call this before Load, so that the game starts from these levels.
    void StoreLevels(const Facility& facility, std::vector<int> levels) {
        harness.Saves().Save(facility.levels->name, levels);
    }
    // The empty fallback makes an upgrade that stored nothing fail against a four-entry list
    // instead of passing by chance.
    std::vector<int> StoredLevels(const Facility& facility) {
        return harness.Saves().Load(facility.levels->name, std::vector<int>{});
    }
    // The -1 fallback keeps a key that was never written apart from a resource that has really run
    // down to 0.
    int Amount(const Facility& facility) {
        return harness.Prefs().GetInt(facility.amount->name, -1);
    }
    engine::Node& Panel(const Facility& facility) {
        return harness.Find(&facility == &kWaterFacility ? "Canvas/WaterPanel"
                                                         : "Canvas/ElectricPanel");
    }
    FacilityManager& Manager(const Facility& facility) {
        return *Panel(facility).GetComponent<FacilityManager>();
    }
    // The panel is opened through the canvas, as in play, and 40 frames then run before a test
    // reads what it shows.
    void Open(const Facility& facility) {
        if (&facility == &kWaterFacility) {
            Canvas().WaterPanel(true);
        } else {
            Canvas().ElectricPanel(true);
        }
        harness.StepFrames(40);
    }
    std::string Label(const Facility& facility, const std::string& path) {
        return harness.Label(
            (&facility == &kWaterFacility ? "Canvas/WaterPanel/" : "Canvas/ElectricPanel/") + path);
    }
};

// Pointers rather than copies, because the fixture tells the two facilities apart by address.
const Facility* const kBoth[] = {&kWaterFacility, &kElectricFacility};

// The expected total is summed here from the content tables, so a balance change does not break
// the test. Completion is the sum of the levels over 12, rounded to two decimals and shown as a
// percentage.
TEST_F(FacilityTest, TheTotalIsEachUnitsVolumeAtItsLevelAndCompletionCountsLevelsOfTwelve) {
    Seed({3, 3, 3});
    Load();
    struct Case {
        FacilityLevels levels;
        float completion;
    };
    const Case cases[] = {
        {{1, 0, 0, 0}, 8},    // a new game: 1/12 = 0.0833 -> 0.08
        {{0, 0, 0, 0}, 0},    //
        {{2, 1, 0, 3}, 50},   // 6/12
        {{3, 3, 3, 2}, 92},   // 11/12 = 0.9167 -> 0.92
        {{3, 3, 3, 3}, 100},  //
    };
    for (const Facility* facility : kBoth) {
        for (const Case& c : cases) {
            int expected = 0;
            // Each entry of volume is a pointer to a member of the game data: it picks the unit's
            // own table, which is then indexed by the unit's level, with level 0 included.
            for (int unit = 0; unit < kFacilityUnits; ++unit)
                expected += (Data().*(facility->volume[unit]))[c.levels[unit]];
            EXPECT_EQ(TotalVolume(Data(), *facility, c.levels), expected);
            EXPECT_FLOAT_EQ(FacilityCompletion(c.levels), c.completion);
        }
    }
    // A new game's machine supplies exactly what a new game starts with.
    EXPECT_EQ(TotalVolume(Data(), kWaterFacility, {1, 0, 0, 0}), 30);
    EXPECT_EQ(TotalVolume(Data(), kElectricFacility, {1, 0, 0, 0}), 40);
}

// Only 3 is left of the resource before unit 1 goes from level 1 to 2. Afterwards the amount must
// equal the full total for {2, 2, 0, 0}, not 3 plus the gain, so an upgrade also refills what the
// rooms used.
TEST_F(FacilityTest, AnUpgradeSetsTheResourceToTheNewTotalWhateverWasSpent) {
    for (const Facility* facility : kBoth) {
        SCOPED_TRACE(facility->name);
        const int price = 1200;  // any price: the coins are set to exactly it
        Seed({3, 3, 3});
        StoreLevels(*facility, {2, 1, 0, 0});
        harness.Prefs().SetInt(facility->amount->name, 3);  // most of it spent on rooms
        Load();
        // The price table is indexed by the level the unit has now, so entry 1 is the cost of
        // going from level 1 to level 2.
        const int unitPrice = (Data().*(facility->price[1]))[1];
        // The coins are the unit's cost plus 1200, so exactly 1200 must be left after the charge.
        // They are written after Load, because the cost is read from the loaded game data.
        harness.Prefs().SetFloat(keys::kCoin.name, static_cast<float>(unitPrice + price));
        const Verdict v = UpgradeFacilityAction(Hub(), *facility, 1).Run();
        ASSERT_TRUE(v.Allowed());
        EXPECT_EQ(StoredLevels(*facility), (std::vector<int>{2, 2, 0, 0}));
        const int total = TotalVolume(Data(), *facility, {2, 2, 0, 0});
        EXPECT_EQ(Amount(*facility), total);
        // The saved amount and the live field are checked separately, since an upgrade has to
        // change both.
        EXPECT_EQ(facility == &kWaterFacility ? Resources().waterNum : Resources().electricNum,
                  total);
        EXPECT_FLOAT_EQ(Resources().coin, static_cast<float>(price));
        harness.Restart();
    }
}

// Each case starts a new game with one unit at a chosen level and coins at or just under the
// price. Level 2 is the last that can still be raised, level 3 is refused as the limit, and unit 4
// is one past the last.
TEST_F(FacilityTest, AnUpgradeNeedsItsExactPriceAndStopsAtTheTopLevel) {
    struct Case {
        const char* name;
        int unit, level;
        float coinShort;
        Refusal refusal;
    };
    const Case cases[] = {
        {"exactly affordable", 0, 1, 0, Refusal::None},
        {"a tenth short", 3, 0, 0.1f, Refusal::Unaffordable},
        {"the last level", 2, 2, 0, Refusal::None},
        {"at the top", 1, 3, 0, Refusal::AtLimit},
        {"no such unit", 4, 0, 0, Refusal::NoSuchTarget},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seed({3, 3, 3});
        std::vector<int> levels{1, 0, 0, 0};
        // The case with unit 4 has no entry in the four levels, so writing it would run past the
        // end of the vector.
        if (c.unit < kFacilityUnits) levels[c.unit] = c.level;
        StoreLevels(kWaterFacility, levels);
        // 7 is a marker that matches no total in use here: a refused upgrade must leave it alone,
        // while an allowed one would overwrite it with the new total.
        harness.Prefs().SetInt(keys::kWater.name, 7);
        Load();
        // This is also asked for a unit at the top and for unit 4, so the price function has to
        // return a number for both instead of indexing past its tables.
        const int price = FacilityUpgradePrice(Data(), kWaterFacility, c.unit, c.level);
        harness.Prefs().SetFloat(keys::kCoin.name, price - c.coinShort);
        const Verdict v = UpgradeFacilityAction(Hub(), kWaterFacility, c.unit).Run();
        EXPECT_EQ(v.refusal, c.refusal);
        if (!v.Allowed()) {
            EXPECT_EQ(StoredLevels(kWaterFacility), levels) << "a refused upgrade writes nothing";
            EXPECT_EQ(Amount(kWaterFacility), 7);
        }
        harness.Restart();
    }
}

// Follows a new game's panel from opening to closing. The 8% comes from one level of twelve, and
// the amount of 30 is the main unit's volume at level 1.
TEST_F(FacilityTest, AFreshFacilityShowsItsMainUnitAndThreeUnitsNotOwned) {
    Seed({3, 3, 3}, 100);
    Load();
    Open(kWaterFacility);
    FacilityManager& water = Manager(kWaterFacility);
    EXPECT_EQ(Label(kWaterFacility, "Detail/Completion/Percent"), "8%");
    EXPECT_EQ(Label(kWaterFacility, "Detail/Level"), "Lv.1");
    EXPECT_EQ(Label(kWaterFacility, "Detail/Name"), "Water tank");
    EXPECT_EQ(Label(kWaterFacility, "Detail/Volume/Amount"), "30");
    // Starts at 1 because unit 0 is owned from the beginning; the three others must show the icon
    // for a unit not yet bought.
    for (int unit = 1; unit < kFacilityUnits; ++unit)
        EXPECT_EQ(water.imageAll[unit]->Sprite(), "facility/icon_water_box_off");
    EXPECT_FALSE(water.wall->ActiveSelf()) << "the open panel uncovers the room";
    EXPECT_EQ(water.roomPos[0]->Sprite(), "facility/water_machine_1");
    // The machine's next level costs more than the 100 coins held: shown, not pressable.
    EXPECT_TRUE(water.upBtn->GetNode().ActiveSelf());
    EXPECT_FALSE(water.upBtn->Interactable());
    Canvas().WaterPanel(false);
    harness.StepFrames(40);
    EXPECT_TRUE(water.wall->ActiveSelf()) << "a closed panel covers it again";
}

// The digit is the unit's own index, so units 1 to 3 carry 1 to 3 and the main unit, index 0,
// carries none. The same rule holds in the other languages.
TEST_F(FacilityTest, AnExtraUnitIsNamedWithItsDigitAndNoSpace) {
    Seed({3, 3, 3});
    Load();
    struct Case {
        const Facility* facility;
        int unit, language;
        const char* name;
    };
    const Case cases[] = {
        {&kWaterFacility, 2, 0, "Water pump2"},
        {&kWaterFacility, 0, 9, "Wassertank"},
        {&kElectricFacility, 3, 0, "Electric machinery3"},
        {&kElectricFacility, 1, 8, "モーター1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnitName(Data(), *c.facility, c.unit, c.language), c.name);
    Open(kElectricFacility);
    Manager(kElectricFacility).Select(2);
    EXPECT_EQ(Label(kElectricFacility, "Detail/Name"), "Electric machinery2");
}

TEST_F(FacilityTest, AtTheTopEveryUnitShowsACompleteFacilityAndNoUpgrade) {
    // With a billion coins held, a missing upgrade button can only be due to the level, not to the
    // price.
    Seed({3, 3, 3}, 1e9f);
    StoreLevels(kElectricFacility, {3, 3, 3, 3});
    Load();
    Open(kElectricFacility);
    FacilityManager& electric = Manager(kElectricFacility);
    EXPECT_EQ(Label(kElectricFacility, "Detail/Completion/Percent"), "100%");
    for (int unit = 0; unit < kFacilityUnits; ++unit) {
        electric.Select(unit);
        EXPECT_FALSE(electric.upBtn->GetNode().ActiveSelf());
        EXPECT_TRUE(electric.topLevel->ActiveSelf());
        EXPECT_EQ(electric.upPriceNum, 0);
    }
}

// Unit 1 is bought from level 0 with the panel open throughout, so every label and picture checked
// must be refreshed by the upgrade itself, without opening the panel again.
TEST_F(FacilityTest, ThePanelsUpgradeRaisesTheUnitAndTheButtonFollowsTheCoins) {
    Seed({3, 3, 3});
    Load();
    const int price = FacilityUpgradePrice(Data(), kWaterFacility, 1, 0);
    Open(kWaterFacility);
    WaterManager& water = *Panel(kWaterFacility).GetComponent<WaterManager>();
    water.SelectWater(1);
    EXPECT_FALSE(water.upBtn->Interactable());
    Resources().SetCoin(static_cast<float>(price));  // the rent came in while it was open
    // Nothing is selected again after the coins arrive, so the button has to react to the change
    // of coins. Exactly the price is enough.
    EXPECT_TRUE(water.upBtn->Interactable());
    EXPECT_EQ(Label(kWaterFacility, "Upgrade/Price"), std::to_string(price));
    water.UpgradeWater();
    EXPECT_EQ(StoredLevels(kWaterFacility), (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(Label(kWaterFacility, "SlotBox1/Level"), "Lv.1");
    EXPECT_EQ(Label(kWaterFacility, "Detail/Level"), "Lv.1");
    EXPECT_EQ(water.imageAll[1]->Sprite(), "facility/icon_water_box_on");
    EXPECT_EQ(water.roomPos[1]->Sprite(), "facility/water_box_1");
    // Two levels of twelve are 0.1667, rounded to 17%.
    EXPECT_EQ(Label(kWaterFacility, "Detail/Completion/Percent"), "17%");
    EXPECT_EQ(Resources().waterNum, TotalVolume(Data(), kWaterFacility, {1, 1, 0, 0}));
    water.UpgradeWater();  // the coins are gone: a stale press charges nothing
    EXPECT_EQ(StoredLevels(kWaterFacility), (std::vector<int>{1, 1, 0, 0}));
}

}  // namespace
}  // namespace game::building_test
