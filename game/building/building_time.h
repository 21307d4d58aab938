#pragma once
// BuildingTime: the construction countdown drawn on a room. It ticks once per real second at
// any game speed, paused included, and, at zero, completes the room, plays its effect and
// refreshes the rooms and the build list.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/wiring.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class BuildingTime : public engine::Component, public Wired {
public:
    // Starts counting from the stored start time of the room's build, then ticks once.
    void BuildTimeCount(std::string roomNames, int roomNumber);
    // Bound to the countdown: opens the finish-now panel for this room.
    void OpenBuildDetail();
    void CheckWiring(WiringCheck& check) const override;

    engine::Ref<engine::Text> buildingTimeText;
    int roomNum = 0;
    std::string roomName;
    int roomBuildTime = 0;  // seconds left
    int allTime = 0;        // seconds in all
    engine::Ref<engine::Image> timeProgress;
    float timer = 0;

protected:
    void Update() override;

private:
    void Tick();
};

}  // namespace game
