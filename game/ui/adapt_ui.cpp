#include "game/ui/adapt_ui.h"

#include <cmath>

#include "engine/platform/numbers.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace game {

float AdaptUi::AspectRatio(float width, float height) {
    return engine::RoundTo2(static_cast<double>(height) / static_cast<double>(width));
}

void AdaptUi::Start() {
    const engine::Vec2 screen = engine::ScreenSize(GetWorld());
    aspectRatio = AspectRatio(screen.x, screen.y);
    if (aspectRatio >= 2.0f) {
        if (auto* canvas = GetNode().GetComponent<engine::Canvas>()) canvas->SetMatch(0);
    }
}

}  // namespace game
