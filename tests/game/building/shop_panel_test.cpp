// The cafe and dining-hall panel: hiring and firing at their limits, the three upgrades at their
// caps, what a sale pays, the completion and the line's marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/building/shop_actions.h"
#include "tests/game/building/public_fixture.h"

namespace game::building_test {
namespace {

// Joins with a slash of its own, so a path is passed without a leading one.
std::string InPanel(const std::string& path) {
    return std::string(kShopPanel) + "/" + path;
}

class ShopPanelTest : public PublicTest {};

// Each row starts with exactly the price in hand, so an allowed hire must leave 0 coins. The
// refused rows hold 0 coins and still expect AtLimit or WrongState: a full or missing shop has to
// be the reason given, not the lack of money.
TEST_F(ShopPanelTest, EachWaiterHasItsPriceUpToTheShopsMost) {
    struct Case {
        int level, waiters;
        Refusal refusal;
        float price;
    };
    // The level sets both the most waiters and the price of the next one: level 1 is full at 2 and
    // level 2 at 4, so two waiters are refused in the first and may be joined by a third in the
    // second.
    const Case cases[] = {
        {1, 0, Refusal::None, 240},     {1, 1, Refusal::None, 1240},  {1, 2, Refusal::AtLimit, 0},
        {2, 2, Refusal::None, 39068},   {2, 3, Refusal::None, 68718}, {2, 4, Refusal::AtLimit, 0},
        {0, 0, Refusal::WrongState, 0},  // no shop yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.waiters));
        // The state is put in place before Load, and the action then runs on the loaded hub.
        Seed({3, 3, 3}, c.price);
        SetPublic(c.level, c.waiters);
        Load();
        const Verdict hire = HireWaiterAction(Hub()).Run();
        EXPECT_EQ(hire.refusal, c.refusal);
        // A refusal must leave the count as it was, so the same line checks both outcomes.
        EXPECT_EQ(Waiters(), c.waiters + (hire.Allowed() ? 1 : 0));
        if (hire.Allowed()) {
            EXPECT_FLOAT_EQ(hire.price.coin, c.price);
            EXPECT_FLOAT_EQ(Resources().coin, 0) << "exactly the price, spent";
            // The serving table keeps one place for each waiter: hiring the second at level 1
            // takes it from 1 place to 2.
            EXPECT_EQ(Hub().nowTradeList.size(), static_cast<std::size_t>(c.waiters + 1));
        }
        harness.Restart();
    }
}

// Zero is the floor, and it has to hold on both ways in: the action run directly and the panel's
// button, which returns no verdict and so is judged by the count, the table and the block still on
// show.
TEST_F(ShopPanelTest, FiringWithNobodyHiredDoesNothing) {
    Seed({3, 3, 3});
    SetPublic(1, 0);
    Load();
    OpenShopPanel();
    EXPECT_EQ(FireWaiterAction(Hub()).Run().refusal, Refusal::AtLimit);
    ShopPanel().FireWaiterBtn();
    EXPECT_EQ(Waiters(), 0) << "never -1";
    EXPECT_TRUE(Hub().nowTradeList.empty());
    EXPECT_TRUE(ShopPanel().hasWaiter[0]->ActiveSelf());
}

// Wages are a rate per waiter set by the level: 500 each at level 1, so two cost 1000, and 200
// each at level 2, so three cost 600. The hire button goes away once the count equals the total,
// as with 2 of 2.
TEST_F(ShopPanelTest, TheWaiterBlockShowsCountWagesAndTheNextHire) {
    struct Case {
        int level, waiters;
        const char* total;
        const char* salary;
        bool hireShown;
    };
    const Case cases[] = {
        {1, 1, "2", "500", true},
        {1, 2, "2", "1000", false},
        {2, 3, "4", "600", true},
    };
    for (const Case& c : cases) {
        // A million coins keeps the price of the next hire from playing a part in what the block
        // shows.
        Seed({3, 3, 3}, 1e6f);
        SetPublic(c.level, c.waiters);
        Load();
        OpenShopPanel();
        EXPECT_TRUE(ShopPanel().hasWaiter[1]->ActiveSelf());
        EXPECT_FALSE(ShopPanel().hasWaiter[0]->ActiveSelf());
        EXPECT_EQ(harness.Label(InPanel("Waiters/Some/Count/Hired")), std::to_string(c.waiters));
        EXPECT_EQ(harness.Label(InPanel("Waiters/Some/Count/Total")), c.total);
        EXPECT_EQ(harness.Label(InPanel("Waiters/Some/Salary/Amount")), c.salary);
        EXPECT_EQ(ShopPanel().hireBtn->GetNode().ActiveSelf(), c.hireShown);
        // The offer to enlarge the shop is there at level 1 and gone at level 2.
        EXPECT_EQ(ShopPanel().upBuildButton->ActiveSelf(), c.level == 1);
        harness.Restart();
    }
}

TEST_F(ShopPanelTest, HiringAndFiringMoveTheWaitersFiguresOnlyDuringOpeningHours) {
    struct Case {
        const char* name;
        int hours;
        bool figure;
    };
    const Case cases[] = {{"at 10:00", 10, true}, {"at 23:00", 23, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Exactly the first waiter's price, so the hire goes through and the next one, at 1240, is
        // out of reach.
        Seed({3, 3, 3}, 240);
        SetPublic(1, 0);
        At(c.hours, 0);
        Load();
        OpenShopPanel();
        EXPECT_TRUE(Outside().buildCloseDoor[0]->ActiveSelf()) << "nobody hired yet";
        EXPECT_TRUE(ShopPanel().hireNoneBtn->Interactable());
        EXPECT_EQ(harness.Label(InPanel("Waiters/None/Hire/Price")), "240");
        ShopPanel().HireBtn();
        EXPECT_EQ(Waiters(), 1) << "charged and counted at any hour";
        EXPECT_FLOAT_EQ(Resources().coin, 0);
        EXPECT_EQ(Outside().waitersCafe[0]->ActiveSelf(), c.figure);
        // The closed door is the opposite of the figure: at 10:00 the hire opens it, while at
        // 23:00 it stays shut although a waiter is now employed.
        EXPECT_EQ(Outside().buildCloseDoor[0]->ActiveSelf(), !c.figure);
        EXPECT_TRUE(ShopPanel().hasWaiter[1]->ActiveSelf());
        EXPECT_FALSE(ShopPanel().hireBtn->Interactable()) << "1240 for the next, 0 held";
        ShopPanel().FireWaiterBtn();
        EXPECT_EQ(Waiters(), 0);
        // Holds for both rows: at 10:00 the figure has to be taken away again, at 23:00 it never
        // appeared.
        EXPECT_FALSE(Outside().waitersCafe[0]->ActiveSelf());
        harness.Restart();
    }
}

// Each row puts one attribute at or below its top and leaves the other two at 1, so a change to
// the wrong attribute shows up in the comparison of all three. The line's top depends on the shop:
// 10 is the end for the cafe, while the hall goes on to 15.
TEST_F(ShopPanelTest, EachUpgradeStopsAtItsShopsTopLevel) {
    struct Case {
        const char* name;
        int level;
        ShopAttribute attribute;
        int at;
        Refusal refusal;
    };
    const Case cases[] = {
        {"food below its top", 1, ShopAttribute::Food, 9, Refusal::None},
        {"food at its top", 2, ShopAttribute::Food, 10, Refusal::AtLimit},
        {"efficiency below its top", 1, ShopAttribute::Efficiency, 34, Refusal::None},
        {"efficiency at its top", 1, ShopAttribute::Efficiency, 35, Refusal::AtLimit},
        {"the cafe's line at its top", 1, ShopAttribute::Line, 10, Refusal::AtLimit},
        {"the hall's line goes further", 2, ShopAttribute::Line, 10, Refusal::None},
        {"the hall's line at its top", 2, ShopAttribute::Line, 15, Refusal::AtLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> foods{1, 1, 1};
        // The enum's value is the index into the stored levels, in the order food, efficiency,
        // line. Reordering ShopAttribute would make the rows test the wrong attribute.
        foods[static_cast<int>(c.attribute)] = c.at;
        Seed({3, 3, 3});
        SetPublic(c.level, 0, foods);
        Load();
        const int price = ShopUpgradePrice(Data(), c.attribute, c.at);
        // The price comes from the loaded data, so the coins are set after Load rather than
        // through Seed.
        Resources().SetCoin(static_cast<float>(price));
        const Verdict v = UpgradeShopAction(Hub(), c.attribute).Run();
        EXPECT_EQ(v.refusal, c.refusal);
        std::vector<int> expected = foods;
        if (v.Allowed()) {
            // With food at 9, {9, 1, 1} must become {10, 1, 1}; a refused row keeps its levels.
            ++expected[static_cast<int>(c.attribute)];
            EXPECT_GT(price, 0);
            EXPECT_FLOAT_EQ(Resources().coin, 0);
        }
        EXPECT_EQ(Foods(), expected);
        OpenShopPanel();
        ShopPanel().SelectFood(static_cast<int>(c.attribute));
        // Asked again after the upgrade, when the coins are spent, so it compares with AtLimit
        // alone: being too poor must not hide the button. Efficiency 34 has become 35 and hides
        // it; the hall's line, now 11 of 15, keeps it.
        const bool more = UpgradeShopAction(Hub(), c.attribute).Check().refusal != Refusal::AtLimit;
        EXPECT_EQ(ShopPanel().upBtn->GetNode().ActiveSelf(), more);
        harness.Restart();
    }
}

TEST_F(ShopPanelTest, ASaleEarnsFortyAFoodLevelButTheDiningHallsFirstLevelSixtyEight) {
    Seed({3, 3, 3});
    Load();
    const PublicBuildingData& p = Data().publicBuilding;
    struct Case {
        int food, level, pay;
    };
    // The pay is 40 times the food level whatever the shop, except for food 1 in level 2: 68
    // instead of 40. From food 2 on both shops pay alike, 80 each.
    const Case cases[] = {{1, 1, 40}, {1, 2, 68},  {2, 1, 80},
                          {2, 2, 80}, {3, 2, 120}, {10, 1, 400}};
    for (const Case& c : cases)
        EXPECT_EQ(p.SalePay(c.food, c.level), c.pay) << c.food << " in level " << c.level;
    harness.Restart();
    SetPublic(2);
    Load();
    OpenShopPanel();
    // The panel must show the exception too; 68 appears because a shop set without levels starts
    // with food at 1.
    EXPECT_EQ(harness.Label(InPanel("Attributes/Slotfood/Stat")), "68");
}

TEST_F(ShopPanelTest, ANewShopIsFivePercentDone) {
    for (int level : {1, 2}) {
        SetPublic(level);
        Load();
        OpenShopPanel();
        // The sum of the three tops: 10 + 35 + 10 for the cafe, 10 + 35 + 15 for the hall. A new
        // shop has 3 of these levels, which is 5.45% of 55 and exactly 5% of 60, so both labels
        // read 5%.
        EXPECT_EQ(ShopPanel().levelAllNum, level == 1 ? 55 : 60);
        EXPECT_EQ(harness.Label(InPanel("Completion/Percent")), "5%");
        harness.Restart();
    }
}

TEST_F(ShopPanelTest, TheUpgradeRaisesTheSelectedLevelAndItsTexts) {
    Seed({3, 3, 3}, 1000);
    SetPublic(1);
    Load();
    OpenShopPanel();
    EXPECT_EQ(harness.Label(InPanel("Attributes/Detail")), Data().cafeFood[0][0]);
    EXPECT_EQ(harness.Label(InPanel("Attributes/Introduce")), Data().cafeFoodLevel[0][0]);
    EXPECT_EQ(harness.Label(InPanel("Upgrade/Price")), "1000");
    // No attribute was selected first: the panel opens on food, and the 1000 coins pay for its
    // step from 1 to 2.
    ShopPanel().UpgradeFood();
    EXPECT_EQ(Foods(), (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(harness.Label(InPanel("Attributes/Slotfood/Level")), "Lv.2");
    EXPECT_EQ(harness.Label(InPanel("Attributes/Slotfood/Stat")), "80");
    // The texts are indexed by level minus one, so level 2 reads entry 1.
    EXPECT_EQ(harness.Label(InPanel("Attributes/Detail")), Data().cafeFood[0][1]);
    EXPECT_EQ(ShopPanel().foodShowImage->Sprite(), "public/food_cafe_2");
    EXPECT_FALSE(ShopPanel().upBtn->Interactable()) << "2000 for the next, 0 held";
    // Selecting another attribute replaces the picture and the detail, and hides the introduction
    // that belongs to food.
    ShopPanel().SelectFood(1);
    EXPECT_EQ(harness.Label(InPanel("Attributes/Detail")), Data().efficient[0]);
    EXPECT_FALSE(ShopPanel().foodSingleIntroduce->GetNode().ActiveSelf());
    EXPECT_EQ(ShopPanel().foodShowImage->Sprite(), "public/attr_efficiency");
}

TEST_F(ShopPanelTest, TheLineMarksShowAsManyLevelsAsTheLineHasWhileItIsSelected) {
    Seed({3, 3, 3});
    SetPublic(1, 0, {1, 1, 3});
    Load();
    OpenShopPanel();
    engine::Node& marks = *ShopPanel().lineSprite[0];
    // Food is selected on opening, so the marks stay hidden even though the line already has 3
    // levels.
    EXPECT_FALSE(marks.ActiveSelf());
    ShopPanel().SelectFood(2);
    EXPECT_TRUE(marks.ActiveSelf());
    // Goes over all the marks, not just the first three, so that those above the line's level are
    // checked to be off.
    for (int i = 0; i < marks.ChildCount(); ++i)
        EXPECT_EQ(marks.Child(i)->ActiveSelf(), i < 3) << "level " << i + 1;
    EXPECT_EQ(harness.Label(InPanel("Attributes/Slotline/Stat")), "3");
    Canvas().BuildPublicPanel(false);
    // Gives the closing panel 40 frames before the marks are looked at.
    harness.StepFrames(40);
    EXPECT_FALSE(marks.ActiveSelf()) << "the marks go with the panel";
}

}  // namespace
}  // namespace game::building_test
