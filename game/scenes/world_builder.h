#pragma once
// Helpers for world nodes: sprites at a position with a sorting order and the day/night tint.

#include <memory>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/math.h"
#include "engine/scene/node.h"
#include "game/core/types.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game::world {

// Drawing order of the world's layers, back to front.
enum Order : int {
    kSky = -100,
    kNightSky = -99,
    kCity = -90,
    kCityNight = -89,
    kStreet = -80,
    kProps = -60,
    kBuildingBack = -20,
    kRoomLook = 0,
    kFurniture = 2,
    kConstruction = 3,
    kTenants = 3,  // under the sleep shadow, which darkens a sleeper's room all over
    kSleepShadow = 4,
    kTowerFrame = 20,
    kLantern = 21,
    kLanternGlow = 22,
    kWorldUi = 30,
};

engine::SpriteRenderer& Sprite(engine::Node& parent, std::string name, std::string sprite,
                               engine::Vec3 position, int order,
                               const std::shared_ptr<engine::Material>& material);

// Makes a centred width × height area of the node take taps of the given kind.
void TapArea(engine::Node& node, engine::Vec2 size, RoomStates kind);

// The countdown plate over a construction: a small world canvas (0.01 units per canvas unit)
// with a progress bar and the time left, for a countdown component to fill.
struct CountdownPlate {
    engine::Node& plate;
    engine::Image& progress;
    engine::Text& timeLeft;
};
CountdownPlate BuildCountdownPlate(engine::Node& construction, engine::Vec3 at);

}  // namespace game::world
