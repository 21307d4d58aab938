#pragma once
// AdaptUi: on each pop-up page's canvas. A very tall screen (height at least twice the width)
// scales the page by its width so nothing is cut off at the sides. It also names the page.

#include "engine/scene/component.h"
#include "game/core/types.h"

namespace game {

class AdaptUi : public engine::Component {
public:
    explicit AdaptUi(PanelName name = PanelName::settings) : panelName(name) {}

    // Height over width rounded to two decimals; 2.0 or more counts as tall.
    static float AspectRatio(float width, float height);

    PanelName panelName;
    float aspectRatio = 0;

protected:
    void Start() override;
};

}  // namespace game
