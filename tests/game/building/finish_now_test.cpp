// The finish-now panel of a construction: its countdown, its falling price, and finishing at
// once for diamonds or for a watched advert.
#include <gtest/gtest.h>

#include "game/building/build_detail.h"
#include "game/building/construction.h"
#include "game/building/room_actions.h"
#include "tests/game/building/building_fixture.h"

namespace game::building_test {
namespace {

constexpr std::array<bool, 5> kEmptyLook{false, false, false, true, false};
constexpr std::array<bool, 5> kOccupiedLook{false, false, false, false, true};
constexpr std::array<bool, 5> kUnbuiltLook{false, true, false, false, false};

// One diamond per minute of the whole build, and at each fifth of the way the started
// minutes still to go. Progress is rounded as the panel shows it and cut to a whole percent in
// single precision, so a mark can read one less: for a ten-minute room 20 % shows up at 476 s
// left (21 % shown), 40 % never does, 60 % and 80 % fall on their marks.
TEST(FinishNowPriceTest, ThePriceFallsToTheMinutesLeftAtEachFifthOfTheWay) {
    struct Case {
        int total, remaining, expected;
    };
    const Case cases[] = {
        {600, 600, 10},       // nothing done yet
        {600, 477, 10},       // just before the first mark
        {600, 476, 8},        // 7 min 56 s: a started minute counts
        {600, 300, 8},        // between the marks the price stays where it fell
        {600, 244, 8},        //
        {600, 243, 5},        // a mark lasts several seconds and follows the minutes down
        {600, 240, 4},        //
        {600, 123, 3},        //
        {600, 120, 2},        //
        {600, 61, 2},         //
        {600, 1, 2},          // the last minute keeps the price
        {600, 0, 2},          //
        {60, 60, 1},          // a one-minute room never falls
        {60, 1, 1},           //
        {0, 0, 0},            // no build time, nothing to pay
        {43200, 43200, 720},  // a twelve-hour room
        {43200, 34344, 720},  //
        {43200, 34343, 573},  // its first mark
        {43200, 8640, 144},   //
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FinishConstructionAction::DiamondPrice(c.total, c.remaining), c.expected)
            << c.remaining << " of " << c.total << " s left";
    }
}

class FinishNowTest : public BuildingTest {
protected:
    static constexpr int kShortRoom = 3;  // one minute
    static constexpr int kRoom = 4;       // three minutes
    static constexpr int kLongRoom = 6;   // ten minutes

