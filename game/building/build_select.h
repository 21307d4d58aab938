#pragma once
// BuildSelect: one entry of the build list. It shows what its room needs: the price with the
// build button, the countdown with the speed-up button, the button that opens the empty room,
// or the tenant's portrait. The prices and the button come from the build action itself, so
// the entry shows what a build takes and offers it exactly when it would succeed.

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/wiring.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class BuildSelect : public engine::Component, public Wired {
public:
    void SwitchState();
    void BuildingBtn();
    void BuildingSpeedUp();
    void NobodyBtn();
    void CheckWiring(WiringCheck& check) const override;

    bool isUnlock = false;
    engine::Ref<engine::Node> lockImage;
    engine::Ref<engine::Text> roomName;
    // [1] price block, [2] construction, [3] empty room, [4] tenant. [0] is never shown.
    std::array<engine::Ref<engine::Node>, 5> stateObject;
    engine::Ref<engine::Button> buildBtn;  // in the price block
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
