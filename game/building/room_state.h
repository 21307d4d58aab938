#pragma once
// RoomState: one room's look (locked, unbuilt, under construction, empty, occupied) from its
// entry in the room-state list, and its six pieces of furniture at their levels. A room is
// locked while the room before it is not built yet (entry 2 or less); the first never is.

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/types.h"

namespace engine {
class Node;
class SpriteRenderer;
}  // namespace engine

namespace game {

class ConstManager;
class FurnitureInformation;

class RoomState : public engine::Component {
public:
    // Whether room n is locked by this list: its previous room is at 2 or less.
    static bool IsLocked(const std::vector<int>& roomStates, int room);

    void SwitchState();
    void ShowFurniture();
    // The countdown of the construction look (its first child's first child).
    engine::Node* CountdownNode() const;

    std::array<engine::Ref<engine::Node>, 5> buildState;  // looks by state value
    engine::Ref<engine::Node> allFurnitureContent;
    std::array<engine::Ref<engine::SpriteRenderer>, kFurnitureKinds> allFurniture;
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
