#include "game/clock/turn_night.h"

#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace game {

TurnNight* TurnNight::Instance(const engine::Scene& scene) {
    return scene.Instance<TurnNight>();
}

void TurnNight::Awake() {
    GetScene().RegisterInstance(*this);
}

void TurnNight::DayAndNight(bool isNight, bool isInit) {
    engine::Material* tint = transitionColorMaterial.get();
    engine::Material* lantern = lanternFadeMaterial.get();
    if (!tint || !lantern) return;
    // A switch replaces one still fading (a start at 19:30 sets at once what the clock's 19:30
    // switch has begun to fade), from the colour reached so far.
    engine::KillTweensOf(*this);
    if (isInit && !isNight) {
        tint->color = colorDay;
        lantern->color.a = 0;
        return;
    }
    engine::To(
        *this, [tint] { return tint->color; }, [tint](engine::Color c) { tint->color = c; },
        isNight ? colorNight : colorDay, isInit ? 0.f : 15.f)
        .SetEase(engine::Ease::Linear);
    engine::To(
        *this, [lantern] { return lantern->color.a; }, [lantern](float a) { lantern->color.a = a; },
        isNight ? 1.f : 0.f, isInit ? 0.f : 1.f)
        .SetEase(engine::Ease::Linear);
}

}  // namespace game
