#include "game/tenants/recruit.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/scenes/ui_builder.h"
#include "game/tenants/tenant_actions.h"
#include "tests/game/tenants/tenant_pages_fixture.h"

namespace game {
namespace {

using tenants_test::kRecruitBoard;
using tenants_test::Under;

std::string InRecruit(std::string_view child) {
    return Under(kRecruitBoard, child);
}

class RecruitTest : public tenants_test::TenantPagesTest {
protected:
    bool Locked(int range) {
        return harness.Find(InRecruit("Range" + std::to_string(range) + "/Locked")).ActiveSelf();
    }
    bool Shown(std::string_view child) { return harness.Find(InRecruit(child)).ActiveSelf(); }
    engine::Text& PriceLabel() {
        return *harness.Find(InRecruit("Unlock/Price/Amount")).GetComponent<engine::Text>();
    }
};

// The conditions are percentages a room must reach: exactly at one is enough.
TEST(RangeUnlockTest, ARangeOpensAtItsConditionExactly) {
    DataManager data;
    data.rangeCondition = {0, 35, 20, 35};
    struct Case {
        float completion;
        std::array<bool, kTenantKinds> open;
    };
    const Case cases[] = {
        {0, {true, false, false, false}}, {19.99f, {true, false, false, false}},
        {20, {true, false, true, false}}, {34.99f, {true, false, true, false}},
        {35, {true, true, true, true}},   {100, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        for (int range = 0; range < kTenantKinds; ++range) {
            EXPECT_EQ(RangeUnlocked(data, c.completion, range), c.open[range])
                << c.completion << "% range " << range;
        }
    }
    EXPECT_FALSE(RangeUnlocked(data, 100, 4)) << "no fifth range";
    EXPECT_FALSE(RangeUnlocked(data, 100, -1));
}

// A room's completion is the room panel's (levels over 26, two decimals): 5 levels are 19%,
// 6 are 23%, 8 are 31% and 9 are exactly 35%.
TEST_F(RecruitTest, TheRoomsFurnitureUnlocksRangesAsItsPanelCountsIt) {
    struct Case {
        std::array<int, kFurnitureKinds> levels;
        const char* completion;
        std::array<bool, kTenantKinds> locked;
    };
    const Case cases[] = {
        {{1, 0, 1, 0, 0, 0}, "8%", {false, true, true, true}},
        {{2, 1, 1, 1, 0, 0}, "19%", {false, true, true, true}},
        {{2, 1, 1, 1, 1, 0}, "23%", {false, true, false, true}},
        {{3, 1, 1, 1, 1, 1}, "31%", {false, true, false, true}},
        {{3, 2, 1, 1, 1, 1}, "35%", {false, false, false, false}},
    };
    SeedTower(0);
    for (int room = 0; room < 3; ++room)
        StoreLevels(room, cases[room].levels);
    std::vector<int> states(kRoomCount, 0);
    for (int room = 0; room < 5; ++room)
        states[room] = 3;
    harness.Saves().Save(keys::kRoomUnlockList.name, states);
    StoreLevels(3, cases[3].levels);
    StoreLevels(4, cases[4].levels);
    Load();
    for (int room = 0; room < 5; ++room) {
        const Case& c = cases[room];
        SCOPED_TRACE(c.completion);
        OpenRecruit(room);
        EXPECT_EQ(harness.Label(std::string(tenants_test::kRoomPanel) + "/Completion"),
                  c.completion);
        for (int range = 0; range < kTenantKinds; ++range) {
            EXPECT_EQ(Locked(range), c.locked[range]) << "range " << range;
            RecruitPage().SelectRange(range);
            // Exactly one of the two groups, and the recruit button only with the open one.
            EXPECT_EQ(Shown("Unlock"), !c.locked[range]) << "range " << range;
            EXPECT_EQ(Shown("LockCondition"), c.locked[range]) << "range " << range;
            EXPECT_EQ(harness.Label(InRecruit("LockCondition/Condition")),
                      std::to_string(Data().rangeCondition[range]) + "%");
        }
        Canvas().RecruitPanel(false);
        harness.StepRealSeconds(0.6);
    }
}

// The price is the range's base plus a step per counter value; the counter starts at 1 and
// counts the range's signed tenants on top.
TEST_F(RecruitTest, PriceFollowsTheRangeCounterAndTheButtonTheCoinsHeld) {
    SeedTower(0);
    StoreLevels(0, {5, 5, 3, 3, 5, 5});
    harness.Prefs().SetInt(keys::kRange.Name(2), 3);  // two Students signed before
    Load();
    const int model = Data().recruitPrice[1] + Data().recruitPriceStep;        // 300
    const int student = Data().recruitPrice[2] + 3 * Data().recruitPriceStep;  // 400
    Resources().SetCoin(static_cast<float>(model));
    OpenRecruit(0);
    RecruitPage().SelectRange(1);
    EXPECT_EQ(harness.Label(InRecruit("Unlock/Price/Amount")), std::to_string(model));
    EXPECT_EQ(RecruitPage().recruitPrice, model);
    EXPECT_TRUE(RecruitButton().Interactable()) << "exactly enough coins";
    EXPECT_EQ(PriceLabel().GetColor(), ui::kPrice);
    RecruitPage().SelectRange(2);
    EXPECT_EQ(harness.Label(InRecruit("Unlock/Price/Amount")), std::to_string(student));
    EXPECT_FALSE(RecruitButton().Interactable());
    EXPECT_EQ(PriceLabel().GetColor(), ui::kRed);
    Resources().SetCoin(100);  // the view follows the coins while it is up
    EXPECT_TRUE(RecruitButton().Interactable());
    EXPECT_EQ(PriceLabel().GetColor(), ui::kPrice);
}

// A counter at the top of its range (a damaged store) prices the range at the largest count,
// which no one can pay, instead of overflowing into a small or negative price.
TEST_F(RecruitTest, AHugeCounterPricesTheRangeOutOfReach) {
    SeedTower(1e6f);
    harness.Prefs().SetInt(keys::kRange.Name(0), keys::kMaxCount);
    Load();
    OpenRecruit(1);
    EXPECT_EQ(RecruitPage().recruitPrice, keys::kMaxCount);
    EXPECT_FALSE(RecruitButton().Interactable());
    RecruitPage().RecruitButton(false);
    EXPECT_FLOAT_EQ(Coins(), 1e6f);
}

TEST_F(RecruitTest, RecruitingPaysThenFillsForASecondAndOpensTheCheckIn) {
    SeedTower(1000);
    Load();
    OpenRecruit(1);
    const float price = static_cast<float>(RecruitPage().recruitPrice);
    harness.Tap(InRecruit("Unlock/Recruit"));
    EXPECT_FLOAT_EQ(Coins(), 1000 - price);
    EXPECT_TRUE(Shown("Unlock/Process"));
    EXPECT_FALSE(RecruitButton().Interactable()) << "disabled while filling";
    harness.StepGameSeconds(0.5);
    const float half = RecruitPage().process->FillAmount();
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(half, 1.f);
    EXPECT_FALSE(PageOpen(PanelName::checkIn));
    harness.StepGameSeconds(0.55);
    EXPECT_TRUE(PageOpen(PanelName::checkIn));
    EXPECT_FALSE(PageOpen(PanelName::recruit)) << "the check-in closes the recruitment";
    EXPECT_FALSE(Shown("Unlock/Process"));
    EXPECT_EQ(RecruitPage().process->FillAmount(), 0);
    EXPECT_EQ(CheckInPage().rangeNum, 0);
}

// A second tap, or an advert's reward, while the bar fills neither pays again nor starts a
// second fill that would draw a second candidate.
TEST_F(RecruitTest, ASecondRecruitDuringTheFillIsIgnored) {
    SeedTower(1000);
    Load();
    OpenRecruit(1);
    const float price = static_cast<float>(RecruitPage().recruitPrice);
    harness.Tap(InRecruit("Unlock/Recruit"));
    harness.Tap(InRecruit("Unlock/Recruit"));
    RecruitPage().RecruitButton(false);
    RecruitPage().RecruitButton(true);
    EXPECT_FLOAT_EQ(Coins(), 1000 - price);
    harness.StepGameSeconds(1.1);
    ASSERT_TRUE(PageOpen(PanelName::checkIn));
    const Candidate drawn = CheckInPage().ShownCandidate();
    EXPECT_FALSE(RecruitPage().IsFilling());
    EXPECT_FALSE(engine::IsTweening(RecruitPage())) << "no second fill";
    harness.StepGameSeconds(1.1);
    EXPECT_EQ(CheckInPage().ShownCandidate().variant, drawn.variant);
    EXPECT_EQ(CheckInPage().ShownCandidate().name, drawn.name);
    EXPECT_FLOAT_EQ(Coins(), 1000 - price);
    EXPECT_TRUE(RecruitButton().Interactable()) << "ready for the next recruitment";
}

// The button sits in the unlocked group, and the action refuses a locked range by itself, for
// the ad path and any stale view.
TEST_F(RecruitTest, ALockedRangeCannotBeRecruited) {
    SeedTower(100000);
    Load();
    OpenRecruit(1);  // a fresh room: 8%
    RecruitPage().SelectRange(3);
    EXPECT_FALSE(Shown("Unlock"));
    EXPECT_FALSE(RecruitButton().GetNode().ActiveInHierarchy());
    RecruitPage().RecruitButton(false);
    RecruitPage().RecruitButton(true);
    EXPECT_FALSE(RecruitPage().IsFilling());
    EXPECT_FLOAT_EQ(Coins(), 100000);
    const Verdict locked = RecruitTenantAction(Hub(), 1, 3, Payment::Coins).Run();
    EXPECT_EQ(locked.refusal, Refusal::WrongState);
    EXPECT_FLOAT_EQ(Coins(), 100000);
    harness.StepGameSeconds(1.5);
    EXPECT_FALSE(PageOpen(PanelName::checkIn));
}

// Recruiting is for a built room nobody lives in.
TEST_F(RecruitTest, OnlyABuiltEmptyRoomCanRecruit) {
    Seed({4, 2, 1, 3}, 100000);
    Load();
    const float held = Coins();  // room 0's rent may have come in
    for (int room : {0, 1, 2}) {
        const Verdict v = RecruitTenantAction(Hub(), room, 0, Payment::Coins).Run();
        EXPECT_EQ(v.refusal, Refusal::WrongState) << "room " << room;
    }
    EXPECT_EQ(RecruitTenantAction(Hub(), 30, 0, Payment::Coins).Check().refusal,
              Refusal::NoSuchTarget);
    EXPECT_EQ(RecruitTenantAction(Hub(), 3, 4, Payment::Coins).Check().refusal,
              Refusal::NoSuchTarget);
    EXPECT_FLOAT_EQ(Coins(), held);
    EXPECT_TRUE(RecruitTenantAction(Hub(), 3, 0, Payment::Coins).Run().Allowed());
    EXPECT_FLOAT_EQ(Coins(),
                    held - static_cast<float>(Data().recruitPrice[0] + Data().recruitPriceStep));
}

TEST_F(RecruitTest, TheTutorialRecruitsForNothingWhateverTheCoins) {
    SeedTower(0);
    Load();
    Hub().isGuide = true;
    OpenRecruit(1);
    EXPECT_EQ(harness.Label(InRecruit("Unlock/Price/Amount")), "0");
    EXPECT_TRUE(RecruitButton().Interactable());
    Canvas().leadTalk->SetActive(false);
    harness.Tap(InRecruit("Unlock/Recruit"));
    EXPECT_TRUE(Canvas().leadTalk->ActiveSelf()) << "the guide talks on";
    harness.StepGameSeconds(1.1);
    EXPECT_TRUE(PageOpen(PanelName::checkIn));
    EXPECT_FLOAT_EQ(Coins(), 0);
}

// A watched advert pays for the recruitment: the same fill and page, the coins untouched,
// whatever they are.
TEST_F(RecruitTest, TheAdvertPathChargesNothing) {
    SeedTower(10);
    Load();
    OpenRecruit(1);
    ASSERT_FALSE(RecruitButton().Interactable()) << "10 coins do not pay";
    RecruitPage().RecruitButton(true);
    EXPECT_TRUE(RecruitPage().IsFilling());
    harness.StepGameSeconds(1.1);
    EXPECT_TRUE(PageOpen(PanelName::checkIn));
    EXPECT_FLOAT_EQ(Coins(), 10);
}

// Each range shows its own name, description, job and picture in the interface language.
TEST_F(RecruitTest, RangesShowTheirTextsInTheInterfaceLanguage) {
    SeedTower(0);
    harness.Prefs().SetInt(keys::kCurrentLanguage.name, 8);  // Japanese
    Load();
    OpenRecruit(1);
    for (int range = 0; range < kTenantKinds; ++range) {
        SCOPED_TRACE(range);
        RecruitPage().SelectRange(range);
        EXPECT_EQ(harness.Label(InRecruit("RangeName")), Data().rangeName[8][range]);
        EXPECT_EQ(harness.Label(InRecruit("Detail/Text")), Data().rangeDetail[8][range]);
        EXPECT_EQ(harness.Label(InRecruit("Detail/Job")), Data().job[8][range]);
        EXPECT_EQ(RecruitPage().recruitDetail->Sprite(), Data().jobDetail[range]);
        for (int other = 0; other < kTenantKinds; ++other) {
            const std::string highlight = "Range" + std::to_string(other) + "/Selected";
            EXPECT_EQ(Shown(highlight), other == range) << other;
        }
    }
}

}  // namespace
}  // namespace game
