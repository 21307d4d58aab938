#pragma once
// Setting: the settings page's two switches, music and sound effects. Each switch node has two
// children: [0] the "on" look and [1] the "off" look; exactly one is shown.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Node;
}

namespace game {

class Setting : public engine::Component {
public:
    void ChangeMusicPicture();
    void ChangeSoundPicture();

    engine::Ref<engine::Node> musicButton, soundButton;

protected:
    void Start() override;
};

}  // namespace game
