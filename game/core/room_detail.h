#pragma once
// RoomDetail: the record of one room's tenant, stored under "roomDetail"+room.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {
class SaveStore;
}

namespace game {

struct RoomDetail {
    bool isFull = false;   // a tenant lives in the room
    int humanName = 0;     // index into the name lists
    int humanSex = 0;      // look variant 0..3: even a boy, odd a girl; also the portrait index
    int humanJob = 0;      // HumanJob
    int humanNum = 0;      // look number 0..15: 2 × kind + (variant mod 2), + 8 for variants 2, 3
    int humanRoom = 0;     // the room index
    std::string roomName;  // the room's scene object, such as "1#101"
};

// One description serves writing and reading; fields missing in an old save keep defaults.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RoomDetail, isFull, humanName, humanSex, humanJob,
                                                humanNum, humanRoom, roomName)

// The look number of a tenant of `kind` with look `variant`.
inline int LookNumber(int kind, int variant) {
    return 2 * kind + variant % 2 + (variant >= 2 ? 8 : 0);
}

// Whether a loaded record can be shown: a kind, a look variant and a look number the tables
// have, a name index that is not negative.
bool IsValidRoomDetail(const RoomDetail& detail);

// The tenant record of a room, when it holds one (isFull) that checks.
std::optional<RoomDetail> TenantOf(const engine::SaveStore& save, int room);

}  // namespace game
