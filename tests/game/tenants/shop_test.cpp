// Shopping: who is served, who queues and who is turned away, what a sale pays, and that a
// tenant leaving the shop early (kicked out, or its day moving on) leaves no place behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/animator.h"
#include "engine/ui/text.h"
#include "game/building/shop_actions.h"
#include "game/tenants/human_opnion.h"
#include "game/ui/canvas_controll.h"
#include "tests/game/tenants/tenant_scene.h"

namespace game {
namespace {

using testing_support::Harness;
using testing_tenants::Hours;
using testing_tenants::Resident;
using testing_tenants::StoreShop;
using testing_tenants::StoreTower;
using testing_tenants::TenantScene;

std::vector<Resident> Tenants(int count, HumanJob kind) {
    std::vector<Resident> tenants;
    for (int room = 0; room < count; ++room)
        tenants.push_back({room, kind});
    return tenants;
}

std::vector<Resident> Workers(int count) {
    return Tenants(count, HumanJob::Worker);
}

class ShopTest : public ::testing::Test {
protected:
    // A tower at `time` with the residents at home, its shop at `buildLevel` with `waiters`.
    TenantScene& Open(const std::vector<Resident>& residents, int time, int buildLevel, int waiters,
                      std::vector<int> foods = {1, 1, 1}) {
        StoreTower(harness, residents, time);
        StoreShop(harness, buildLevel, waiters, foods);
        scene_ = std::make_unique<TenantScene>(harness);
        scene_->Hub().isEvent = true;
        scene_->StepSeconds(0.5);
        return *scene_;
    }
    // As the end of the walk to the shop does.
    void Arrive(int room) {
        scene_->Slot(room).StopRoutine("SetTargetAnima");
        scene_->Slot(room).humanState = HumanState::Shop;
        scene_->Walker(room).Shopping();
    }
    std::vector<int> Served() const {
        std::vector<int> rooms;
        for (const auto& place : scene_->Hub().nowTradeList)
            rooms.push_back(place ? RoomOf(*place) : -1);
        return rooms;
    }
    std::vector<int> Queued() const {
        std::vector<int> rooms;
        for (const auto& entry : scene_->Hub().lineList)
            rooms.push_back(entry ? RoomOf(*entry) : -1);
        return rooms;
    }
    int RoomOf(const HumanManager& walker) const {
        for (int room = 0; room < kRoomCount; ++room) {
            if (scene_->Slot(room).human.Get() == &walker.GetNode()) return room;
        }
        return -1;
    }
    float Coin() const { return scene_->Resources().coin; }

