#pragma once
// BuildSelect: one entry of the build list. It shows what its room needs: the price with the
// build button, the countdown with the speed-up button, the button that opens the empty room,
// or the tenant's portrait.

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class BuildSelect : public engine::Component {
public:
    void SwitchState();
    void BuildingBtn();
    void BuildingSpeedUp();
    void NobodyBtn();

    bool isUnlock = false;
    engine::Ref<engine::Node> lockImage;
    engine::Ref<engine::Text> roomName;
    // [1] price block (its first child is the build button), [2] construction, [3] empty room,
    // [4] tenant. [0] is never shown.
    std::array<engine::Ref<engine::Node>, 5> stateObject;
    engine::Ref<engine::Image> head;
    int nowRoomNum = 0;
    int roomState = 1;
    engine::Ref<engine::Text> buildPrice, electricPrice, waterPrice;
    float coin = 0;
    int electric = 0;
    int water = 0;

protected:
    void Start() override;

private:
    void ShowPrices();
    void ShowTenant();
    void MoveCameraToRoom();
};

}  // namespace game
