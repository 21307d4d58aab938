#include "game/building/room_actions.h"

#include <algorithm>

#include "engine/scene/services.h"
#include "game/building/construction.h"
#include "game/building/furniture_information.h"
#include "game/building/room_state.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/room_detail.h"
#include "game/core/save_keys.h"

namespace game {

namespace {

bool IsRoom(const ConstManager& resources, int room) {
    return room >= 0 && room < static_cast<int>(resources.roomUnlockList.size());
}

bool IsBuilt(int state) {
    return state == static_cast<int>(RoomStates::Nobody) ||
           state == static_cast<int>(RoomStates::Full);
}

}  // namespace

// --- Build ---

Verdict BuildRoomAction::Assess() const {
    const DataManager& data = Data();
    if (!IsRoom(Resources(), room_) || room_ >= static_cast<int>(data.roomPrice.size()))
        return Refuse(Refusal::NoSuchTarget);
    // A stored 0 (never touched) may be built like a 1.
    if (RoomState::IsLocked(Resources().roomUnlockList, room_) ||
        Resources().RoomStateOf(room_) > static_cast<int>(RoomStates::Unbuild))
        return Refuse(Refusal::WrongState);
    return Charge({static_cast<float>(data.roomPrice[room_]), 0, data.roomWaterPrice,
                   data.roomElectricPrice});
}

void BuildRoomAction::Apply() {
    StoreBuildStart(Hub(), room_);
    Resources().SetRoomState(room_, RoomStates::Building);
}

// --- Finish now ---

Verdict FinishConstructionAction::Assess() const {
    if (!IsRoom(Resources(), room_)) return Refuse(Refusal::NoSuchTarget);
    if (Resources().RoomStateOf(room_) != static_cast<int>(RoomStates::Building))
        return Refuse(Refusal::WrongState);
    return Charge({0, std::max(0, diamondPrice_), 0, 0});
}

void FinishConstructionAction::Apply() {
    Resources().CompleteConstruction(room_);
}

// --- Upgrade a piece ---

int UpgradeFurnitureAction::Level() const {
    return Resources().FurnitureLevelOf(room_, kind_);
}

Verdict UpgradeFurnitureAction::Assess() const {
    if (!IsRoom(Resources(), room_) || kind_ < 0 || kind_ >= kFurnitureKinds)
        return Refuse(Refusal::NoSuchTarget);
    if (Level() >= FurnitureInformation::maxLevel[kind_]) return Refuse(Refusal::AtLimit);
    const int price =
        payment_ == Payment::Free ? 0 : FurnitureInformation::UpgradePrice(Data(), kind_, Level());
    const Price charge{static_cast<float>(price), 0, 0, 0};
    // Under construction the pieces are not there yet, and completing the room would reset
    // the bed and the toilet bought meanwhile.
    if (!IsBuilt(Resources().RoomStateOf(room_))) return Refuse(Refusal::WrongState, charge);
    return Charge(charge);
}

void UpgradeFurnitureAction::Apply() {
    Resources().SetFurnitureLevel(room_, kind_, Level() + 1);
}

// --- Kick out ---

Verdict KickOutTenantAction::Assess() const {
    if (!IsRoom(Resources(), room_)) return Refuse(Refusal::NoSuchTarget);
    if (Resources().RoomStateOf(room_) != static_cast<int>(RoomStates::Full))
        return Refuse(Refusal::WrongState);
    return Charge({});
}

void KickOutTenantAction::Apply() {
    const engine::Services& services = Hub().GetServices();
    if (TenantEviction* roster = Hub().tenantRoster.Get()) {
        roster->KickOutTenant(room_);
    } else {
        EvictTenantRecord(*services.save, room_);
    }
    if (Read(*services.prefs, keys::kEventHappened) == room_) {
        Hub().isEvent = false;
        Write(*services.prefs, keys::kEventHappened, keys::kNoEvent);
    }
    Resources().SetRoomState(room_, RoomStates::Nobody);
}

}  // namespace game
