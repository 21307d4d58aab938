#pragma once
// PublicBuilding: the public building's entry in the build list. It names the next level (the
// cafe, then the dining hall), shows what building it takes with the build button, or the
// construction under way with its speed-up button. The prices and the button come from the
// build action, so the entry offers a build exactly when it would succeed.

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/wiring.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

class OutsideBuild;

class PublicBuilding : public engine::Component, public Wired {
public:
    // Shows the entry for the stored level and construction.
    void Show();
    // Bound to the build button: starts the next level.
    void UpGradePublicBuild();
    // Bound to the speed-up button: opens the finish-now panel.
    void SpeedUp();
    // Moves the camera to the building (or back).
    void MoveCam(bool isOpen);
    void CheckWiring(WiringCheck& check) const override;

    engine::Ref<engine::Node> buildingUi;  // the construction block
    engine::Ref<engine::Button> buildBtn;  // its parent is the price block
    engine::Ref<engine::Text> priceText, electricText, waterText;
    int buildLevel = 0;
    float coin = 0;  // the next level's prices
    int electric = 0;
    int water = 0;
    std::array<engine::Ref<engine::Node>, 3> publicBuildName;  // one per level
    engine::Ref<OutsideBuild> publicBuild;
};

}  // namespace game
