#pragma once
// A returning player's tower with tenants, written into the store, then the main scene as the
// game builds it. Helpers reach the roster, a room's schedule and figure, move a newcomer in
// as the end of its check-in walk does, and step the clock to a given time.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/scene/templates.h"
#include "engine/store/preference_store.h"
#include "engine/store/save_store.h"
#include "engine/tween/tweens.h"
#include "game/building/room_actions.h"
#include "game/clock/time_controll.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/room_detail.h"
#include "game/core/save_keys.h"
#include "game/core/types.h"
#include "game/scenes/main_scene.h"
#include "game/tenants/human_manager.h"
#include "game/tenants/human_move.h"
#include "game/tenants/init_human_move.h"
#include "tests/game/tenants/tenant_record.h"
#include "tests/harness/harness.h"

namespace game::testing_tenants {

using testing_support::Harness;

// Frames of a tenth of a second: long days pass quickly, and every wait of the tenants is a
// multiple of it.
inline constexpr double kTenth = 0.1;

inline int Hours(int h, int m = 0) {
    return h * 3600 + m * 60;
}

// Every room built and furnished at `level` (toilet and bath at most 3), the residents' rooms
// occupied with their records, the clock at `gameTime`. Other rooms are built and empty.
inline void StoreTower(Harness& harness, const std::vector<Resident>& residents, int gameTime,
                       int level = 1) {
    engine::PreferenceStore& prefs = harness.Prefs();
    prefs.SetInt(keys::kIsGuide.name, 1);
    prefs.SetInt(keys::kNewIn.name, 1);
    prefs.SetInt(keys::kVersion1_1.name, 1);
    prefs.SetInt(keys::kGameTime.name, gameTime);
    std::vector<int> states(24, static_cast<int>(RoomStates::Nobody));
    for (const Resident& r : residents) {
        states[r.room] = static_cast<int>(RoomStates::Full);
        harness.Saves().Save(keys::kRoomDetail.Name(r.room), RecordOf(r));
    }
    harness.Saves().Save(keys::kRoomUnlockList.name, states);
    for (int k = 0; k < kFurnitureKinds; ++k) {
        const int capped = std::min(level, kFurnitureMaxLevels[k]);
        harness.Saves().Save(keys::kFurnitureLevelLists[k].name, std::vector<int>(24, capped));
    }
}

// The public building at `buildLevel` (1 cafe, 2 dining hall) with waiters and shop levels.
inline void StoreShop(Harness& harness, int buildLevel, int waiters,
                      std::vector<int> foods = {1, 1, 1}) {
    harness.Prefs().SetInt(keys::kBuildLevel.name, buildLevel);
    harness.Prefs().SetInt(keys::kHasWaiterNum.name, waiters);
    harness.Prefs().SetInt(keys::kIsBuilding.name, 0);
    harness.Saves().Save(keys::kFoodsLevel.name, foods);
}

class TenantScene {
public:
    explicit TenantScene(Harness& harness) : harness_(harness) {
        scene_ = &harness.LoadScene(kMainSceneIndex);
        harness.StepFrames(1);
    }

    engine::Scene& Scene() const { return *scene_; }
    GameManager& Hub() const { return *GameManager::Instance(*scene_); }
    InitHumanMove& Roster() const { return *InitHumanMove::Instance(*scene_); }
    TimeControll& Clock() const { return *TimeControll::Instance(*scene_); }
    ConstManager& Resources() const { return *Hub().variable; }
    HumanMove& Slot(int room) const { return *Roster().Slot(room); }
    HumanManager& Walker(int room) const {
        HumanManager* walker = Slot(room).human->GetComponent<HumanManager>();
        EXPECT_NE(walker, nullptr) << "room " << room << " has no tenant";
        return *walker;
    }

    // A newcomer standing in its room at the end of its check-in walk, as a signed contract
    // and the walk leave it; then the roster makes it a resident.
    void MoveIn(const Resident& r) {
        StoreRecord(r);
        engine::Node* figure = CreateFigure(r, false);
        ASSERT_NE(figure, nullptr);
        Slot(r.room).human = figure;
        Roster().InstantiateHumanAction(r.room, LookNumber(static_cast<int>(r.kind), r.variant));
    }
    // A newcomer at the start of its check-in walk: as the check-in panel creates it.
    engine::Node* SignIn(const Resident& r) {
        StoreRecord(r);
        Resources().SelectRoom(r.room);
        return CreateFigure(r, true);
    }

    // The player's kick-out of a room's tenant, through its checked action.
    void KickOut(int room) {
        EXPECT_TRUE(KickOutTenantAction(Hub(), room).Run().Allowed()) << "room " << room;
    }

    // Frames of a tenth of a second until the clock shows h:m.
    void StepTo(int h, int m) {
        for (int i = 0; i < 60 * 60 * 24 * 2 && !(Clock().hours == h && Clock().minute == m); ++i)
            harness_.StepFrames(1, kTenth);
        ASSERT_EQ(Clock().hours, h);
        ASSERT_EQ(Clock().minute, m);
    }
    void StepSeconds(double seconds) { harness_.StepGameSeconds(seconds, kTenth); }

    // Where a tenant is: "sleep", "home" (up, in its room), "walk" (on its way) or "out" (at
    // the shop or at work).
    std::string Whereabouts(int room) const {
        HumanMove& slot = Slot(room);
        if (!slot.HasTenant()) return "none";
        if (slot.humanState == HumanState::Sleep) return "sleep";
        if (slot.humanState == HumanState::Shop) return "out";
        return slot.IsRoutineRunning("SetTargetAnima") || PoseShown(slot) ? "home" : "walk";
    }

private:
    static bool PoseShown(const HumanMove& slot) {
        const engine::Node* poses = slot.animationParent.Get();
        if (!poses) return false;
        for (int i = 0; i + 2 < poses->ChildCount(); ++i) {
            if (poses->Child(i)->ActiveSelf()) return true;
        }
        return false;
    }

    void StoreRecord(const Resident& r) {
        RoomDetail record = RecordOf(r);
        harness_.Saves().Save(keys::kRoomDetail.Name(r.room), record);
        Roster().roomHumanDetail[r.room] = record;
        Resources().SetRoomState(r.room, RoomStates::Full);
    }

    engine::Node* CreateFigure(const Resident& r, bool walksIn) {
        const int look = LookNumber(static_cast<int>(r.kind), r.variant);
        engine::Node* figure = harness_.World().GetServices().templates->Instantiate(
            Hub().dataManager.allTenant[look], Slot(r.room).GetNode());
        if (figure && !walksIn)
            figure->GetComponent<HumanManager>()->humanState = HumanState::RoomMove;
        return figure;
    }

    Harness& harness_;
    engine::Scene* scene_ = nullptr;
};

}  // namespace game::testing_tenants
