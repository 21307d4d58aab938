#pragma once
// RoomManager: the rooms of the tower in building order (child i of its node is room i), with
// each room's sleep overlay and completion effect. RefreshRoomState re-reads every room's look
// after a state changes.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Node;
class ParticleEmitter;
}  // namespace engine

namespace game {

class RoomState;

class RoomManager : public engine::Component {
public:
    static RoomManager* Instance(const engine::Scene& scene);

    void RefreshRoomState();
    RoomState* Room(int index) const;
    int RoomCount() const { return static_cast<int>(roomStates.size()); }

    std::vector<engine::Ref<RoomState>> roomStates;
    std::vector<engine::Ref<engine::Node>> sleepShadow;
    std::vector<engine::Ref<engine::ParticleEmitter>> allRoomBuildDoneEff;

protected:
    void Awake() override;
};

}  // namespace game
