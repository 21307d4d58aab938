// The public building: what starting each level takes, the construction by the wall clock, the
// one completion whoever finishes it, and the opening hours with the serving table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/numbers.h"
#include "engine/render/particle_emitter.h"
#include "game/building/public_actions.h"
#include "game/core/ports.h"
#include "game/scenes/ui_builder.h"
#include "game/tenants/human_manager.h"
#include "tests/game/building/public_fixture.h"

namespace game::building_test {
namespace {

// A task entry on screen that counts what it was told.
class RecordingTask : public engine::Component, public TaskEntry {
public:
    // Counts facility completions alone; other task types fall through, so the count equals the
    // number of completions announced.
    void ReceiveCondition(TasksType type) override {
        if (type == TasksType::BuildFacility) ++facilities;
    }
    int facilities = 0;
};

// Stored state is seeded first and the scene loaded after it, since the keys are prepared for the
// load to read. Cases run in a loop end with a restart, so the next one can seed again before its
// own load.
class PublicBuildingTest : public PublicTest {
protected:
    // Stores exactly the price content asks for the next level, less what each case holds back.
    void Afford(int level, float coinShort, int waterShort, int electricShort, int diamonds = 0) {
        // The price is looked up by the level being left: 0 gives the price of turning the lot
        // into the cafe, 1 that of the dining hall.
        const Price p = Prices().BuildPrice(level);
        Seed({3, 3, 3}, p.coin - coinShort, p.water - waterShort, p.electric - electricShort,
             diamonds);
        // Also clears the construction flag and the hired waiters, so a case that needs either
        // must set it after this call.
        SetPublic(level);
    }
    // Read from the same content the game loads, so a change of prices there does not break these
    // tests.
    PublicBuildingData Prices() {
        return LoadDataManager(*harness.World().GetServices().content).publicBuilding;
    }
};

// Checks both the views and the action behind them: a shortfall must hide the button and redden
// only the amount that is short, and the press itself must refuse as well.
TEST_F(PublicBuildingTest, TheLotIsBuiltWithExactlyItsPriceAndNotATenthLess) {
    struct Case {
        const char* name;
        float coinShort;
        int waterShort, electricShort;
        // The flags are filled by position: coin is first, water third and electricity fourth. An
        // empty pair of braces means nothing is short.
        Shortfall shortfall;
    };
    const Case cases[] = {
        {"exactly affordable", 0, 0, 0, {}},
        {"a tenth of a coin short", 0.1f, 0, 0, {true}},
        {"a drop of water short", 0, 1, 0, {false, false, true}},
        {"a spark short", 0, 0, 1, {false, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Afford(0, c.coinShort, c.waterShort, c.electricShort);
        Load();
        Canvas().AllBuildPanel(true);
        harness.StepFrames(30);
        const bool affordable = !c.shortfall.Any();
        EXPECT_EQ(PublicEntry().buildBtn->GetNode().ActiveSelf(), affordable);
        // Comparing the two booleans tests both directions: red when this resource is short, and
        // not red when another one is.
        EXPECT_EQ(PublicEntry().priceText->GetColor() == ui::kRed, c.shortfall.coin);
        EXPECT_EQ(PublicEntry().waterText->GetColor() == ui::kRed, c.shortfall.water);
        EXPECT_EQ(PublicEntry().electricText->GetColor() == ui::kRed, c.shortfall.electric);
        EXPECT_EQ(harness.Label("AllBuildPage/Bg/Board/PublicBuilding/Price/Row/Coin/Amount"),
                  engine::FormatShortest(Prices().BuildPrice(0).coin));
        PublicEntry().UpGradePublicBuild();  // pressed anyway: a stale button must not build
        EXPECT_EQ(IsBuilding(), affordable ? 1 : 0);
        if (affordable) {
            // The stock was exactly the price, so anything other than zero here means a wrong
            // charge.
            EXPECT_FLOAT_EQ(Resources().coin, 0);
            EXPECT_EQ(Resources().waterNum, 0);
            EXPECT_EQ(Resources().electricNum, 0);
            // What is stored is the moment of the start, not the time left; the remaining seconds
            // are worked out from it after a reload.
            EXPECT_EQ(harness.Prefs().GetString(keys::kPublicBuildingTime.name, ""),
                      "2026-12-23T10:00:00Z");
            EXPECT_EQ(Look(), "Construction");
        } else {
            // Check only asks and leaves the state alone, so it can name the shortfall after the
            // refused press.
            EXPECT_EQ(BuildPublicAction(Hub(), PublicBuildFrom::BuildList).Check().shortfall,
                      c.shortfall);
            EXPECT_EQ(Look(), "Lot");
        }
        harness.Restart();
    }
}

// The two ways in share one price and differ in the levels they accept: the list builds from the
// lot or the cafe, the panel from the cafe alone.
TEST_F(PublicBuildingTest, TheDiningHallCostsTheSameFromTheListAndFromItsPanel) {
    struct Case {
        const char* name;
        int level;
        float coinShort;
        Refusal list, panel;
    };
    const Case cases[] = {
        {"the cafe, exactly affordable", 1, 0, Refusal::None, Refusal::None},
        {"the cafe, a coin short", 1, 1, Refusal::Unaffordable, Refusal::Unaffordable},
        {"the lot: the panel only expands a cafe", 0, 0, Refusal::None, Refusal::WrongState},
        {"the dining hall stands", 2, 0, Refusal::AtLimit, Refusal::AtLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stock is always measured against the dining hall's price; the next line then
        // replaces the level. The lot case therefore holds the dining hall's price, not the lot's.
        Afford(1, c.coinShort, 0, 0);
        SetPublic(c.level);
        Load();
        const Verdict list = BuildPublicAction(Hub(), PublicBuildFrom::BuildList).Check();
        const Verdict panel = BuildPublicAction(Hub(), PublicBuildFrom::DiningPanel).Check();
        EXPECT_EQ(list.refusal, c.list);
        EXPECT_EQ(panel.refusal, c.panel);
        // Only at the cafe do both ways lead to the same next level, so only there are the prices
        // compared.
        if (c.level == 1) {
            EXPECT_EQ(panel.price, list.price);
        }
        Canvas().DiningUpgradePanel(true);
        harness.StepFrames(30);
        // Here buildBtn is active when building is refused, the reverse of the build list's field
        // of the same name.
        EXPECT_EQ(DiningPanel().buildBtn->ActiveSelf(), !panel.Allowed()) << "the cover";
        harness.Restart();
    }
}

// Presses start again while a construction runs. The refusal has to be Busy, and the coins and the
// stored start must stay as the first press left them.
TEST_F(PublicBuildingTest, ASecondStartChargesNothingAndTheViewsOfferNone) {
    Seed({3, 3, 3}, 100000, 100, 100);
    SetPublic(1);
    Load();
    Canvas().AllBuildPanel(true);
    harness.StepFrames(30);
    PublicEntry().UpGradePublicBuild();
    const float coinAfterOne = Resources().coin;
    const std::string started = harness.Prefs().GetString(keys::kPublicBuildingTime.name, "");
    // Moves the wall clock on, so that a second start would store a different moment and show up
    // in the comparison below.
    harness.StepRealSeconds(5);
    Canvas().AllBuildPanel(true);
    Canvas().DiningUpgradePanel(true);
    harness.StepFrames(30);
    EXPECT_FALSE(PublicEntry().buildBtn->GetNode().Parent()->ActiveSelf()) << "no price block";
    EXPECT_TRUE(PublicEntry().buildingUi->ActiveSelf());
    EXPECT_TRUE(DiningPanel().buildBtn->ActiveSelf()) << "the cover is over the button";
    // Both handlers are called directly, past the hidden button and the cover, so the refusal has
    // to come from the handlers themselves.
    PublicEntry().UpGradePublicBuild();
    DiningPanel().UpgradeBtn();
    EXPECT_EQ(BuildPublicAction(Hub(), PublicBuildFrom::BuildList).Check().refusal, Refusal::Busy);
    EXPECT_FLOAT_EQ(Resources().coin, coinAfterOne);
    EXPECT_EQ(harness.Prefs().GetString(keys::kPublicBuildingTime.name, ""), started)
        << "the countdown was not restarted";
    EXPECT_EQ(Level(), 1);
}

TEST_F(PublicBuildingTest, AConstructionGoesOnAcrossARestartByTheWallClock) {
    Afford(0, 0, 0, 0);
    Load();
    // The rest of the test has no meaning without a running construction, hence an assertion that
    // stops it.
    ASSERT_TRUE(BuildPublicAction(Hub(), PublicBuildFrom::BuildList).Run().Allowed());
    // The action was run directly rather than through a panel, so the building is told here to
    // show its new state.
    Outside().BuildStateShow();
    harness.StepRealSeconds(10);
    harness.Restart(20);  // away for 20 s: 30 of the cafe's 60 s are gone
    Load();
    EXPECT_EQ(Look(), "Construction");
    EXPECT_EQ(Countdown().allTime, 60);
    EXPECT_EQ(Countdown().roomBuildTime, 30);
    // With 30 s left, 29.5 s must not complete it; the further second brings the total to 30.5 and
    // does.
    harness.StepRealSeconds(29.5);
    EXPECT_EQ(Level(), 0);
    harness.StepRealSeconds(1);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(IsBuilding(), 0);
    EXPECT_EQ(Look(), "Cafe");
    // Away past the end: the dining hall's 900 s complete at the first tick after the start.
    harness.Restart();
    harness.Prefs().SetInt(keys::kIsBuilding.name, 1);
    // Started 5000 s ago against a length of 900 s: the time left must read 0, not -4100.
    harness.Prefs().SetString(keys::kPublicBuildingTime.name,
                              engine::FormatMoment({harness.Clock().Now().ms - 5000 * 1000LL}));
    Load();
    EXPECT_EQ(Countdown().allTime, 900);
    EXPECT_EQ(Countdown().roomBuildTime, 0);
    EXPECT_EQ(Level(), 1) << "the countdown does not tick at its start";
    harness.StepRealSeconds(1.1);
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(Look(), "Dining");
}

TEST_F(PublicBuildingTest, TheConstructionCompletesOnceWhateverFinishesItFirst) {
    // These unscoped names hide the fixture's Countdown() inside this test, so the countdown
    // object cannot be reached by that call here.
    enum Finisher { Countdown, Diamonds, Advert };
    struct Case {
        const char* name;
        std::vector<Finisher> order;
        int diamondsSpent;
    };
    const Case cases[] = {
        {"the countdown, then an advert's late reward", {Countdown, Advert}, 0},
        {"the countdown, then a diamond tap", {Countdown, Diamonds}, 0},
        {"two diamond taps during the close", {Diamonds, Diamonds}, 20},
        {"diamonds, then the countdown", {Diamonds, Countdown}, 20},
        {"an advert, then diamonds", {Advert, Diamonds}, 0},
        {"an advert, then the countdown", {Advert, Countdown}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seed({3, 3, 3}, 0, 0, 0, 50);
        SetPublic(1, 2);
        // Has to follow SetPublic, which would reset the construction flag to 0.
        BuildingSince(890);  // 10 s of the dining hall's 900 left
        Load();
        auto& task = Scene().Root().AddChild("Task").AddComponent<RecordingTask>();
        // Registered before any finisher runs, so that the first completion is counted too.
        Hub().taskUiList.emplace_back(task);
        Canvas().BuildPublicDetailPanel(true);
        harness.StepFrames(30);
        for (Finisher f : c.order) {
            // One second more than the 10 left, so the countdown is sure to run out.
            if (f == Countdown) harness.StepRealSeconds(11);
            // The argument picks the way to finish: false pays with diamonds, true is the advert's
            // reward.
            if (f == Diamonds) PublicDetail().SpeedUpBtn(false);
            if (f == Advert) PublicDetail().SpeedUpBtn(true);
        }
        harness.StepRealSeconds(11);  // whatever is left of the countdown runs out too
        EXPECT_EQ(Level(), 2) << "never a free second level";
        EXPECT_EQ(IsBuilding(), 0);
        // Two diamond taps leave 50 - 20 = 30, not 10: the second finds nothing to finish and must
        // not charge.
        EXPECT_EQ(Resources().diamondNum, 50 - c.diamondsSpent);
        EXPECT_EQ(task.facilities, 1) << "the task entries hear of one completion";
        EXPECT_EQ(Look(), "Dining");
        EXPECT_FALSE(Canvas().IsPageOpen(PanelName::buildPublicDetail));
        harness.Restart();
    }
}

// No construction is started, so both ways of finishing must do nothing; a slip would show as
// level 2 or as fewer than 50 diamonds.
TEST_F(PublicBuildingTest, FinishingNowWithNothingUnderWayNeitherChargesNorRewards) {
    Seed({3, 3, 3}, 0, 0, 0, 50);
    SetPublic(1);
    Load();
    PublicDetail().SpeedUpBtn(true);
    PublicDetail().SpeedUpBtn(false);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Resources().diamondNum, 50);
    EXPECT_EQ(Look(), "Cafe");
}

TEST_F(PublicBuildingTest, FinishingNowKeepsTheShopsUpgradesAndWaitersAsTheCountdownDoes) {
    Seed({3, 3, 3}, 0, 0, 0, 20);
    SetPublic(1, 2, {3, 4, 2});
    // 800 of the 900 s remain, so the level can only rise through the diamonds. The price is 20
    // here, as it is with 10 s left in the completion test.
    BuildingSince(100);
    Load();
    Canvas().BuildPublicDetailPanel(true);
    harness.StepFrames(30);
    EXPECT_EQ(harness.Label("BuildPublicDetailPage/Bg/Board/Building"), "Restaurant");
    EXPECT_EQ(harness.Label("BuildPublicDetailPage/Bg/Board/Diamond/Price"), "20");
    EXPECT_TRUE(PublicDetail().diamondBtn->Interactable()) << "exactly the diamonds held";
    PublicDetail().SpeedUpBtn(false);
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(Resources().diamondNum, 0);
    EXPECT_EQ(Foods(), (std::vector<int>{3, 4, 2}));
    EXPECT_EQ(Waiters(), 2);
    EXPECT_EQ(Hub().nowTradeList.size(), 2u) << "the serving table keeps its places";
    // Open at 10:00: the new hall's first two waiters are at work at once.
    EXPECT_TRUE(Outside().waitersDining[0]->ActiveSelf());
    EXPECT_TRUE(Outside().waitersDining[1]->ActiveSelf());
    // Two waiters are hired, so the third figure must stay hidden.
    EXPECT_FALSE(Outside().waitersDining[2]->ActiveSelf());
    // The closed doors are indexed by level less one, so 1 is the dining hall's.
    EXPECT_FALSE(Outside().buildCloseDoor[1]->ActiveSelf());
}

TEST_F(PublicBuildingTest, TheFinishNowPanelsDiamondButtonFollowsTheDiamondsHeld) {
    // Four diamonds against the cafe's price of five: one short, until the test adds one below.
    Seed({3, 3, 3}, 0, 0, 0, 4);
    BuildingSince(10);
    Load();
    Canvas().BuildPublicDetailPanel(true);
    harness.StepFrames(30);
    EXPECT_EQ(harness.Label("BuildPublicDetailPage/Bg/Board/Building"), "Cafe");
    EXPECT_EQ(harness.Label("BuildPublicDetailPage/Bg/Board/Diamond/Price"), "5");
    EXPECT_FALSE(PublicDetail().diamondBtn->Interactable());
    PublicDetail().SpeedUpBtn(false);  // a stale tap: nothing happens
    EXPECT_EQ(IsBuilding(), 1);
    EXPECT_TRUE(Canvas().IsPageOpen(PanelName::buildPublicDetail));
    Resources().SetValue(1, keys::kDiamond, true);
    // The panel stayed open, so the button must follow the new amount without being reopened.
    EXPECT_TRUE(PublicDetail().diamondBtn->Interactable());
    // 10 of the cafe's 60 s had gone when the scene loaded.
    EXPECT_EQ(harness.Label("BuildPublicDetailPage/Bg/Board/Time"), "00:00:50");
}

TEST_F(PublicBuildingTest, AStoredLevelAboveTheTopReadsAsTheDiningHallAndIsRepaired) {
    Seed({3, 3, 3}, 1e6f, 100, 100);
    SetPublic(3);
    Load();
    EXPECT_EQ(Look(), "Dining");
    // Level() reads the stored key, so this proves that the saved value was corrected and not only
    // the look.
    EXPECT_EQ(Level(), 2);
    Canvas().AllBuildPanel(true);
    harness.StepFrames(30);
    EXPECT_FALSE(PublicEntry().buildBtn->GetNode().Parent()->ActiveSelf());
    EXPECT_TRUE(PublicEntry().publicBuildName[2]->ActiveSelf());
    // Run rather than Check: even a real attempt with a large stock must be refused at the top
    // level.
    EXPECT_EQ(BuildPublicAction(Hub(), PublicBuildFrom::BuildList).Run().refusal, Refusal::AtLimit);
}

TEST_F(PublicBuildingTest, TheShopOpensAt7AndClosesAt23WithAFreshServingTable) {
    struct Case {
        const char* name;
        int level, waiters, hour;
        // Whether the hour is an opening one, not whether the shop opens: with nobody hired it is
        // true and the doors still stay shut.
        bool opens;
    };
    const Case cases[] = {
        {"the cafe opens", 1, 2, 7, true},
        {"the cafe closes", 1, 2, 23, false},
        {"the dining hall opens with three of four", 2, 3, 7, true},
        {"nobody hired: the doors stay shut", 1, 0, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seed({3, 3, 3});
        SetPublic(c.level, c.waiters);
        At(c.hour - 1, 58);  // the clock's first step shows :59
        Load();
        harness.StepFrames(12);  // the start-up state of the hour is set
        const auto& before = c.level == 2 ? Outside().waitersDining : Outside().waitersCafe;
        // One minute before the switch the opposite state must hold: waiters at work at 22:59,
        // none at 6:59. With nobody hired no figure shows either way.
        EXPECT_EQ(before[0]->ActiveSelf(), !c.opens && c.waiters > 0) << "the state at :59";
        // A place a customer kept from before the switch (the hour-23 walk home keeps it).
        auto& kept = Scene().Root().AddChild("Kept").AddComponent<HumanManager>();
        kept.humanState = HumanState::RoomMove;  // a resident, not one walking in
        // One occupied place stands in the list before the switch, so a table left as it was would
        // fail the size check, the emptiness check or both.
        Hub().nowTradeList.assign(1, &kept);
        harness.StepGameSeconds(0.4);  // the next game minute: the switch
        const auto& figures = c.level == 2 ? Outside().waitersDining : Outside().waitersCafe;
        // Goes over all the figures, not just the hired ones: with three of four hired, 0 to 2
        // must show and 3 must not.
        for (int k = 0; k < static_cast<int>(figures.size()); ++k)
            EXPECT_EQ(figures[k]->ActiveSelf(), c.opens && k < c.waiters) << "waiter " << k;
        const bool shut = !c.opens || c.waiters == 0;
        EXPECT_EQ(Outside().buildCloseDoor[c.level - 1]->ActiveSelf(), shut);
        // Checked before the loop, because an empty list would pass the loop without testing
        // anything.
        ASSERT_EQ(Hub().nowTradeList.size(), static_cast<std::size_t>(c.waiters));
        for (const auto& place : Hub().nowTradeList)
            EXPECT_FALSE(place) << "every place is free again";
        harness.Restart();
    }
}

}  // namespace
}  // namespace game::building_test
