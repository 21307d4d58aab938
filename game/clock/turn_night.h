#pragma once
// TurnNight: the day and night look. By day the shared tint material is white and the lanterns
// are dark; by night the tint fades to grey over 15 s and the lanterns light up within 1 s.

#include <memory>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace game {

class TurnNight : public engine::Component {
public:
    static TurnNight* Instance(const engine::Scene& scene);
    // isInit: at start-up (applies at once); else the timetable's 19:30 and 06:00 switches.
    void DayAndNight(bool isNight, bool isInit);

    std::shared_ptr<engine::Material> transitionColorMaterial;  // tint shared by the sprites
    std::shared_ptr<engine::Material> lanternFadeMaterial;      // alpha 1 at night, 0 by day

protected:
    void Awake() override;

private:
    engine::Color colorNight{0.5f, 0.5f, 0.5f, 1};
    engine::Color colorDay{1, 1, 1, 1};
};

}  // namespace game
