/*
 * Decides which stored tenant records count: kind and look must be in range, and a vacated room
 * reads the same as one without a record.
 */
#include "game/core/room_detail.h"

#include "engine/store/save_store.h"
#include "game/core/save_keys.h"
#include "game/core/stored_record.h"
#include "game/core/types.h"

namespace game {

namespace {
constexpr int kVariants = 4;
// Kind 3 with variant 3 gives 2 × 3 + 1 + 8 = 15, the highest look accepted.
constexpr int kLooks = 16;
}  // namespace

bool IsValidRoomDetail(const RoomDetail& d) {
    return d.humanJob >= 0 && d.humanJob < kTenantKinds && d.humanSex >= 0 &&
           d.humanSex < kVariants && d.humanNum >= 0 && d.humanNum < kLooks && d.humanName >= 0;
}

std::optional<RoomDetail> TenantOf(const engine::SaveStore& save, int room) {
    std::optional<RoomDetail> detail = Read(save, keys::kRoomDetail, room);
    if (detail && !detail->isFull) return std::nullopt;
    return detail;
}

}  // namespace game
