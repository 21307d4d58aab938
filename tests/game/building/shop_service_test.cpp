// The serving table as waiters come and go and the shop opens and closes: a fired waiter's
// customer is not paid and does not read past the table, a free place calls the queue, and a
// customer who finishes after the table was rebuilt frees only its own place.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/animator.h"
#include "game/building/build_public_ui.h"
#include "game/building/shop_actions.h"
#include "game/tenants/human_opnion.h"
#include "tests/game/tenants/tenant_scene.h"

namespace game {
namespace {

using testing_support::Harness;
using testing_tenants::Hours;
using testing_tenants::Resident;
using testing_tenants::StoreShop;
using testing_tenants::StoreTower;
using testing_tenants::TenantScene;

class ShopServiceTest : public ::testing::Test {
protected:
    // `count` tenants of a kind, awake at home at `time`.
    TenantScene& Open(int count, int time, int waiters, std::vector<int> foods,
                      HumanJob kind = HumanJob::Worker) {
        std::vector<Resident> residents;
        for (int room = 0; room < count; ++room)
            residents.push_back({room, kind});
        return Open(residents, time, waiters, std::move(foods));
    }
    TenantScene& Open(const std::vector<Resident>& residents, int time, int waiters,
                      std::vector<int> foods) {
        StoreTower(harness, residents, time);
        StoreShop(harness, 1, waiters, foods);
        scene_ = std::make_unique<TenantScene>(harness);
        scene_->Hub().isEvent = true;  // no event interrupts the day
        scene_->StepSeconds(0.5);
        return *scene_;
    }
    void Arrive(int room) {
        scene_->Slot(room).StopRoutine("SetTargetAnima");
        scene_->Slot(room).humanState = HumanState::Shop;
        scene_->Walker(room).Shopping();
    }
    int RoomOf(const HumanManager* walker) const {
        for (int room = 0; walker && room < kRoomCount; ++room) {
            if (scene_->Slot(room).human.Get() == &walker->GetNode()) return room;
        }
        return -1;
    }
    std::vector<int> Served() const {
        std::vector<int> rooms;
        for (const auto& place : scene_->Hub().nowTradeList)
            rooms.push_back(RoomOf(place.Get()));
        return rooms;
    }
    std::vector<int> Queued() const {
        std::vector<int> rooms;
        for (const auto& entry : scene_->Hub().lineList)
            rooms.push_back(RoomOf(entry.Get()));
        return rooms;
    }
    Harness harness;
    std::unique_ptr<TenantScene> scene_;
};

// Food 1; efficiency 35, so serving takes 3 s after the 4 s walk to the counter (the hand-over
// 2.6 s more); a line of three.
const std::vector<int> kFastLineOfThree{1, 35, 3};

TEST_F(ShopServiceTest, AFiredWaitersCustomerIsNeverPaidAndTheFullQueueKeepsItsPlaces) {
    TenantScene& s = Open(5, Hours(19, 10), 2, kFastLineOfThree);
    for (int room = 0; room < 5; ++room)
        Arrive(room);
    ASSERT_EQ(Served(), (std::vector<int>{0, 1}));
    ASSERT_EQ(Queued(), (std::vector<int>{2, 3, 4}));
    s.StepSeconds(5);  // both at their counters, being served
    ASSERT_TRUE(FireWaiterAction(s.Hub()).Run().Allowed());
    EXPECT_EQ(Served(), (std::vector<int>{0})) << "one place left, still room 0's";
    EXPECT_EQ(Queued(), (std::vector<int>{2, 3, 4})) << "no place is free: nobody is called";
    EXPECT_EQ(s.Walker(1).opnion->shopSpeakType, "noLine") << "room 1 chose again: line full";
    EXPECT_FALSE(s.Walker(1).IsRoutineRunning("WaiterTrade"));
    s.StepSeconds(60);  // the one waiter serves room 0, then the three in line
    EXPECT_EQ(s.Hub().tenantsServed, 4) << "rooms 0, 2, 3 and 4 each paid once; room 1 never";
    EXPECT_EQ(Served(), (std::vector<int>{-1}));
}

TEST_F(ShopServiceTest, FiringAtZeroChangesNothingAndHiringCallsTheQueue) {
    TenantScene& s = Open(3, Hours(19, 10), 1, kFastLineOfThree);
    for (int room = 0; room < 3; ++room)
        Arrive(room);
    ASSERT_EQ(Queued(), (std::vector<int>{1, 2}));
    s.Resources().SetCoin(1240);
    ASSERT_TRUE(HireWaiterAction(s.Hub()).Run().Allowed());
    EXPECT_EQ(Served(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Queued(), (std::vector<int>{2}));
    harness.Prefs().SetInt(keys::kHasWaiterNum.name, 0);
    EXPECT_EQ(FireWaiterAction(s.Hub()).Run().refusal, Refusal::AtLimit);
    EXPECT_EQ(harness.Prefs().GetInt(keys::kHasWaiterNum.name, -1), 0);
    EXPECT_EQ(Served(), (std::vector<int>{0, 1}));
}

TEST_F(ShopServiceTest, OnlyAsManyAreServedAsTheTableHasPlaces) {
    TenantScene& s = Open(2, Hours(19, 10), 2, kFastLineOfThree);
    s.Hub().nowTradeList.resize(1);  // stored waiters ahead of the table
    Arrive(0);
    Arrive(1);
    EXPECT_EQ(Served(), (std::vector<int>{0}));
    EXPECT_EQ(Queued(), (std::vector<int>{1}));
}

// Two customers at the counters before 23:00 are served after the shop closes and its table is
// rebuilt; a newcomer takes a place meanwhile and the two finishing keep off it.
TEST_F(ShopServiceTest, CustomersServedWhenTheShopClosesArePaidOnceAndFreeOnlyTheirOwnPlaces) {
    // Students are up until 01:00; Workers would be asleep.
    TenantScene& s = Open(3, Hours(22, 40), 2, {1, 1, 1}, HumanJob::Student);
    Arrive(0);
    Arrive(1);
    s.StepSeconds(4.5);  // at the counters at 22:51
    ASSERT_EQ(s.Clock().hours, 22);
    s.StepTo(23, 0);
    EXPECT_EQ(Served(), (std::vector<int>{-1, -1})) << "the closing gave a fresh table";
    Arrive(2);
    EXPECT_EQ(Served(), (std::vector<int>{2, -1}));
    s.StepSeconds(12.5 + 2.6);  // the two sales end (12 s at efficiency 1), room 2 went home
    EXPECT_EQ(s.Hub().tenantsServed, 2) << "each of the two paid once";
    EXPECT_EQ(Served(), (std::vector<int>{2, -1})) << "room 2's place stays room 2's";
}

// Nothing at the shop outlasts its closing: the queue goes home at 23:00, the two being served
// finish and free their waiters, and the next morning's customers find every place free.
TEST_F(ShopServiceTest, TheClosingReleasesEveryPlaceAndTheMorningServesAgain) {
    std::vector<Resident> residents;
    for (int room = 0; room < 5; ++room)
        residents.push_back({room, HumanJob::Gourmet});  // up until 06:00
    residents.push_back({5, HumanJob::Model});           // off to the shop at 08:00
    residents.push_back({6, HumanJob::Model});
    TenantScene& s = Open(residents, Hours(22, 40), 2, {1, 1, 3});
    for (int room = 0; room < 5; ++room)
        Arrive(room);
    ASSERT_EQ(Served(), (std::vector<int>{0, 1}));
    ASSERT_EQ(Queued(), (std::vector<int>{2, 3, 4})) << "the line of three is full";

    s.StepTo(23, 0);
    EXPECT_TRUE(Queued().empty());
    for (int room = 2; room < 5; ++room)
        EXPECT_EQ(s.Slot(room).humanState, HumanState::RoomMove) << "room " << room << " goes home";
    s.StepTo(23, 30);  // the two at the counters since 22:48 are done
    EXPECT_EQ(s.Hub().tenantsServed, 2);
    EXPECT_EQ(Served(), (std::vector<int>{-1, -1}));
    EXPECT_TRUE(Queued().empty());
    for (const auto& waiter : s.Hub().waiterAniCafe)
        EXPECT_EQ(waiter->GetInteger("wait"), 0);

    s.StepTo(7, 0);
    EXPECT_EQ(Served(), (std::vector<int>{-1, -1}));
    EXPECT_TRUE(Queued().empty());
    s.StepTo(10, 0);
    EXPECT_EQ(s.Hub().tenantsServed, 4) << "both Models served in the morning";
    EXPECT_EQ(Served(), (std::vector<int>{-1, -1}));
}

}  // namespace
}  // namespace game
