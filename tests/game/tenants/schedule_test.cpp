// A tenant's day: the timetable of each kind hour by hour, the pose routine's furniture rules,
// the tenant's event and what a kick-out in the middle of all that leaves behind.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/animator.h"
#include "engine/time/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/tenants/human_opnion.h"
#include "game/ui/canvas_controll.h"
#include "tests/game/tenants/tenant_scene.h"

namespace game {
namespace {

using testing_support::Harness;
using testing_tenants::Hours;
using testing_tenants::Resident;
using testing_tenants::StoreTower;
using testing_tenants::TenantScene;

// Each kind's day at a minute past each hour, 00 to 23, in a tower whose shop is not built
// (everyone is turned away at once): s asleep, h at home, w on the way, o at the shop or work.
const std::map<HumanJob, std::string> kDays = {
    {HumanJob::Gourmet, "hhhhhhssssssssshhwwhhwwh"},
    {HumanJob::Model, "ssssssshwooooowhhhhhhhhs"},
    {HumanJob::Student, "hssssssshhwooooooooooowh"},
    {HumanJob::Worker, "sssssssshwooooooowhhhhss"},
};

struct NewcomerDay {
    int hour;  // moves in at hour:00
    HumanJob kind;
    std::string firstHours;  // its whereabouts from hour on, where they differ from a resident's
};

const NewcomerDay kNewcomers[] = {
    {9, HumanJob::Gourmet, "s"},   {9, HumanJob::Model, "w"},     {9, HumanJob::Student, "h"},
    {9, HumanJob::Worker, "w"},    {17, HumanJob::Gourmet, "hh"}, {17, HumanJob::Model, "h"},
    {17, HumanJob::Student, "wo"}, {17, HumanJob::Worker, "h"},
};

class DayTest : public ::testing::TestWithParam<int> {
protected:
    Harness harness;
};

// Residents in rooms 0..3 live a whole day from midnight; newcomers of every kind move into
// rooms 4..7 at the hour tested and are followed for the next 24 hours.
TEST_P(DayTest, EachKindSpendsEveryHourWhereItsTimetableSays) {
    const int moveIn = GetParam();
    const HumanJob kinds[] = {HumanJob::Gourmet, HumanJob::Model, HumanJob::Student,
                              HumanJob::Worker};
    std::vector<Resident> residents;
    for (int k = 0; k < 4; ++k)
        residents.push_back({k, kinds[k]});
    StoreTower(harness, residents, Hours(23, 30));
    TenantScene s(harness);
    s.Hub().isEvent = true;           // no tenant events today: they would keep a tenant at home
    std::map<int, std::string> seen;  // room -> letter per hour, from midnight
    for (int hour = 0; hour < moveIn + 24; ++hour) {
        if (hour == moveIn) {
            s.StepTo(moveIn, 0);
            for (int k = 0; k < 4; ++k)
                s.MoveIn({4 + k, kinds[k]});
        }
        s.StepTo(hour % 24, 1);
        for (int room = 0; room < 8; ++room) {
            const bool followed = room < 4 ? hour < 24 : hour >= moveIn;
            if (followed) seen[room] += s.Whereabouts(room).substr(0, 1);
        }
    }
    for (int k = 0; k < 4; ++k) {
        const std::string& day = kDays.at(kinds[k]);
        EXPECT_EQ(seen[k], day) << kHumanJobNames[k] << " resident";
        std::string expected = day.substr(moveIn) + day.substr(0, moveIn);
        for (const NewcomerDay& n : kNewcomers) {
            if (n.hour == moveIn && n.kind == kinds[k])
                expected.replace(0, n.firstHours.size(), n.firstHours);
        }
        EXPECT_EQ(seen[4 + k], expected) << kHumanJobNames[k] << " moved in at " << moveIn;
    }
}

INSTANTIATE_TEST_SUITE_P(MoveInHours, DayTest, ::testing::Values(9, 17));

// --- The pose routine ---

struct PoseSeen {
    int num;
    std::string trigger;
    std::string chat;
    int level;
    std::string state;  // the shown pose's animator state
};

class PoseTest : public ::testing::Test {
protected:
    // Runs the routine `times` times on room 0's resident and notes each pose it takes.
    std::vector<PoseSeen> Poses(const std::vector<int>& levels, int times) {
        StoreTower(harness, {{0, HumanJob::Model}}, Hours(18, 30));
        for (int k = 0; k < kFurnitureKinds; ++k) {
            std::vector<int> list(24, 1);
            list[0] = levels[k];
            harness.Saves().Save(keys::kFurnitureLevelLists[k].name, list);
        }
        TenantScene s(harness);
        s.Hub().isEvent = true;
        s.StepSeconds(0.5);
        HumanMove& home = s.Slot(0);
        std::vector<PoseSeen> seen;
        for (int i = 0; i < times; ++i) {
            home.SetTarget();
            s.StepSeconds(0.35);
            engine::Node& pose = *home.animationParent->Child(home.num);
            EXPECT_TRUE(pose.ActiveSelf()) << "pose " << home.num << " not shown";
            seen.push_back({home.num, home.animaNames, home.chatName, home.furniLevel,
                            pose.GetComponent<engine::Animator>()->CurrentState()});
        }
        return seen;
    }
    Harness harness;
};

bool Shows(const std::vector<PoseSeen>& seen, int num) {
    for (const PoseSeen& p : seen) {
        if (p.num == num) return true;
    }
    return false;
}

// Levels in FurnitureTypes order: bed, table, toilet, bath, kitchen, deco.
TEST_F(PoseTest, MissingFurnitureIsStoodBesideAndStillTalkedAbout) {
    const std::vector<PoseSeen> seen = Poses({1, 0, 1, 0, 0, 2}, 150);
    for (int furniture : {6, 7, 8})  // table, bathroom, kitchen
        EXPECT_FALSE(Shows(seen, furniture)) << "pose " << furniture;
    std::set<std::string> talkedAbout;
    for (const PoseSeen& p : seen) {
        if (p.chat == "Table" || p.chat == "BathRoom" || p.chat == "Kitchen") {
            talkedAbout.insert(p.chat);
            EXPECT_EQ(p.level, 0);
        }
        if (p.trigger == "stand") {
            EXPECT_LT(p.num, 3);
            EXPECT_EQ(p.state.rfind("pose_stand", 0), 0u) << p.state;
        }
        if (p.num == 3) {
            EXPECT_EQ(p.trigger, "toilet");
        }
        EXPECT_NE(p.num, 4) << "the fine toilet pose at toilet level 1";
    }
    EXPECT_EQ(talkedAbout.size(), 3u);
}

TEST_F(PoseTest, AGoodTableIsSatAtWithALaptopAndAGoodToiletIsTheSecondPose) {
    const std::vector<PoseSeen> seen = Poses({3, 3, 3, 1, 1, 1}, 150);
    EXPECT_TRUE(Shows(seen, 6));
    EXPECT_TRUE(Shows(seen, 4));
    for (const PoseSeen& p : seen) {
        if (p.num == 6) {
            EXPECT_EQ(p.trigger, "sit2");
            EXPECT_EQ(p.state, "pose_sit2");
            EXPECT_EQ(p.chat, "Table");
            EXPECT_EQ(p.level, 3);
        }
        // Either toilet pose picked leads to the fine one (the talk type outlives its pose).
        EXPECT_NE(p.num, 3);
        if (p.num == 4) {
            EXPECT_EQ(p.trigger, "toilet2");
            EXPECT_EQ(p.state, "pose_toilet2");
            EXPECT_EQ(p.chat, "Toilet");
        }
        if (p.num < 3) {
            EXPECT_EQ(p.state, "pose_stand" + std::to_string(p.num));
        }
    }
}

TEST_F(PoseTest, AModestTableIsSatAtAsItIs) {
    for (const PoseSeen& p : Poses({1, 2, 2, 1, 1, 1}, 120)) {
        if (p.num == 6) {
            EXPECT_EQ(p.trigger, "sit");
            EXPECT_EQ(p.state, "pose_table");
        }
        EXPECT_NE(p.num, 4);
        if (p.num == 3) {
            EXPECT_EQ(p.trigger, "toilet");
            EXPECT_EQ(p.state, "pose_toilet");
        }
    }
}

// A pose's end moves the tenant on to the next one, as long as it is at home and up.
TEST(PoseChainTest, APoseThatEndsStartsTheNext) {
    Harness harness;
    StoreTower(harness, {{0, HumanJob::Model}}, Hours(18, 30));
    TenantScene s(harness);
    s.Hub().isEvent = true;
    s.StepSeconds(0.5);
    HumanMove& home = s.Slot(0);
    std::set<int> poses;
    for (int i = 0; i < 40; ++i) {
        s.StepSeconds(1);
        poses.insert(home.num);
    }
    EXPECT_GT(poses.size(), 3u) << "the tenant kept to one pose for 40 seconds";
    s.Hub().SleepObserver(HumanJob::Model);
    const int asleep = home.num;
    s.StepSeconds(10);
    EXPECT_EQ(home.num, asleep);
    EXPECT_TRUE(home.animationParent->Find("sleep")->ActiveSelf());
}

// Three Workers woken three times each at an 18:00 start: still one routine each.
TEST(PoseChainTest, EveryTenantRunsOnePoseChainAfterTheStart) {
    Harness harness;
    StoreTower(harness, {{0, HumanJob::Worker}, {1, HumanJob::Worker}, {2, HumanJob::Worker}},
               Hours(18));
    TenantScene s(harness);
    engine::RoutineRunner& routines = harness.World().Routines();
    const std::size_t before = routines.Count();
    while (s.Clock().IsInvoking("InitSleepTime"))
        harness.StepFrames(1);
    EXPECT_EQ(routines.Count() - before, 3u);
    for (int room = 0; room < 3; ++room)
        EXPECT_TRUE(s.Slot(room).IsRoutineRunning("SetTargetAnima"));
}

TEST(PoseChainTest, ATenantOfAnotherKindIgnoresTheNotice) {
    Harness harness;
    StoreTower(harness, {{0, HumanJob::Model}}, Hours(18));
    TenantScene s(harness);
    s.StepSeconds(0.5);
    s.Hub().SleepObserver(HumanJob::Worker);
    s.Hub().GoToWorkObserver(HumanJob::Student, false);
    EXPECT_EQ(s.Whereabouts(0), "home");
}

// --- Events ---

class EventTest : public ::testing::Test {
protected:
    engine::Node& EventButton(TenantScene& s) { return *s.Scene().Find("Canvas/EventBtn"); }
    Harness harness;
};

TEST_F(EventTest, AnEventPendingAtTheLastStopStartsAtTheTenantsNextPose) {
    StoreTower(harness, {{2, HumanJob::Worker}, {5, HumanJob::Model, 3}}, Hours(19));
    harness.Prefs().SetInt(keys::kEventHappened.name, 5);
    TenantScene s(harness);
    HumanMove& tenant = s.Slot(5);
    EXPECT_TRUE(tenant.isEvent);
    EXPECT_TRUE(s.Hub().isEvent);
    EXPECT_EQ(s.Hub().eventHuman.Get(), &tenant);
    EXPECT_EQ(s.Hub().eventRoomNum, 5);
    const engine::Vec2 rest = EventButton(s).AnchoredPosition();
    s.StepSeconds(0.5);  // woken at 0.1 s, at the event's pose 0.3 s later

    EXPECT_LT(tenant.num, 3);
    EXPECT_FALSE(tenant.IsRegistered());
    EXPECT_EQ(s.Hub().ObserverCount(), 1);
    EXPECT_EQ(s.Hub().jobEvent, TenantType::Model);
    EXPECT_EQ(s.Hub().humanSexNum, 3);
    EXPECT_EQ(
        tenant.animationParent->Child(tenant.num)->GetComponent<engine::Animator>()->CurrentState(),
        "event");
    EXPECT_TRUE(EventButton(s).ActiveSelf());
    EXPECT_TRUE(tenant.human->GetComponent<HumanOpnion>()->EventButtonNode()->ActiveSelf());
    // The tenant's own button asks the player to talk.
    engine::Node& own = *tenant.human->GetComponent<HumanOpnion>()->EventButtonNode();
    EXPECT_TRUE(own.GetComponent<engine::Button>()->Click());
    EXPECT_TRUE(CanvasControll::Instance(s.Scene())->IsPageOpen(PanelName::eventConfirm));
    // Another random event changes nothing; the schedule does not reach the tenant.
    s.Hub().SetRandomEventStartObserver();
    EXPECT_FALSE(s.Slot(2).isEvent);
    s.Hub().SleepObserver(HumanJob::Model);
    EXPECT_EQ(tenant.humanState, HumanState::RoomMove);

    tenant.SetEventState(true);
    EXPECT_EQ(harness.Prefs().GetInt(keys::kEventHappened.name, 0), keys::kNoEvent);
    EXPECT_TRUE(tenant.IsRegistered());
    EXPECT_FALSE(EventButton(s).ActiveSelf());
    EXPECT_EQ(EventButton(s).AnchoredPosition(), rest);
    EXPECT_FALSE(engine::IsTweening(EventButton(s)));
    EXPECT_FALSE(tenant.human->GetComponent<HumanOpnion>()->EventButtonNode()->ActiveSelf());
    EXPECT_TRUE(tenant.IsRoutineRunning("SetTargetAnima"));
}

// The button sways while an event waits; a second event must not add a second sway.
TEST_F(EventTest, EveryEventStartSwaysTheButtonOnce) {
    StoreTower(harness, {{0, HumanJob::Worker}, {1, HumanJob::Worker}}, Hours(19));
    TenantScene s(harness);
    s.StepSeconds(0.5);
    for (int room : {0, 1}) {
        s.Slot(room).isEvent = true;
        s.Slot(room).SetTarget();
        s.StepSeconds(0.4);
        ASSERT_FALSE(s.Slot(room).IsRegistered());
    }
    EXPECT_EQ(engine::KillTweensOf(EventButton(s)), 1);
}

// Kick-outs in the middle of things leave no tenant acting, no event and one registration.
struct MidDayCase {
    const char* when;
    float after;        // seconds after the routine started
    bool eventPending;  // the routine picks the event's pose
};

class KickOutMidDayTest : public EventTest, public ::testing::WithParamInterface<MidDayCase> {};

TEST_P(KickOutMidDayTest, LeavesNothingBehindAndTheNextTenantIsRegisteredOnce) {
    const MidDayCase c = GetParam();
    StoreTower(harness, {{3, HumanJob::Model}}, Hours(19));
    TenantScene s(harness);
    s.StepSeconds(0.5);
    HumanMove& slot = s.Slot(3);
    const engine::Vec2 rest = EventButton(s).AnchoredPosition();
    if (c.eventPending) {
        harness.Prefs().SetInt(keys::kEventHappened.name, 3);
        slot.SetRandomEvent();
        ASSERT_TRUE(slot.isEvent);
    }
    slot.SetTarget();
    s.StepSeconds(c.after);
    s.KickOut(3);
    s.StepSeconds(2);

    EXPECT_FALSE(slot.HasTenant());
    EXPECT_FALSE(slot.isEvent);
    EXPECT_FALSE(slot.IsRoutineRunning("SetTargetAnima"));
    EXPECT_EQ(s.Hub().eventHuman.Get(), nullptr);
    EXPECT_FALSE(EventButton(s).ActiveSelf());
    EXPECT_EQ(EventButton(s).AnchoredPosition(), rest);
    EXPECT_FALSE(engine::IsTweening(EventButton(s)));
    EXPECT_EQ(slot.GetNode().ChildCount(), 0);
    EXPECT_EQ(s.Hub().ObserverCount(), 0);
    slot.SetEventState(true);  // a chat that ends late finds nobody
    EXPECT_EQ(s.Hub().ObserverCount(), 0);

    s.Hub().isEvent = false;
    s.MoveIn({3, HumanJob::Gourmet, 1});
    EXPECT_EQ(s.Hub().ObserverCount(), 1);
    EXPECT_FALSE(slot.isEvent);
}

INSTANTIATE_TEST_SUITE_P(Moments, KickOutMidDayTest,
                         ::testing::Values(MidDayCase{"during the approach", 0.1f, false},
                                           MidDayCase{"during the approach to the event", 0.1f,
                                                      true},
                                           MidDayCase{"once the event started", 0.5f, true},
                                           MidDayCase{"in the middle of a pose", 1.5f, false}),
                         [](const ::testing::TestParamInfo<MidDayCase>& param) {
                             std::string name = param.param.when;
                             for (char& ch : name) {
                                 if (ch == ' ') ch = '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace game
