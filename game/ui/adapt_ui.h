#pragma once
// AdaptUi: on the main canvas and each pop-up page's canvas. It chooses how the canvas scales
// to the window and does so again whenever the window changes shape, so the whole 1080 × 1920
// layout, every close button included, stays on the screen. It also names the page.

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "game/core/types.h"

namespace game {

class AdaptUi : public engine::Component {
public:
    explicit AdaptUi(PanelName name = PanelName::settings) : panelName(name) {}

    // Height over width rounded to two decimals.
    static float AspectRatio(float width, float height);
    // The canvas match for a screen (0 follows the width, 1 the height): whichever side is the
    // tighter fit. Screens taller than 16:9, the tall 2:1 phones among them, follow the width;
    // wider ones the height. At 16:9 both give one scale, so it changes smoothly with the shape.
    static float MatchFor(engine::Vec2 screen);

    PanelName panelName;
    float aspectRatio = 0;

protected:
    void OnEnable() override;
    void Update() override;

private:
    // Re-measures the screen and sets the canvas's match when the screen changed size.
    void Adapt();

    engine::Vec2 measured_{};
};

}  // namespace game
