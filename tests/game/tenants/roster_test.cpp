// The tenant roster: who is restored at start, who is made a resident at the end of a check-in
// walk, and what a kick-out leaves behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/tween/tweens.h"
#include "game/building/camera_move.h"
#include "game/tenants/human_opnion.h"
#include "tests/game/tenants/tenant_scene.h"

namespace game {
namespace {

using testing_support::Harness;
using testing_tenants::Hours;
using testing_tenants::Resident;
using testing_tenants::StoreTower;
using testing_tenants::TenantScene;

class RosterTest : public ::testing::Test {
protected:
    Harness harness;
};

TEST_F(RosterTest, RestoresOnlyTheRoomsWhoseStoredRecordIsFull) {
    StoreTower(harness, {{0, HumanJob::Model}}, Hours(12));
    RoomDetail gone = testing_tenants::RecordOf({3, HumanJob::Worker});
    gone.isFull = false;
    harness.Saves().Save(keys::kRoomDetail.Name(3), gone);
    TenantScene s(harness);

    EXPECT_EQ(s.Roster().humanMoves.size(), 1u);
    EXPECT_EQ(s.Roster().JobList(), std::vector<HumanJob>{HumanJob::Model});
    EXPECT_EQ(s.Hub().ObserverCount(), 1);
    HumanMove& resident = s.Slot(0);
    ASSERT_TRUE(resident.HasTenant());
    EXPECT_EQ(resident.humanJob, HumanJob::Model);
    // The figure is the pose set's last child, right after the "sleep" pose.
    engine::Node& poses = *resident.animationParent;
    EXPECT_EQ(poses.Child(poses.ChildCount() - 1), resident.human.Get());
    EXPECT_EQ(poses.Child(poses.ChildCount() - 2)->Name(), "sleep");
    EXPECT_FALSE(s.Slot(3).HasTenant());
    EXPECT_FALSE(s.Roster().Record(3).isFull);
    EXPECT_EQ(s.Slot(3).GetNode().ChildCount(), 0);
}

// A stored record is outside input: one that cannot be a tenant leaves its room empty, and a
// look number that disagrees with kind and variant is made to agree.
TEST_F(RosterTest, ARecordOutOfRangeIsNoTenantAndAWrongLookIsRepaired) {
    StoreTower(harness, {{0, HumanJob::Student, 2}, {1, HumanJob::Worker}}, Hours(12));
    RoomDetail wrongLook = testing_tenants::RecordOf({0, HumanJob::Student, 2});
    wrongLook.humanNum = 3;
    harness.Saves().Save(keys::kRoomDetail.Name(0), wrongLook);
    RoomDetail noKind = testing_tenants::RecordOf({1, HumanJob::Worker});
    noKind.humanJob = 7;
    harness.Saves().Save(keys::kRoomDetail.Name(1), noKind);
    TenantScene s(harness);

    ASSERT_TRUE(s.Slot(0).HasTenant());
    EXPECT_EQ(s.Roster().Record(0).humanNum, LookNumber(2, 2));
    EXPECT_EQ(s.Slot(0).animationParent->Name(), "Poses");
    EXPECT_FALSE(s.Slot(1).HasTenant());
    EXPECT_EQ(s.Roster().humanMoves.size(), 1u);
}

// An occupied room and its tenant record must agree: a room in state 4 whose record cannot be
// a tenant would pay rent for nobody and could never be let again, so it is empty again; a
// full record of a room that is not occupied is no tenant.
TEST_F(RosterTest, ARoomAndItsTenantRecordThatDisagreeLeaveTheRoomEmptyAndLettable) {
    struct Case {
        const char* name;
        int state;         // room 0's stored state
        bool hasRecord;    // room 0's record is stored
        int humanSex;      // in it
        bool isFull;       // in it
        const char* says;  // on standard error
    };
    const Case cases[] = {
        {"occupied, record out of range", 4, true, 7, true, "roomUnlockList[0]"},
        {"occupied, no record", 4, false, 0, true, "roomUnlockList[0]"},
        {"occupied, record of a tenant gone", 4, true, 0, false, "roomUnlockList[0]"},
        {"empty, full record", 3, true, 0, true, "roomDetail0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        StoreTower(h, {{1, HumanJob::Worker}}, Hours(12));
        std::vector<int> states = h.Saves().Load(keys::kRoomUnlockList.name, std::vector<int>{});
        states[0] = c.state;
        h.Saves().Save(keys::kRoomUnlockList.name, states);
        RoomDetail record = testing_tenants::RecordOf({0, HumanJob::Gourmet, c.humanSex});
        record.isFull = c.isFull;
        if (c.hasRecord) h.Saves().Save(keys::kRoomDetail.Name(0), record);

        ::testing::internal::CaptureStderr();
        TenantScene s(h);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.says), std::string::npos) << said;

        EXPECT_FALSE(s.Slot(0).HasTenant());
        EXPECT_FALSE(s.Roster().Record(0).isFull);
        EXPECT_EQ(s.Resources().RoomStateOf(0), static_cast<int>(RoomStates::Nobody));
        EXPECT_EQ(h.Saves().Load(keys::kRoomUnlockList.name, std::vector<int>{}).at(0), 3);
        EXPECT_FALSE(TenantOf(h.Saves(), 0)) << "the room's panel shows no tenant";
        EXPECT_FLOAT_EQ(s.Resources().currentRent, s.Resources().RoomRent(1)) << "no rent for 0";
        EXPECT_EQ(KickOutTenantAction(s.Hub(), 0).Check().refusal, Refusal::WrongState);
        EXPECT_TRUE(s.Slot(1).HasTenant()) << "the other tenant stays";
        EXPECT_EQ(s.Roster().humanMoves.size(), 1u);
    }
}

TEST_F(RosterTest, AKindStaysListedWhileATenantOfItRemains) {
    StoreTower(harness, {{0, HumanJob::Student}, {1, HumanJob::Worker}, {2, HumanJob::Student, 1}},
               Hours(20));
    TenantScene s(harness);
    EXPECT_EQ(s.Roster().JobList(), (std::vector<HumanJob>{HumanJob::Student, HumanJob::Worker}));
    s.KickOut(0);
    // The name went and came back after the other kinds still present.
    EXPECT_EQ(s.Roster().JobList(), (std::vector<HumanJob>{HumanJob::Worker, HumanJob::Student}));
    EXPECT_EQ(s.Roster().ResidentJobs(),
              (std::vector<HumanJob>{HumanJob::Worker, HumanJob::Student}));
    EXPECT_EQ(s.Hub().ObserverCount(), 2);
    EXPECT_FALSE(s.Slot(0).HasTenant());
    EXPECT_EQ(s.Slot(0).GetNode().ChildCount(), 0);
    EXPECT_FALSE(harness.Saves().Load(keys::kRoomDetail.Name(0), RoomDetail{}).isFull);
    s.KickOut(2);
    EXPECT_EQ(s.Roster().JobList(), std::vector<HumanJob>{HumanJob::Worker});
}

TEST_F(RosterTest, ATenantSignedForAVacatedRoomIsRegisteredOnce) {
    StoreTower(harness, {{4, HumanJob::Worker}}, Hours(20));
    TenantScene s(harness);
    s.KickOut(4);
    EXPECT_EQ(s.Hub().ObserverCount(), 0);

    s.MoveIn({4, HumanJob::Worker, 3});
    EXPECT_EQ(s.Hub().ObserverCount(), 1);
    EXPECT_EQ(s.Roster().humanMoves.size(), 1u);
    // The next notice reaches the newcomer once: asleep, with its room dark.
    s.Hub().SleepObserver(HumanJob::Worker);
    EXPECT_EQ(s.Slot(4).humanState, HumanState::Sleep);
    EXPECT_EQ(s.Hub().ObserverCount(), 1);
}

struct MoveInCase {
    HumanJob kind;
    int hour;
    const char* whereabouts;  // right after moving in
};

class MoveInHourTest : public RosterTest, public ::testing::WithParamInterface<MoveInCase> {};

// In working hours a newcomer sets off at once; outside them it takes the state of the hour.
TEST_P(MoveInHourTest, ANewcomerTakesItsOwnStateOfTheHour) {
    const MoveInCase c = GetParam();
    StoreTower(harness, {}, Hours(c.hour));
    TenantScene s(harness);
    s.StepSeconds(0.5);
    s.MoveIn({2, c.kind});
    EXPECT_EQ(s.Whereabouts(2), c.whereabouts);
}

INSTANTIATE_TEST_SUITE_P(KindsAndHours, MoveInHourTest,
                         ::testing::Values(MoveInCase{HumanJob::Worker, 9, "walk"},
                                           MoveInCase{HumanJob::Worker, 17, "home"},
                                           MoveInCase{HumanJob::Worker, 22, "sleep"},
                                           MoveInCase{HumanJob::Model, 8, "walk"},
                                           MoveInCase{HumanJob::Model, 14, "home"},
                                           MoveInCase{HumanJob::Student, 10, "walk"},
                                           MoveInCase{HumanJob::Student, 9, "home"},
                                           MoveInCase{HumanJob::Gourmet, 9, "sleep"},
                                           MoveInCase{HumanJob::Gourmet, 17, "home"}));

// The state of the hour is the newcomer's alone: a resident on its way to work walks on.
TEST_F(RosterTest, AMoveInOutsideWorkingHoursLeavesTheOthersOnTheirWay) {
    StoreTower(harness, {{0, HumanJob::Worker}}, Hours(8, 58));
    TenantScene s(harness);
    s.StepTo(9, 10);
    ASSERT_EQ(s.Whereabouts(0), "walk");
    const engine::Vec3 before = s.Slot(0).human->Position();

    s.MoveIn({5, HumanJob::Gourmet});
    EXPECT_EQ(s.Whereabouts(5), "sleep");
    EXPECT_EQ(s.Whereabouts(0), "walk");
    EXPECT_TRUE(engine::IsTweening(*s.Slot(0).human));
    s.StepSeconds(1);
    const engine::Vec3 after = s.Slot(0).human->Position();
    EXPECT_NE(after, s.Hub().workPoint->Position()) << "sent straight to work";
    EXPECT_LT(engine::Distance(before, after), 3) << "the walk started over";
}

// A newcomer walks in along its unit's paths, cleans for ten seconds and is then a resident.
TEST_F(RosterTest, ASignedTenantWalksInAndBecomesAResidentTenSecondsLater) {
    StoreTower(harness, {}, Hours(19));
    TenantScene s(harness);
    engine::Node* figure = s.SignIn({17, HumanJob::Model, 1});
    ASSERT_NE(figure, nullptr);
    harness.StepFrames(1);
    HumanManager& walker = *figure->GetComponent<HumanManager>();
    EXPECT_EQ(figure->Parent(), &s.Slot(17).GetNode());
    EXPECT_TRUE(walker.checkIn->ActiveSelf());
    EXPECT_EQ(s.Hub().ObserverCount(), 0);
    s.StepSeconds(20.9);  // unit 2 walks in for 21 to 25 seconds
    EXPECT_TRUE(engine::IsTweening(*figure));
    s.StepSeconds(4.2);
    EXPECT_TRUE(walker.clean->ActiveSelf());
    const engine::Node& path = *s.Hub().allRoomPoint->Child(17);
    EXPECT_LT(engine::Distance(figure->Position(), path.Child(path.ChildCount() - 1)->Position()),
              1e-3);

    s.StepSeconds(10);
    EXPECT_EQ(s.Hub().ObserverCount(), 1);
    EXPECT_EQ(figure->Parent(), s.Slot(17).animationParent.Get());
    EXPECT_EQ(s.Roster().JobList(), std::vector<HumanJob>{HumanJob::Model});
    EXPECT_EQ(s.Whereabouts(17), "home");
}

// In the tutorial the camera follows the newcomer in; once it arrives the view is the
// player's again.
TEST_F(RosterTest, TheTutorialsCameraLetsGoOfTheNewcomerWhenItArrives) {
    StoreTower(harness, {}, Hours(19));
    TenantScene s(harness);
    s.Hub().isGuide = true;
    engine::Node* figure = s.SignIn({0, HumanJob::Gourmet});
    CameraMove& camera = *CameraMove::Instance(s.Scene());
    camera.GetNode().SetParent(*figure);
    camera.SetEnabled(false);
    s.StepSeconds(19);  // unit 0 walks in for at most 18 seconds
    EXPECT_EQ(camera.GetNode().Parent(), &s.Scene().Root());
    EXPECT_TRUE(camera.Enabled());
    EXPECT_FALSE(engine::IsTweening(camera.GetNode()));
    EXPECT_EQ(camera.GetNode().Position().x, s.Walker(0).tutorialView.x);
}

// Kicked out while walking in: the walk and the move-in end with the figure.
TEST_F(RosterTest, ATenantKickedOutOnItsWayInNeverMovesIn) {
    StoreTower(harness, {}, Hours(19));
    TenantScene s(harness);
    const engine::Ref<engine::Node> figure = s.SignIn({3, HumanJob::Student});
    s.StepSeconds(5);
    s.KickOut(3);
    EXPECT_FALSE(figure);
    s.StepSeconds(40);
    EXPECT_EQ(s.Hub().ObserverCount(), 0);
    EXPECT_TRUE(s.Roster().humanMoves.empty());
    EXPECT_FALSE(s.Slot(3).HasTenant());
}

}  // namespace
}  // namespace game
