// The tenants' walks: the scene's paths have the lengths the walks' look changes count on, a
// walk lasts as long as its unit's, and the looks swap and turn at the right waypoints.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/render/animator.h"
#include "engine/ui/text.h"
#include "tests/game/tenants/tenant_scene.h"

namespace game {
namespace {

using testing_support::Harness;
using testing_tenants::Hours;
using testing_tenants::Resident;
using testing_tenants::StoreTower;
using testing_tenants::TenantScene;

// A path's length is its node's child count, one child per waypoint. A null path counts as zero,
// so a missing one fails the minimum lengths below instead of being dereferenced.
int Points(const engine::Node* path) {
    return path ? path->ChildCount() : 0;
}

TEST(TenantPathsTest, EveryWalkHasThePointsItsLookChangesCountOn) {
    Harness harness;
    StoreTower(harness, {}, Hours(12));
    TenantScene s(harness);
    GameManager& hub = s.Hub();
    for (int room = 0; room < kRoomCount; ++room) {
        // Eight rooms share a unit: 0 to 7 are unit 0, 8 to 15 unit 1, the rest unit 2.
        const int unit = room < 8 ? 0 : room < 16 ? 1 : 2;
        const int checkIn =
            Points(hub.outsideRoad->Child(unit)) + Points(hub.allRoomPoint->Child(room));
        EXPECT_TRUE(checkIn == 10 || checkIn == 14) << "room " << room << ": " << checkIn;
        // Upstairs a walk to the shop turns at point 9, downstairs at 6.
        const int toShop =
            Points(hub.allRoomPoint->Child(room)) + Points(hub.workingToShopPoint[unit].Get());
        // Waypoints count from zero, so a turn at point 9 needs at least 10 points and one at
        // point 6 needs 7. The next check raises the downstairs minimum to 8, because point 7 must
        // exist for the walk home.
        EXPECT_GE(toShop, room >= 4 ? 10 : 7) << "room " << room;
        EXPECT_GE(toShop, 8) << "the walk home turns at point 7";
    }
    EXPECT_GE(Points(hub.workingToEndPoint[0].Get()), 3);
    // A counter per waiter the shop can hire, a queue place for its longest queue.
    EXPECT_EQ(Points(hub.shopWaiterPoint[0].Get()), 2);
    EXPECT_EQ(Points(hub.shopWaiterPoint[1].Get()), 4);
    EXPECT_GE(Points(hub.shopLinePoint[0].Get()), hub.dataManager.lineValue * 10);
    EXPECT_GE(Points(hub.shopLinePoint[1].Get()), hub.dataManager.lineValue * 15);
    ASSERT_EQ(hub.waiterAniCafe.size(), 2u);
    ASSERT_EQ(hub.waiterAniDining.size(), 4u);
    // Each waiter's animator takes the customer's signals (its figure shows at opening time).
    for (const auto& waiters : {hub.waiterAniCafe, hub.waiterAniDining}) {
        for (const auto& waiter : waiters) {
            // Stops the test on a missing waiter or controller, since the two lookups after it
            // dereference both. ParameterIndex is expected to be zero or more for a known name.
            ASSERT_TRUE(waiter && waiter->Controller());
            EXPECT_GE(waiter->Controller()->ParameterIndex("wait"), 0);
            EXPECT_GE(waiter->Controller()->ParameterIndex("trade"), 0);
        }
    }
}

// Each walk has a window in game seconds: still under way just before the minimum, over just after
// the maximum. Units are not compared with each other; that higher walks last longer lies in the
// windows given to the cases.
struct DurationCase {
    int room;
    float checkInMin, checkInMax;
    float shopMin, shopMax;
};

class WalkDurationTest : public ::testing::TestWithParam<DurationCase> {};

TEST_P(WalkDurationTest, WalksLastLongerHigherUp) {
    const DurationCase c = GetParam();
    Harness harness;
    // The resident lives next door, in the same unit, because the newcomer takes c.room itself.
    // For the case of room 2 that is room 3.
    StoreTower(harness, {{c.room + 1, HumanJob::Model}}, Hours(19));
    TenantScene s(harness);
    s.Hub().isEvent = true;
    engine::Node* newcomer = s.SignIn({c.room, HumanJob::Model});
    harness.StepFrames(1);
    // For room 2 this steps 14.9 seconds, where the tween must still run, and the next step of 3.2
    // seconds brings the total to 18.1, where it must have ended.
    s.StepSeconds(c.checkInMin - 0.1);
    EXPECT_TRUE(engine::IsTweening(*newcomer));
    s.StepSeconds(c.checkInMax - c.checkInMin + 0.2);
    EXPECT_FALSE(engine::IsTweening(*newcomer));

    HumanMove& resident = s.Slot(c.room + 1);
    // The shop walk starts only after the check-in window has been stepped through, so its own
    // time counts from here. Arrival is read from the state changing from RoomMove to Shop.
    resident.ToShopping(false);
    s.StepSeconds(c.shopMin - 0.1);
    EXPECT_EQ(resident.humanState, HumanState::RoomMove);
    s.StepSeconds(c.shopMax - c.shopMin + 0.2);
    EXPECT_EQ(resident.humanState, HumanState::Shop);
}

INSTANTIATE_TEST_SUITE_P(Units, WalkDurationTest,
                         ::testing::Values(DurationCase{2, 15, 18, 20, 26},
                                           DurationCase{10, 18, 22, 30, 40},
                                           DurationCase{18, 21, 25, 35, 45}));

// --- Looks at the waypoints ---

enum class Walk { CheckIn, ToShop, Home, ToWork };

// What a look shows between two waypoints: shown or hidden (or either), and its x scale.
struct LookState {
    // A negative value skips the visibility check, and a zero face skips the scale check. Shown(0)
    // therefore demands a visible look but leaves its direction open.
    int shown;   // 1 shown, 0 hidden, -1 either
    float face;  // +1, -1, or 0 for either
};
constexpr LookState kHidden{0, 0};
constexpr LookState kAny{-1, 0};
LookState Shown(float face) {
    return {1, face};
}

// One row places the figure in the middle of a segment and gives the expected state of its three
// looks there. Segments count from zero along the walker's targetPoint, so segment 12 needs at
// least 14 points.
struct LooksCase {
    const char* what;
    Walk walk;
    int room;
    int segment;  // between waypoints segment and segment + 1
    LookState checkIn, straight, walkBack;
};

const LooksCase kLooks[] = {
    {"into unit 0: along the street", Walk::CheckIn, 5, 0, Shown(1), kHidden, kHidden},
    {"into unit 0: the bag past the door", Walk::CheckIn, 5, 2, kHidden, Shown(0), kHidden},
    {"into unit 0: to the stair", Walk::CheckIn, 5, 4, Shown(1), kHidden, kHidden},
    {"into unit 0: along the floor", Walk::CheckIn, 5, 9, Shown(-1), kHidden, kHidden},
    {"into unit 0: onto the spot", Walk::CheckIn, 5, 12, Shown(1), kHidden, kHidden},
    {"into unit 1: up the stair", Walk::CheckIn, 9, 4, Shown(1), kHidden, kHidden},
    {"into unit 1: along the floor", Walk::CheckIn, 9, 10, Shown(-1), kHidden, kHidden},
    {"upstairs to the shop: out of the room", Walk::ToShop, 5, 0, kAny, Shown(-1), kHidden},
    {"upstairs to the shop: along the floor", Walk::ToShop, 5, 3, kAny, kHidden, Shown(1)},
    {"upstairs to the shop: down the stair", Walk::ToShop, 5, 7, kAny, Shown(1), kHidden},
    {"upstairs to the shop: along the street", Walk::ToShop, 5, 10, kAny, kHidden, Shown(-1)},
    {"downstairs to the shop: out of the room", Walk::ToShop, 1, 0, kAny, Shown(-1), kHidden},
    {"downstairs to the shop: along the floor", Walk::ToShop, 1, 4, kAny, Shown(1), kHidden},
    {"downstairs to the shop: down and away", Walk::ToShop, 1, 8, kAny, kHidden, Shown(-1)},
    {"home: from the shop", Walk::Home, 5, 1, kAny, kHidden, Shown(1)},
    {"home: along the floor", Walk::Home, 5, 9, kAny, kHidden, Shown(-1)},
    {"to work: out of the shop", Walk::ToWork, 5, 0, kAny, Shown(1), kAny},
    {"to work: across", Walk::ToWork, 5, 1, kAny, kHidden, Shown(1)},
    {"to work: away", Walk::ToWork, 5, 2, kAny, Shown(1), kAny},
};

class LooksTest : public ::testing::TestWithParam<LooksCase> {};

void ExpectLook(const engine::Node& look, LookState state, const char* name) {
    if (state.shown >= 0) {
        EXPECT_EQ(look.ActiveSelf(), state.shown == 1) << name;
    }
    if (state.face != 0) {
        EXPECT_EQ(look.LocalScale().x, state.face) << name;
    }
}

TEST_P(LooksTest, TheLooksFollowTheWalk) {
    const LooksCase c = GetParam();
    Harness harness;
    // A check-in begins with an empty tower, as the newcomer is signed in later. The other walks
    // need the room's tenant stored before the scene loads.
    const bool resident = c.walk != Walk::CheckIn;
    StoreTower(
        harness,
        resident ? std::vector<Resident>{{c.room, HumanJob::Model}} : std::vector<Resident>{},
        Hours(19));
    TenantScene s(harness);
    s.Hub().isEvent = true;
    s.StepSeconds(0.5);
    HumanManager* walker = nullptr;
    if (!resident) {
        walker = s.SignIn({c.room, HumanJob::Model})->GetComponent<HumanManager>();
        harness.StepFrames(1);
    } else {
        walker = &s.Walker(c.room);
        HumanMove& home = s.Slot(c.room);
        home.ToShopping(false);
        if (c.walk != Walk::ToShop) {
            // At the shop, turned away (it is not built) and off to work at once.
            for (int i = 0; i < 60 * 30 && home.humanState != HumanState::Shop; ++i)
                harness.StepFrames(1);
            ASSERT_EQ(home.humanState, HumanState::Shop);
        }
        // Going home starts from the shop too, but is asked for explicitly; for ToWork nothing
        // more is called.
        if (c.walk == Walk::Home) home.GetOffWork(HumanJob::Model);
    }
    // Read only now, when the walk under test has been started, and copied so that the marks stay
    // fixed while the figure moves on.
    const std::vector<engine::Vec3> path = walker->targetPoint;
    // Guards the read of path[segment + 1] below; a path too short ends the test here.
    ASSERT_GT(static_cast<int>(path.size()), c.segment + 1);
    // Follow the walk point by point (paths cross themselves), then to the segment's middle.
    engine::Node& figure = walker->GetNode();
    // For segment 2 the marks are points 0, 1 and 2, then the midpoint between 2 and 3. The looks
    // change at waypoints, so the midpoint keeps the check clear of a change.
    std::vector<engine::Vec3> marks(path.begin(), path.begin() + c.segment + 1);
    marks.push_back(engine::Lerp(path[c.segment], path[c.segment + 1], 0.5f));
    for (const engine::Vec3& mark : marks) {
        // A frame moves the figure by a step and may not land exactly on a mark, hence the
        // tolerance of 0.12. Each mark has its own limit of 3600 frames, and one already within
        // reach costs none.
        for (int i = 0; i < 60 * 60 && engine::Distance(figure.Position(), mark) > 0.12f; ++i)
            harness.StepFrames(1);
        ASSERT_LE(engine::Distance(figure.Position(), mark), 0.12f) << "never got there";
    }
    ExpectLook(*walker->checkIn, c.checkIn, "checkIn");
    ExpectLook(*walker->straight, c.straight, "straight");
    ExpectLook(*walker->walkBack, c.walkBack, "walkBack");
    // During check-in the bag must be visible exactly when the straight look is, which in the
    // table is only segment 2 of the walk into unit 0.
    if (c.walk == Walk::CheckIn) {
        EXPECT_EQ(walker->bag->ActiveSelf(), c.straight.shown == 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Walks, LooksTest, ::testing::ValuesIn(kLooks),
                         [](const ::testing::TestParamInfo<LooksCase>& param) {
                             std::string name;
                             // Test names may not hold spaces or punctuation, so each such
                             // character becomes an underscore: "home: from the shop" gives
                             // "home__from_the_shop". Descriptions must stay distinct after this,
                             // as names within a suite must be unique.
                             for (char ch : std::string(param.param.what))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

}  // namespace
}  // namespace game
