#pragma once
// Setting: the settings page's two switches, music and sound effects. Each switch has two looks:
// [0] "on" and [1] "off"; exactly one is shown.

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/wiring.h"

namespace engine {
class Node;
}

namespace game {

class Setting : public engine::Component, public Wired {
public:
    void ChangeMusicPicture();
    void ChangeSoundPicture();
    void CheckWiring(WiringCheck& check) const override;

    engine::Ref<engine::Node> musicButton, soundButton;
    std::array<engine::Ref<engine::Node>, 2> musicLooks, soundLooks;  // on, off

protected:
    void Start() override;
};

}  // namespace game
