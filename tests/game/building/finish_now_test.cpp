// The finish-now panel of a construction: its countdown, its falling price, and finishing at
// once for diamonds or for a watched advert.
#include <gtest/gtest.h>

#include "game/building/build_detail.h"
#include "tests/game/building/building_fixture.h"

namespace game::building_test {
namespace {

constexpr std::array<bool, 5> kEmptyLook{false, false, false, true, false};
constexpr std::array<bool, 5> kOccupiedLook{false, false, false, false, true};
constexpr std::array<bool, 5> kUnbuiltLook{false, true, false, false, false};

TEST(ReducedPriceTest, ThePriceFallsToTheMinutesLeftAtEachFifthOfTheWay) {
    struct Case {
        int price, remaining;
        float done;
        int expected;
    };
    const Case cases[] = {
        {10, 480, 0.2f, 8},       // 8 minutes left
        {10, 470, 0.2f, 8},       // 7 min 50 s: a started minute counts
        {10, 240, 0.6f, 4},       //
        {10, 61, 0.8f, 2},        // just over a minute left
        {10, 60, 0.8f, 10},       // a minute or less: no fall
        {10, 480, 0.19f, 10},     // between the marks
        {10, 480, 0.21f, 10},     //
        {10, 600, 0.0f, 10},      // nothing done yet
        {10, 1, 1.0f, 10},        //
        {3, 480, 0.2f, 3},        // never rises
        {0, 480, 0.2f, 0},        // never below 0
        {720, 34560, 0.2f, 576},  // a twelve-hour room at its first mark
        {576, 8640, 0.8f, 144},   //
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BuildDetail::ReducedPrice(c.price, c.remaining, c.done), c.expected)
            << c.price << " with " << c.remaining << " s left at " << c.done;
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
    // Frames of a tenth of a second until the panel's seconds left reach `remaining`.
    void StepUntilLeft(int remaining) {
        for (int i = 0; i < 100000 && Detail().roomBuildTime > remaining; ++i)
            harness.StepFrames(1, 0.1);
        ASSERT_EQ(Detail().roomBuildTime, remaining);
    }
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
        harness.StepRealSeconds(1);
        ASSERT_EQ(Detail().diamondNum, 1) << "after " << second << " s";
    }
    EXPECT_EQ(Detail().diamondPrice->GetText(), "1");
}

TEST_F(FinishNowTest, ThePriceOnlyFallsAsTheBuildGoesOn) {
    Seed({3, 3, 3, 3, 3, 3, 2});
    StartedAgo(kLongRoom, 110);
    Load();
    Open(kLongRoom);
    ASSERT_EQ(Detail().diamondNum, 10);
    std::vector<std::pair<int, int>> falls;  // (seconds left, new price)
    int price = Detail().diamondNum;
    while (Detail().roomBuildTime > 1) {
        harness.StepFrames(1, 0.1);
        ASSERT_LE(Detail().diamondNum, price) << "at " << Detail().roomBuildTime << " s left";
        ASSERT_GE(Detail().diamondNum, 0);
        ASSERT_EQ(Detail().diamondPrice->GetText(), std::to_string(Detail().diamondNum))
            << "the label shows what a tap charges";
        if (Detail().diamondNum != price) {
            price = Detail().diamondNum;
            falls.emplace_back(Detail().roomBuildTime, price);
        }
    }
    // Progress is done × 100 cut to a whole number in single precision, so a mark can read one
    // less: 20 % shows up at 21 % (476 s left) and 40 % never does; 60 % and 80 % fall on their
    // marks. A mark lasts several ticks, and the price follows the started minutes left down
    // while it does. Nothing falls in the last minute.
    const std::vector<std::pair<int, int>> expected = {
        {476, 8}, {243, 5}, {240, 4}, {123, 3}, {120, 2}};
    EXPECT_EQ(falls, expected);
}

TEST_F(FinishNowTest, TheDiamondButtonFollowsThePriceAndTheDiamondsHeld) {
    Seed({3, 3, 3, 3, 3, 3, 2}, 0, 0, 0, 8);
    StartedAgo(kLongRoom, 118);
    Load();
    Open(kLongRoom);
    EXPECT_FALSE(DiamondButton().Interactable()) << "10 diamonds asked, 8 held";
    StepUntilLeft(477);
    EXPECT_FALSE(DiamondButton().Interactable());
    StepUntilLeft(476);
    EXPECT_EQ(Detail().diamondNum, 8);
    EXPECT_TRUE(DiamondButton().Interactable()) << "exactly enough";
    Resources().SetValue(-1, keys::kDiamond, true);
    StepUntilLeft(475);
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
