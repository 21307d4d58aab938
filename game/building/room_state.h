#pragma once
// RoomState: one room's look (locked, unbuilt, under construction, empty, occupied) from its
// entry in the room-state list, and its six pieces of furniture at their levels. A room is
// locked while the room before it is not built yet (entry 2 or less); the first never is.

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/types.h"
#include "game/core/wiring.h"

namespace engine {
class Node;
class ParticleEmitter;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BuildingTime;
class ConstManager;
class FurnitureInformation;

class RoomState : public engine::Component, public Wired {
public:
    // Whether room n is locked by this list: its previous room is at 2 or less.
    static bool IsLocked(const std::vector<int>& roomStates, int room);

    void SwitchState();
    void ShowFurniture();
    void CheckWiring(WiringCheck& check) const override;

    std::array<engine::Ref<engine::Node>, 5> buildState;  // looks by state value
    engine::Ref<BuildingTime> countdown;                  // on the construction look
    engine::Ref<engine::Node> constructionEffect;         // shown when a build starts
    std::array<engine::Ref<engine::SpriteRenderer>, kFurnitureKinds> allFurniture;
    // The upgrade effects under each piece: one, or the deco's three by level range.
    std::array<std::vector<engine::Ref<engine::ParticleEmitter>>, kFurnitureKinds> furnitureEffects;
    int roomNum = 0;
    int roomState = 1;
    bool isUnlock = false;
    engine::Ref<ConstManager> variables;
    engine::Ref<FurnitureInformation> furniture;

protected:
    void Start() override;

private:
    void TakeLinks();
};

}  // namespace game
