/*
 * Collects the RoomState of each child node in Awake and serves them by index, so lookups and
 * refreshes before that find no rooms.
 */
#include "game/building/room_manager.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/building/room_state.h"

namespace game {

RoomManager* RoomManager::Instance(const engine::Scene& scene) {
    return scene.Instance<RoomManager>();
}

void RoomManager::Awake() {
    GetScene().RegisterInstance(*this);
    roomStates.clear();
    for (int i = 0; i < GetNode().ChildCount(); ++i) {
        // A child without a RoomState still takes a slot, which keeps later indices equal to child
        // positions; readers therefore test for null.
        roomStates.emplace_back(GetNode().Child(i)->GetComponent<RoomState>());
    }
}

RoomState* RoomManager::Room(int index) const {
    if (index < 0 || index >= RoomCount()) return nullptr;
    return roomStates[index].Get();
}

void RoomManager::RefreshRoomState() {
    for (const auto& room : roomStates) {
        if (RoomState* r = room.Get()) r->SwitchState();
    }
}

}  // namespace game