    void Open(int n) { Detail().BuildCountDown(RoomNode(n).Name(), n); }
    engine::Button& DiamondButton() { return *Detail().diamondBtn; }
    bool PanelOpen() { return Canvas().IsPageOpen(PanelName::buildDetail); }
    // The seconds left of room n's build by the wall clock, which sets the price.
    int Left(int n) { return RemainingConstruction(Detail(), n).remaining; }
    // A frame of a second, on the wall clock too: the panel ticks once.
    void PassSecond() { harness.StepFrames(1, 1.0); }
    // Seconds pass until room n's build has `remaining` left.
    void StepUntilLeft(int n, int remaining) {
        for (int i = 0; i < 100000 && Left(n) > remaining; ++i)
            PassSecond();
        ASSERT_EQ(Left(n), remaining);
    }
    std::string ShownPrice() { return Detail().diamondPrice->GetText(); }
};

TEST_F(FinishNowTest, TheRoomsCountdownOpensThePanelFilledForThatRoom) {
    Seed({3, 3, 3, 3, 2});
    StartedAgo(kRoom, 45);
    Load();
    harness.Tap(RoomPath(kRoom) + "/Construction/Timer/Countdown");
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(Detail().roomNum, kRoom);
    EXPECT_EQ(Detail().roomNumText->GetText(), RoomNode(kRoom).Name());
    EXPECT_EQ(Detail().diamondPrice->GetText(), std::to_string(Data().roomBuildTime[kRoom]));
    EXPECT_EQ(Detail().buildTime->GetText(), "00:02:14");
    EXPECT_EQ(Detail().timeProgressText->GetText(), "26%") << "134 of 180 s left";
    harness.StepFrames(40);
    EXPECT_NEAR(Detail().timeProgress->FillAmount(), 0.26, 1e-5);
}

TEST_F(FinishNowTest, TheListsSpeedUpButtonOpensThePanelInsteadOfTheList) {
    Seed({3, 3, 3, 3, 2});
    StartedAgo(kRoom, 0);
    Load();
    Canvas().AllBuildPanel(true);
    harness.StepFrames(1);
    ASSERT_TRUE(
        Entry(kRoom).stateObject[2]->Require("SpeedUp").GetComponent<engine::Button>()->Click());
    EXPECT_FALSE(Canvas().IsPageOpen(PanelName::allBuild));
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(Detail().roomNum, kRoom);
    EXPECT_EQ(Detail().roomNumText->GetText(), RoomNode(kRoom).Name());
    EXPECT_EQ(Detail().buildTime->GetText(), "00:02:59");
}

TEST_F(FinishNowTest, AOneMinuteRoomKeepsItsPrice) {
    Seed({3, 3, 3, 2});
    StartedAgo(kShortRoom, 0);
    Load();
    Open(kShortRoom);
    ASSERT_EQ(Data().roomBuildTime[kShortRoom], 1);
    for (int second = 0; second < 57; ++second) {
        PassSecond();
        ASSERT_EQ(ShownPrice(), "1") << "after " << second << " s";
    }
}

TEST_F(FinishNowTest, ThePriceOnlyFallsAsTheBuildGoesOn) {
    Seed({3, 3, 3, 3, 3, 3, 2});
    StartedAgo(kLongRoom, 110);
    Load();
    Open(kLongRoom);
    ASSERT_EQ(ShownPrice(), "10");
    std::vector<std::pair<int, int>> falls;  // (seconds left, new price)
    int price = 10;
    while (Left(kLongRoom) > 1) {
        PassSecond();
        const Verdict finish =
            FinishConstructionAction(Hub(), kLongRoom, FinishPayment::Diamonds).Check();
        ASSERT_EQ(ShownPrice(), std::to_string(finish.price.diamond))
            << "the label shows what a tap charges, at " << Left(kLongRoom) << " s left";
        ASSERT_LE(finish.price.diamond, price) << "at " << Left(kLongRoom) << " s left";
        if (finish.price.diamond != price) {
            price = finish.price.diamond;
            falls.emplace_back(Left(kLongRoom), price);
        }
    }
    // As the price rule's own test has it; nothing falls in the last minute.
    const std::vector<std::pair<int, int>> expected = {
        {476, 8}, {243, 5}, {240, 4}, {123, 3}, {120, 2}};
    EXPECT_EQ(falls, expected);
}

// The price follows the room's build, not the panel: opened, or opened again, after a mark it
// asks the price that mark set.
TEST_F(FinishNowTest, APanelOpenedAfterAMarkAsksThePriceThatMarkSet) {
    Seed({3, 3, 3, 3, 3, 3, 2}, 0, 0, 0, 8);
    StartedAgo(kLongRoom, 200);
    Load();
    Open(kLongRoom);
    EXPECT_EQ(Detail().diamondPrice->GetText(), "8") << "the first fifth passed at 476 s left";
    EXPECT_TRUE(DiamondButton().Interactable());
    ASSERT_TRUE(DiamondButton().Click());
    EXPECT_EQ(Resources().diamondNum, 0);
    EXPECT_EQ(StoredState(kLongRoom), 3);
}

TEST_F(FinishNowTest, TheDiamondButtonFollowsThePriceAndTheDiamondsHeld) {
    Seed({3, 3, 3, 3, 3, 3, 2}, 0, 0, 0, 8);
    StartedAgo(kLongRoom, 118);
    Load();
    Open(kLongRoom);
    EXPECT_FALSE(DiamondButton().Interactable()) << "10 diamonds asked, 8 held";
    StepUntilLeft(kLongRoom, 477);
    EXPECT_FALSE(DiamondButton().Interactable());
    StepUntilLeft(kLongRoom, 476);
    EXPECT_EQ(ShownPrice(), "8");
    EXPECT_TRUE(DiamondButton().Interactable()) << "exactly enough";
    Resources().SetValue(-1, keys::kDiamond, true);
    EXPECT_FALSE(DiamondButton().Interactable());
    StepUntilLeft(kLongRoom, 475);
    EXPECT_FALSE(DiamondButton().Interactable());
}

TEST_F(FinishNowTest, FinishingForDiamondsChargesOnceAndCompletesTheRoom) {
    Seed({3, 3, 3, 3, 3, 3, 2}, 0, 0, 0, 15);
    StartedAgo(kLongRoom, 0);
    Load();
    Canvas().AllBuildPanel(true);
    harness.StepFrames(1);
    Canvas().AllBuildPanel(false);
    Open(kLongRoom);
    harness.StepFrames(30);
    ASSERT_TRUE(DiamondButton().Click());
    EXPECT_EQ(Resources().diamondNum, 5);
    EXPECT_EQ(harness.Prefs().GetInt(keys::kDiamond.name, -1), 5);
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(StoredState(kLongRoom), 3);
    EXPECT_EQ(Stored(keys::kBedLevelAllList.name).at(kLongRoom), 1);
    EXPECT_EQ(Stored(keys::kToiletLevelList.name).at(kLongRoom), 1);
    EXPECT_TRUE(Rooms().allRoomBuildDoneEff[kLongRoom]->IsPlaying());
    EXPECT_EQ(Looks(kLongRoom), kEmptyLook);
    EXPECT_EQ(Looks(kLongRoom + 1), kUnbuiltLook);
    EXPECT_EQ(Room(kLongRoom).allFurniture[0]->Sprite(), "furniture/bed_1");
    EXPECT_TRUE(Entry(kLongRoom).stateObject[3]->ActiveSelf()) << "the list is refreshed";
    EXPECT_TRUE(Entry(kLongRoom + 1).stateObject[1]->ActiveSelf());

    Detail().SpeedFinishedBtn(false);  // a second tap while the panel closes
    EXPECT_EQ(Resources().diamondNum, 5);
    harness.StepRealSeconds(2);
    EXPECT_EQ(Resources().diamondNum, 5) << "the room's own countdown charges nothing either";
    EXPECT_EQ(StoredState(kLongRoom), 3);
}

TEST_F(FinishNowTest, FinishingForAnAdvertChargesNothing) {
    Seed({3, 3, 3, 3, 3, 3, 2}, 0, 0, 0, 3);
    StartedAgo(kLongRoom, 0);
    Load();
    Open(kLongRoom);
    EXPECT_FALSE(DiamondButton().Interactable());
    Detail().SpeedFinishedBtn(true);
    EXPECT_EQ(Resources().diamondNum, 3);
    EXPECT_EQ(harness.Prefs().GetInt(keys::kDiamond.name, -1), 3);
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(StoredState(kLongRoom), 3);
    EXPECT_EQ(Stored(keys::kBedLevelAllList.name).at(kLongRoom), 1);
    EXPECT_TRUE(Rooms().allRoomBuildDoneEff[kLongRoom]->IsPlaying());
    EXPECT_EQ(Looks(kLongRoom), kEmptyLook);
}

TEST_F(FinishNowTest, ARoomAlreadyCompletedAndFurnishedIsNeitherChargedNorReset) {
    Seed({3, 3, 3, 3, 2}, 0, 0, 0, 20);
    StartedAgo(kRoom, 100);
    Load();
    Open(kRoom);
    // The time runs out on the wall clock and the list completes the room first.
    harness.Clock().Advance(100);
    Canvas().AllBuildPanel(true);
    harness.StepFrames(1);
    ASSERT_EQ(StoredState(kRoom), 3);
    Resources().bedLevelAllList[kRoom] = 3;
    Resources().roomUnlockList[kRoom] = 4;

    Detail().SpeedFinishedBtn(false);
    EXPECT_EQ(Resources().diamondNum, 20);
    EXPECT_EQ(Resources().roomUnlockList[kRoom], 4);
    EXPECT_EQ(Resources().bedLevelAllList[kRoom], 3);
    EXPECT_TRUE(Rooms().allRoomBuildDoneEff[kRoom]->IsPlaying());
    EXPECT_EQ(Looks(kRoom), kOccupiedLook);
    EXPECT_FALSE(PanelOpen());
}

TEST_F(FinishNowTest, ThePanelClosesWhenTheTimeRunsOutAndTheRoomCompletesItself) {
    Seed({3, 3, 3, 2}, 0, 0, 0, 5);
    StartedAgo(kShortRoom, 57);
    Load();
    Open(kShortRoom);
    EXPECT_EQ(Detail().buildTime->GetText(), "00:00:02");
    harness.StepRealSeconds(1.1);
    EXPECT_TRUE(PanelOpen());
    harness.StepRealSeconds(1);
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(StoredState(kShortRoom), 3);
    EXPECT_EQ(Resources().diamondNum, 5);
}

}  // namespace
}  // namespace game::building_test
