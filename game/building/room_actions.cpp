#include "game/building/room_actions.h"

#include <algorithm>

#include "engine/platform/numbers.h"
#include "engine/scene/services.h"
#include "game/building/construction.h"
#include "game/building/furniture_information.h"
#include "game/building/room_state.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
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

constexpr int kSecondsPerDiamond = 60;
constexpr int kLastMinute = 60;  // a build this close to done keeps its price
constexpr int kPriceMarkPercent = 20;

// Whether the price is looked at with `remaining` of `total` seconds left: progress rounded
// as the panel shows it, cut to a whole percent in single precision, at a multiple of 20.
bool IsPriceMark(int total, int remaining) {
    const float left = engine::RoundTo2(static_cast<double>(remaining) / total);
    const float done = 1 - left;
    const int percent = static_cast<int>(done * 100);
    return remaining > kLastMinute && percent >= 1 && percent % kPriceMarkPercent == 0;
}

int StartedMinutes(int seconds) {
    return (seconds + kSecondsPerDiamond - 1) / kSecondsPerDiamond;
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

// The minutes left only shrink as the build goes on, so the latest mark passed set the lowest
// price: the first mark at or above the seconds left.
int FinishConstructionAction::DiamondPrice(int total, int remaining) {
    const int full = total / kSecondsPerDiamond;
    for (int s = std::max(remaining, kLastMinute + 1); s <= total; ++s) {
        if (IsPriceMark(total, s)) return std::min(full, StartedMinutes(s));
    }
    return full;
}

Verdict FinishConstructionAction::Assess() const {
    if (!IsRoom(Resources(), room_)) return Refuse(Refusal::NoSuchTarget);
    const ConstructionTime time = RemainingConstruction(Hub(), room_);
    const int diamonds =
        payment_ == FinishPayment::Advert ? 0 : DiamondPrice(time.total, time.remaining);
    const Price charge{0, diamonds, 0, 0};
    if (Resources().RoomStateOf(room_) != static_cast<int>(RoomStates::Building))
        return Refuse(Refusal::WrongState, charge);
    return Charge(charge);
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
    // The roster writes the tenant's record: without it the tenant could not be let go.
    if (!IsRoom(Resources(), room_) || !Hub().tenantRoster) return Refuse(Refusal::NoSuchTarget);
    if (Resources().RoomStateOf(room_) != static_cast<int>(RoomStates::Full))
        return Refuse(Refusal::WrongState);
    return Charge({});
}

void KickOutTenantAction::Apply() {
    const engine::Services& services = Hub().GetServices();
    Hub().tenantRoster.Get()->KickOutTenant(room_);
    if (Read(*services.prefs, keys::kEventHappened) == room_) {
        Hub().isEvent = false;
        Write(*services.prefs, keys::kEventHappened, keys::kNoEvent);
    }
    Resources().SetRoomState(room_, RoomStates::Nobody);
}

}  // namespace game
