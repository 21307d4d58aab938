#include "game/core/room_detail.h"

#include "engine/store/save_store.h"
#include "game/core/save_keys.h"

namespace game {

void EvictTenantRecord(engine::SaveStore& save, int room) {
    RoomDetail detail = save.Load(keys::RoomDetail(room), RoomDetail{});
    detail.isFull = false;
    save.Save(keys::RoomDetail(room), detail);
}

}  // namespace game