    Harness harness;
    std::unique_ptr<TenantScene> scene_;
};

TEST_F(ShopTest, TwoWaitersServeTwoThreeQueueAndTheSixthIsTurnedAway) {
    TenantScene& s = Open(Workers(6), Hours(19, 10), 1, 2);
    s.Hub().dataManager.lineValue = 3;  // queue level 1: three places
    for (int room = 0; room < 6; ++room)
        Arrive(room);

    EXPECT_EQ(Served(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Queued(), (std::vector<int>{2, 3, 4}));
    HumanOpnion& turnedAway = *s.Walker(5).opnion;
    EXPECT_EQ(turnedAway.shopSpeakType, "noLine");
    EXPECT_EQ(turnedAway.opnionText->GetText(),
              s.Hub().dataManager.unLineTalk[s.Hub().LanguageJudge()]);
    s.StepSeconds(3.6);  // the bubble shows, then the comment is recorded: a bad one
    EXPECT_EQ(harness.Prefs().GetInt(keys::kAllCommon.name, 0), 1);
    EXPECT_EQ(harness.Prefs().GetInt(keys::kGoodCommon.name, 0), 0);

    // Each sale takes the walk to the counter, the serving time and the hand-over.
    const float sale = 4 + s.Hub().dataManager.food1Value[1] + 2.6f;
    const float before = Coin();
    s.StepSeconds(sale - 3.6 + 0.2);
    EXPECT_FLOAT_EQ(Coin() - before, 80);
    EXPECT_EQ(s.Hub().tenantsServed, 2);
    // The queue's first two are called to the freed places; the third keeps its place.
    EXPECT_EQ(Served(), (std::vector<int>{2, 3}));
    EXPECT_EQ(Queued(), (std::vector<int>{4}));
}

// A full queue is voiced and counted every time, like a missing shop.
TEST_F(ShopTest, EveryoneTurnedAwayFromAFullQueueComplains) {
    TenantScene& s = Open(Workers(4), Hours(19, 10), 2, 1);
    for (int room = 0; room < 4; ++room)
        Arrive(room);  // one served, one queued (lineValue 1), two turned away
    EXPECT_EQ(Queued().size(), 1u);
    s.StepSeconds(3.6);
    EXPECT_EQ(harness.Prefs().GetInt(keys::kAllCommon.name, 0), 2);
    ASSERT_TRUE(s.Walker(2).opnion);
    EXPECT_EQ(s.Walker(3).opnion->shopSpeakType, "noLine");
}

struct PayCase {
    int buildLevel;
    int foodLevel;
    float pay;
};

class PayTest : public ShopTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(PayTest, ASalePaysByFoodLevelAndShop) {
    const PayCase c = GetParam();
    TenantScene& s = Open(Workers(1), Hours(19, 10), c.buildLevel, 1, {c.foodLevel, 35, 1});
    const float before = Coin();
    Arrive(0);
    s.StepSeconds(4 + s.Hub().dataManager.food1Value[35] + 2.6f + 0.1);
    EXPECT_FLOAT_EQ(Coin() - before, c.pay);
    // The coins fly up where the customer stands at the counter, for the player to see.
    const engine::Node* coins =
        s.Hub().shopWaiterPoint[c.buildLevel - 1]->Child(0)->Find("MoneyFly");
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(coins->ActiveInHierarchy());
    EXPECT_TRUE(Served().empty() || Served()[0] == -1);
}

// A stored food level past the top (a damaged save) pays as the top level.
INSTANTIATE_TEST_SUITE_P(Levels, PayTest,
                         ::testing::Values(PayCase{2, 1, 68}, PayCase{1, 1, 40}, PayCase{1, 3, 120},
                                           PayCase{2, 3, 120}, PayCase{2, 10, 400},
                                           PayCase{1, 50, 400}, PayCase{2, 150, 400}));

TEST_F(ShopTest, NoWaitersOrNoShopMeansNoSaleAndAComplaintEachTime) {
    TenantScene& s = Open({{0, HumanJob::Gourmet}, {1, HumanJob::Worker}}, Hours(19, 10), 0, 2);
    const float before = Coin();
    Arrive(0);
    Arrive(1);
    EXPECT_EQ(Served(), (std::vector<int>{-1, -1})) << "a place per waiter, nobody served";
    EXPECT_EQ(s.Walker(0).opnion->shopSpeakType, "unBuild");
    // The Gourmet walks home, the Worker on to work.
    EXPECT_EQ(s.Slot(0).humanState, HumanState::RoomMove);
    EXPECT_EQ(s.Slot(1).humanState, HumanState::Shop);
    EXPECT_EQ(s.Walker(1).workRoad.Get(), s.Hub().workingToEndPoint[0].Get());
    s.StepSeconds(3.6);
    EXPECT_EQ(harness.Prefs().GetInt(keys::kAllCommon.name, 0), 2);
    EXPECT_FLOAT_EQ(Coin(), before);
}

// Kicked out while walking to the counter, while queued or while served: the places go, the
// queue moves on, nobody dead is called and only real sales pay.
struct LeaveCase {
    const char* when;
    int room;     // kicked out: 0 is served first, 2 queued
    float after;  // seconds after arriving
    int sales;    // sales once the others are done
};

class KickOutAtShopTest : public ShopTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(KickOutAtShopTest, LeavesNoEntryAndIsNeverPaid) {
    const LeaveCase c = GetParam();
    TenantScene& s = Open(Workers(4), Hours(19, 2), 1, 2, {1, 35, 2});
    for (int room = 0; room < 4; ++room)
        Arrive(room);
    ASSERT_EQ(Served(), (std::vector<int>{0, 1}));
    ASSERT_EQ(Queued(), (std::vector<int>{2, 3}));
    s.StepSeconds(c.after);
    const float before = Coin();
    s.KickOut(c.room);

    for (int room : Served())
        EXPECT_NE(room, c.room);
    for (int room : Queued())
        EXPECT_NE(room, c.room);
    if (c.room == 0) {  // the freed place called the queue's head at once
        EXPECT_EQ(Served(), (std::vector<int>{2, 1}));
        EXPECT_EQ(s.Hub().waiterAniCafe[0]->GetInteger("wait"), 0);
    }
    s.StepSeconds(20);  // every sale is made by then, before the hour's rent
    EXPECT_FLOAT_EQ(Coin() - before, 40.f * static_cast<float>(c.sales));
    EXPECT_EQ(s.Hub().tenantsServed, c.sales);
    EXPECT_TRUE(Queued().empty());
}

INSTANTIATE_TEST_SUITE_P(Moments, KickOutAtShopTest,
                         ::testing::Values(LeaveCase{"walking to the counter", 0, 1, 3},
                                           LeaveCase{"at the counter", 0, 5, 3},
                                           LeaveCase{"queued", 2, 1, 3},
                                           LeaveCase{"queued last", 3, 5, 3}),
                         [](const ::testing::TestParamInfo<LeaveCase>& param) {
                             std::string name = param.param.when;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name + "_" + std::to_string(param.param.room);
                         });

// However a sale ends, the waiter of its counter stops holding an order ("wait" back to 0):
// one left holding it stands frozen at the counter from then on.
struct SaleEndCase {
    const char* how;
    int time;
    void (*end)(TenantScene&);  // none: the counter itself ends it, at closing time
};

class SaleEndTest : public ShopTest, public ::testing::WithParamInterface<SaleEndCase> {};

TEST_P(SaleEndTest, TheWaiterStopsWaiting) {
    const SaleEndCase c = GetParam();
    TenantScene& s = Open(Tenants(2, HumanJob::Student), c.time, 1, 2, {1, 35, 1});
    Arrive(0);
    Arrive(1);
    s.StepSeconds(4.1);  // both at their counters
    const engine::Animator& waiter = *s.Hub().waiterAniCafe[1];
    if (c.end) {
        ASSERT_EQ(waiter.GetInteger("wait"), 1) << "room 1 is being served";
        c.end(s);
    }
    EXPECT_EQ(waiter.GetInteger("wait"), 0);
    if (s.Slot(1).HasTenant()) {
        EXPECT_FALSE(s.Walker(1).IsRoutineRunning("WaiterTrade"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, SaleEndTest,
    ::testing::Values(SaleEndCase{"served", Hours(19, 10),
                                  [](TenantScene& s) {
                                      s.StepSeconds(s.Hub().dataManager.food1Value[35] + 2.6 + 0.2);
                                  }},
                      SaleEndCase{"closing_time", Hours(22, 57), nullptr},
                      SaleEndCase{"kicked_out", Hours(19, 10),
                                  [](TenantScene& s) { s.KickOut(1); }},
                      SaleEndCase{"asleep", Hours(19, 10),
                                  [](TenantScene& s) { s.Slot(1).SleepNotify(HumanJob::Student); }},
                      SaleEndCase{"off_to_home", Hours(19, 10),
                                  [](TenantScene& s) { s.Slot(1).GetOffWork(HumanJob::Student); }},
                      SaleEndCase{"waiter_fired", Hours(19, 10),
                                  [](TenantScene& s) {
                                      ASSERT_TRUE(FireWaiterAction(s.Hub()).Run().Allowed());
                                  }}),
    [](const ::testing::TestParamInfo<SaleEndCase>& param) { return param.param.how; });

// A Worker still queuing when its day ends walks home and is never paid for a sale.
TEST_F(ShopTest, AWorkerQueuedAtTheEndOfItsDayGivesItsPlaceUp) {
    TenantScene& s = Open({{0, HumanJob::Model}, {1, HumanJob::Worker}}, Hours(16, 55), 1, 1);
    Arrive(0);
    Arrive(1);
    ASSERT_EQ(Queued(), (std::vector<int>{1}));
    const float before = Coin();
    s.StepTo(17, 0);
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(s.Slot(1).humanState, HumanState::RoomMove);
    EXPECT_EQ(s.Whereabouts(1), "walk");
    s.StepSeconds(25);
    EXPECT_EQ(s.Hub().tenantsServed, 1);
    EXPECT_FLOAT_EQ(Coin() - before, 40 + s.Resources().currentRent);
    EXPECT_EQ(Served(), (std::vector<int>{-1}));
}

// At closing time the counter sends its customer home unserved; the closing at 23:00 has
// given the shop a fresh serving table meanwhile.
TEST_F(ShopTest, AtElevenTheCustomerGoesHomeUnpaid) {
    TenantScene& s = Open({{0, HumanJob::Gourmet}}, Hours(22, 57), 1, 1);
    const float before = Coin();
    Arrive(0);
    EXPECT_EQ(Served(), (std::vector<int>{0}));
    s.StepSeconds(4.1);  // at the counter at 23:05
    EXPECT_EQ(s.Clock().hours, 23);
    EXPECT_EQ(s.Slot(0).humanState, HumanState::RoomMove);
    EXPECT_EQ(Served(), (std::vector<int>{-1}));
    s.StepSeconds(20);
    EXPECT_FLOAT_EQ(Coin() - before, s.Resources().currentRent);
    EXPECT_EQ(s.Hub().tenantsServed, 0);
}

}  // namespace
}  // namespace game
