#pragma once
// The stored record of a tenant, for the tests that store a tower with occupied rooms: an
// occupied room needs one that checks, or the roster leaves the room empty at start.

#include <string>

#include "game/core/room_detail.h"
#include "game/core/types.h"

namespace game::testing_tenants {

struct Resident {
    int room;
    HumanJob kind;
    int variant = 0;
};

inline RoomDetail RecordOf(const Resident& r) {
    RoomDetail d;
    d.isFull = true;
    d.humanName = r.room % 15;
    d.humanSex = r.variant;
    d.humanJob = static_cast<int>(r.kind);
    d.humanNum = LookNumber(d.humanJob, r.variant);
    d.humanRoom = r.room;
    d.roomName = "room " + std::to_string(r.room);
    return d;
}

}  // namespace game::testing_tenants
