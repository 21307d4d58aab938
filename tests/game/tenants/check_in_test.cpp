#include "game/tenants/check_in.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "game/building/camera_move.h"
#include "game/core/room_detail.h"
#include "game/tenants/human_manager.h"
#include "game/tenants/human_move.h"
#include "game/tenants/init_human_move.h"
#include "game/tenants/tenant_actions.h"
#include "tests/game/tenants/tenant_pages_fixture.h"

namespace game {
namespace {

using tenants_test::kCheckInBoard;
using tenants_test::Under;

std::string InCheckIn(std::string_view child) {
    return Under(kCheckInBoard, child);
}

// A task entry on screen that counts what it was told.
class RecordingTask : public engine::Component, public TaskEntry {
public:
    void ReceiveCondition(TasksType type) override { received.push_back(type); }
    std::vector<TasksType> received;
};

class CheckInTest : public tenants_test::TenantPagesTest {
protected:
    // Up to the check-in page for room 1, recruited in `range`, with coins to pay for it.
    void ReachCheckIn(int range, float coins = 100000) {
        SeedTower(coins);
        StoreLevels(1, {5, 5, 3, 3, 5, 5});
        Load();
        OpenRecruit(1);
        RecruitIn(range);
        ASSERT_TRUE(PageOpen(PanelName::checkIn));
    }
    std::optional<RoomDetail> Record(int room) {
        if (!harness.Saves().KeyExists(keys::kRoomDetail.Name(room))) return std::nullopt;
        return harness.Saves().Load(keys::kRoomDetail.Name(room), RoomDetail{});
    }
};

// The candidate's name comes from the Chinese lists in both Chinese scripts and from the
// Latin ones in every other language; a girl (odd variant) from the girls' list.
TEST_F(CheckInTest, TheCandidatesNameListFollowsTheLanguage) {
    struct Case {
        int language;
        bool chinese;
    };
    const Case cases[] = {{0, false}, {1, true}, {2, false}, {6, true}, {9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        harness.Restart();
        harness.Prefs().SetInt(keys::kCurrentLanguage.name, c.language);
        ReachCheckIn(1);
        for (int draw = 0; draw < 4; ++draw) {  // a few draws cover both lists
            const Candidate shown = CheckInPage().ShownCandidate();
            const bool girl = shown.variant % 2 == 1;
            const auto& names = c.chinese ? (girl ? Data().girlName_cn : Data().boyName_cn)
                                          : (girl ? Data().girlName_en : Data().boyName_en);
            EXPECT_EQ(harness.Label(InCheckIn("Name")), names[shown.name]);
            EXPECT_EQ(harness.Label(InCheckIn("Job/Text")), Data().job[c.language][1]);
            EXPECT_EQ(CheckInPage().checkInHead->Sprite(), Data().modelHead[shown.variant]);
            EXPECT_EQ(CheckInPage().checkInDetail->Sprite(), Data().jobDetail[1]);
            EXPECT_EQ(CheckInPage().humanNum, LookNumber(1, shown.variant));
            CheckInPage().Refill();  // each showing draws anew
        }
    }
}

// The look number picks the figure: 2 x kind + (variant mod 2), 8 more for variants 2 and 3.
TEST_F(CheckInTest, TheSignedRecordCarriesTheLookOfKindAndVariant) {
    struct Case {
        int kind, variant, look;
    };
    const Case cases[] = {{1, 2, 10}, {3, 1, 7}, {0, 0, 0}, {2, 3, 13}};
    Seed({3, 3, 3, 3}, 0);
    Load();
    for (int room = 0; room < 4; ++room) {
        const Case& c = cases[room];
        ASSERT_TRUE(SignContractAction(Hub(), room, {c.kind, c.variant, 4}).Run().Allowed());
        const std::optional<RoomDetail> stored = Record(room);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->humanNum, c.look) << "kind " << c.kind << " variant " << c.variant;
        EXPECT_EQ(stored->humanJob, c.kind);
        EXPECT_EQ(stored->humanSex, c.variant);
        EXPECT_EQ(stored->humanName, 4);
        EXPECT_EQ(stored->humanRoom, room);
        EXPECT_EQ(stored->roomName, RoomNode(room).Name());
        EXPECT_TRUE(stored->isFull);
    }
}

// Signing pays twice the room's hourly rent, once, and shows exactly that: a rent of 33.5
// (bed 3, table 1, toilet 1, bath 1) shows and pays 67.
TEST_F(CheckInTest, SigningShowsAndPaysTwiceTheRoomsRent) {
    SeedTower(1000);
    StoreLevels(1, {3, 1, 1, 1, 0, 0});
    Load();
    OpenRecruit(1);
    ASSERT_EQ(harness.Label(std::string(tenants_test::kRoomPanel) + "/Rent"), "33.5");
    RecruitIn(0);
    EXPECT_EQ(harness.Label(InCheckIn("Rent/Amount")), "67");
    EXPECT_FLOAT_EQ(CheckInPage().rentSingle, 67);
    const float before = Coins();
    harness.Tap(InCheckIn("Sign"));
    EXPECT_FLOAT_EQ(Coins(), before + 67);
}

// The first Worker: the range counter (default 1) reads 2, the check-in counter (default 0)
// reads 1; the room is occupied, its record saved, the tasks told, the page closed.
TEST_F(CheckInTest, TheFirstWorkerMovesTheTwoCountersFromTheirDefaults) {
    ReachCheckIn(3);
    auto& task = Scene().Root().AddChild("Task").AddComponent<RecordingTask>();
    Hub().taskUiList.emplace_back(&task);
    ASSERT_FALSE(harness.Prefs().HasKey(keys::kRange.Name(3)));
    ASSERT_FALSE(harness.Prefs().HasKey(keys::kCheckInMen.Name(3)));
    const Candidate shown = CheckInPage().ShownCandidate();
    harness.Tap(InCheckIn("Sign"));
    EXPECT_EQ(Counter(keys::kRange, 3), 2);
    EXPECT_EQ(Counter(keys::kCheckInMen, 3), 1);
    for (int other = 0; other < 3; ++other) {
        EXPECT_FALSE(harness.Prefs().HasKey(keys::kRange.Name(other)));
        EXPECT_FALSE(harness.Prefs().HasKey(keys::kCheckInMen.Name(other)));
    }
    EXPECT_EQ(StoredState(1), 4);
    EXPECT_TRUE(Looks(1)[4]) << "the room looks occupied";
    const std::optional<RoomDetail> stored = Record(1);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->humanJob, 3);
    EXPECT_EQ(stored->humanSex, shown.variant);
    EXPECT_EQ(stored->humanName, shown.name);
    EXPECT_EQ(task.received, std::vector<TasksType>{TasksType::Recruit});
    harness.StepRealSeconds(0.6);
    EXPECT_FALSE(PageOpen(PanelName::checkIn));
    // The price of the next Worker has grown by a step.
    OpenRoom(2);
    Canvas().RecruitPanel(true);
    RecruitPage().SelectRange(3);
    EXPECT_EQ(RecruitPage().recruitPrice, Data().recruitPrice[3] + 2 * Data().recruitPriceStep);
}

// The candidate was paid for: the page has no close button and Escape leaves it open (with
// a new game's 200 coins, a lost fee left nothing to recruit anyone else with).
TEST_F(CheckInTest, ThePaidCandidateIsLeftOnlyBySigning) {
    ReachCheckIn(0);
    engine::Node& board = harness.Find(kCheckInBoard);
    EXPECT_EQ(board.Find("Close"), nullptr);
    const Candidate shown = CheckInPage().ShownCandidate();
    for (const bool down : {true, false}) {
        harness.Input().BeginFrame();
        harness.Input().InjectKey(engine::Key::kEscape, down);
        harness.StepFrames(1);
    }
    harness.StepRealSeconds(0.6);
    ASSERT_TRUE(PageOpen(PanelName::checkIn));
    EXPECT_EQ(CheckInPage().ShownCandidate().name, shown.name) << "the same candidate waits";
    harness.Tap(InCheckIn("Sign"));
    harness.StepRealSeconds(0.6);
    EXPECT_FALSE(PageOpen(PanelName::checkIn));
    EXPECT_EQ(StoredState(1), 4);
}

// The page is reached only from a built, empty room, but the contract checks it itself: a
// room that filled up, is not built or is under construction takes nobody.
TEST_F(CheckInTest, SigningRefusesARoomThatIsNotBuiltAndEmpty) {
    Seed({4, 1, 2, 3}, 500);
    harness.Saves().Save(keys::kRoomDetail.Name(0), RoomDetail{true, 1, 0, 0, 0, 0, "1#101"});
    Load();
    const float held = Coins();  // room 0's rent may have come in
    for (int room : {0, 1, 2}) {
        const Verdict v = SignContractAction(Hub(), room, {2, 1, 3}).Run();
        EXPECT_EQ(v.refusal, Refusal::WrongState) << "room " << room;
    }
    EXPECT_EQ(SignContractAction(Hub(), 3, {4, 0, 0}).Check().refusal, Refusal::NoSuchTarget);
    EXPECT_EQ(SignContractAction(Hub(), 3, {0, 4, 0}).Check().refusal, Refusal::NoSuchTarget);
    EXPECT_EQ(SignContractAction(Hub(), 3, {0, 0, 15}).Check().refusal, Refusal::NoSuchTarget);
    EXPECT_EQ(Record(0)->humanName, 1) << "the tenant living there stays";
    EXPECT_FALSE(Record(1));
    EXPECT_FALSE(Record(2));
    std::vector<int> states = Stored(keys::kRoomUnlockList.name);
    states.resize(4);
    EXPECT_EQ(states, (std::vector<int>{4, 1, 2, 3}));
    EXPECT_FLOAT_EQ(Coins(), held);
    EXPECT_FALSE(harness.Prefs().HasKey(keys::kRange.Name(2)));
    EXPECT_FALSE(harness.Prefs().HasKey(keys::kCheckInMen.Name(2)));
}

// One tap signs once: the button rests for a second, and the room is full by then anyway.
TEST_F(CheckInTest, TheContractButtonRestsASecondAfterSigning) {
    ReachCheckIn(0);
    harness.Tap(InCheckIn("Sign"));
    const float paid = Coins();
    EXPECT_FALSE(SignButton().Interactable());
    CheckInPage().CheckInContractBtn();
    EXPECT_FLOAT_EQ(Coins(), paid);
    EXPECT_EQ(Counter(keys::kCheckInMen, 0), 1);
    harness.StepGameSeconds(CheckIn::kSignPause + 0.1);
    CheckInPage().CheckInContractBtn();  // the room is occupied now
    EXPECT_FLOAT_EQ(Coins(), paid);
    EXPECT_EQ(Counter(keys::kRange, 0), 2);
    EXPECT_FALSE(SignButton().Interactable()) << "nothing to sign into";
}

// The newcomer's figure is made in its room's slot of the roster and starts its walk in; in
// the tutorial the camera follows it and takes no drags until it has arrived.
TEST_F(CheckInTest, TheNewcomersFigureWalksInFromItsRoomsSlot) {
    ReachCheckIn(2);
    Hub().isGuide = true;
    harness.Tap(InCheckIn("Sign"));
    engine::Node* made = CheckInPage().human.Get();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), Hub().humanContent->Child(1)) << "in room 1's slot";
    const HumanManager* walker = made->GetComponent<HumanManager>();
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->humanState, HumanState::CheckIn);
    CameraMove& camera = *CameraMove::Instance(Scene());
    EXPECT_EQ(camera.GetNode().Parent(), made);
    EXPECT_FALSE(camera.Enabled());
    harness.StepGameSeconds(40, 0.1);
    EXPECT_EQ(InitHumanMove::Instance(Scene())->Slot(1)->human.Get(), made) << "moved in";
    EXPECT_NE(camera.GetNode().Parent(), made) << "the arrival gives the camera back";
    EXPECT_TRUE(camera.Enabled());
}

TEST_F(CheckInTest, WithoutTheRostersSlotsSigningStillOccupiesTheRoom) {
    ReachCheckIn(0);
    Hub().humanContent = nullptr;  // a scene without the roster's slots
    harness.Tap(InCheckIn("Sign"));
    EXPECT_FALSE(CheckInPage().human);
    EXPECT_EQ(StoredState(1), 4);
    EXPECT_TRUE(Record(1));
}

}  // namespace
}  // namespace game
