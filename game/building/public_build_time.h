#pragma once
// PublicBuildTime: the countdown of the public building's construction, on the construction
// look and in the finish-now panel. It counts real seconds from the stored start, so it goes on
// across restarts and at any game speed; at 0 it completes the construction (unless the
// finish-now panel did first).

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/wiring.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class PublicBuildTime : public engine::Component, public Wired {
public:
    // Writes the time left and the progress into both countdowns, without ticking.
    void ShowTime();
    void CheckWiring(WiringCheck& check) const override;

    engine::Ref<engine::Text> buildingTimeText;  // on the building
    engine::Ref<engine::Image> timeProgress;
    engine::Ref<engine::Text> timeSpeedUpUiText;  // in the finish-now panel
    engine::Ref<engine::Image> timeSpeedUpProgress;
    engine::Ref<engine::Text> progressText;
    int publicBuildTime = 0;  // minutes of the construction under way
    int roomBuildTime = 0;    // seconds left
    int allTime = 0;          // seconds in all
    float timer = 0;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Measure();
    void Tick();
};

}  // namespace game
