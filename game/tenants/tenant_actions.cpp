#include "game/tenants/tenant_actions.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/scene/node.h"
#include "engine/scene/services.h"
#include "game/building/furniture_information.h"
#include "game/building/room_manager.h"
#include "game/building/room_state.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/room_detail.h"
#include "game/core/save_keys.h"
#include "game/core/stored_record.h"

namespace game {

namespace {

constexpr int kLookVariants = 4;

bool IsRoom(const ConstManager& resources, int room) {
    return room >= 0 && room < static_cast<int>(resources.roomUnlockList.size());
}

bool IsEmptyRoom(const ConstManager& resources, int room) {
    return resources.RoomStateOf(room) == static_cast<int>(RoomStates::Nobody);
}

bool IsRange(int range) {
    return range >= 0 && range < kTenantKinds;
}

// The name list a candidate's name number indexes: the lists of both scripts hold as many.
std::size_t NameCount(const DataManager& data, int variant) {
    const bool girl = variant % 2 == 1;
    return std::min(girl ? data.girlName_en.size() : data.boyName_en.size(),
                    girl ? data.girlName_cn.size() : data.boyName_cn.size());
}

// Counters only grow; one at the top of its range stays there.
void CountUp(engine::PreferenceStore& prefs, const PrefFamily<int>& key, int number) {
    Write(prefs, key, number, std::min(Read(prefs, key, number) + 1, key.rule.max));
}

}  // namespace

float RoomCompletion(const ConstManager& resources, int room) {
    std::array<int, kFurnitureKinds> levels{};
    for (int k = 0; k < kFurnitureKinds; ++k)
        levels[k] = resources.FurnitureLevelOf(room, k);
    return FurnitureInformation::CompletionPercent(levels);
}

bool RangeUnlocked(const DataManager& data, float completion, int range) {
    if (!IsRange(range) || range >= static_cast<int>(data.rangeCondition.size())) return false;
    return completion >= static_cast<float>(data.rangeCondition[range]);
}

// A counter read from a damaged store may be huge: the price stops at the largest count.
int RecruitPriceOf(const DataManager& data, int range, int times) {
    if (!IsRange(range) || range >= static_cast<int>(data.recruitPrice.size())) return 0;
    const std::int64_t price =
        data.recruitPrice[range] + static_cast<std::int64_t>(times) * data.recruitPriceStep;
    return static_cast<int>(std::min<std::int64_t>(price, keys::kMaxCount));
}

// --- Recruit ---

Verdict RecruitTenantAction::Assess() const {
    if (!IsRoom(Resources(), room_) || !IsRange(range_)) return Refuse(Refusal::NoSuchTarget);
    const int times = Read(*Hub().GetServices().prefs, keys::kRange, range_);
    const int price = payment_ == Payment::Free ? 0 : RecruitPriceOf(Data(), range_, times);
    const Price cost{static_cast<float>(price), 0, 0, 0};
    if (!IsEmptyRoom(Resources(), room_)) return Refuse(Refusal::WrongState, cost);
    // A locked range is refused here, not only hidden by the page.
    if (!RangeUnlocked(Data(), RoomCompletion(Resources(), room_), range_))
        return Refuse(Refusal::WrongState, cost);
    return Charge(cost);
}

// --- Sign ---

float SignContractAction::Pay() const {
    return 2 * Resources().RoomRent(room_);
}

Verdict SignContractAction::Assess() const {
    const Candidate& c = candidate_;
    if (!IsRoom(Resources(), room_) || !IsRange(c.kind) || c.variant < 0 ||
        c.variant >= kLookVariants || c.name < 0 ||
        static_cast<std::size_t>(c.name) >= NameCount(Data(), c.variant))
        return Refuse(Refusal::NoSuchTarget);
    // Only a built room that nobody lives in takes a tenant: signing over a tenant would lose
    // the one living there, and an unbuilt room has no furniture to live with.
    if (!IsEmptyRoom(Resources(), room_)) return Refuse(Refusal::WrongState);
    return Charge({});
}

void SignContractAction::Apply() {
    engine::PreferenceStore& prefs = *Hub().GetServices().prefs;
    const RoomManager* rooms = RoomManager::Instance(Hub().GetScene());
    const RoomState* room = rooms ? rooms->Room(room_) : nullptr;
    RoomDetail record;
    record.isFull = true;
    record.humanName = candidate_.name;
    record.humanSex = candidate_.variant;
    record.humanJob = candidate_.kind;
    record.humanNum = LookNumber(candidate_.kind, candidate_.variant);
    record.humanRoom = room_;
    record.roomName = room ? room->GetNode().Name() : std::string();
    const float pay = Pay();
    CountUp(prefs, keys::kRange, candidate_.kind);
    Resources().SetRoomState(room_, RoomStates::Full);
    Resources().SetCoin(pay);
    Write(*Hub().GetServices().save, keys::kRoomDetail, room_, record);
    CountUp(prefs, keys::kCheckInMen, candidate_.kind);
}

}  // namespace game
