#pragma once
// The game's two scenes, built in code: what an editor would author. The loading scene picks
// the language and loads the main scene behind a progress bar; the main scene is the tower,
// its interface and every component of the game.

#include <array>
#include <memory>

#include "engine/scene/math.h"
#include "game/core/data_manager.h"

namespace engine {
struct Material;
class Node;
class ParticleEmitter;
class SpriteRenderer;
class Scene;
class SceneManager;
}  // namespace engine

namespace game {

class BGMManager;
class CameraMove;
class CanvasControll;
class ConstManager;
class OutsideBuild;
class GameManager;
class Recruit;
class RoomManager;
class SoundManager;
class TimeControll;
class TurnNight;

inline constexpr int kLoadingSceneIndex = 0;
inline constexpr int kMainSceneIndex = 1;

// Registers both scenes by build index.
void RegisterScenes(engine::SceneManager& scenes);
void BuildLoadingScene(engine::Scene& scene);
void BuildMainScene(engine::Scene& scene);

// What a facility's panel reaches in the facility's room.
struct FacilityRoomParts {
    std::array<engine::SpriteRenderer*, 4> units{};  // the main unit, then the extra units
    std::array<engine::ParticleEmitter*, 4> effects{};
    engine::Node* cover = nullptr;
};

// What the parts of the main scene's builder share while they build.
struct MainSceneContext {
    explicit MainSceneContext(engine::Scene& s) : scene(s) {}
    engine::Scene& scene;
    DataManager data;  // the content, for the parts built from it (checked as the hub loads it)
    GameManager* hub = nullptr;
    ConstManager* resources = nullptr;
    CanvasControll* canvas = nullptr;
    TimeControll* clock = nullptr;
    TurnNight* night = nullptr;
    BGMManager* music = nullptr;
    SoundManager* sounds = nullptr;
    CameraMove* cameraMove = nullptr;
    RoomManager* roomManager = nullptr;         // the rooms, in building order
    Recruit* recruit = nullptr;                 // the recruitment page, once built
    FacilityRoomParts waterRoom, electricRoom;  // the facilities' rooms in the basement
    OutsideBuild* outsideBuild = nullptr;       // the public building beside the tower
    std::array<engine::Node*, 2> lineMarks{};   // the cafe's and the dining hall's queue marks
    engine::Node* world = nullptr;              // world space
    engine::Node* tower = nullptr;              // the tower, its rooms under "Rooms"
    engine::Node* publicBuilding = nullptr;     // the lot beside it: cafe, then dining hall
    engine::Node* eventButton = nullptr;        // the main screen's event button
    engine::Node* canvasNode = nullptr;         // the main interface canvas
    std::shared_ptr<engine::Material> tint;     // every day-lit sprite
    std::shared_ptr<engine::Material> lantern;  // lights that come on at night
};

// The parts, each in its own file.
void BuildWorld(MainSceneContext& ctx);
void BuildRooms(MainSceneContext& ctx, engine::Node& tower);
void BuildHud(MainSceneContext& ctx);
void BuildPages(MainSceneContext& ctx);
void BuildRoomPanel(MainSceneContext& ctx);
void BuildNamedPanels(MainSceneContext& ctx);
void BuildFacilityRooms(MainSceneContext& ctx, engine::Node& tower);
void BuildPublicBuilding(MainSceneContext& ctx, engine::Node& world, engine::Vec3 position);
void BuildFacilityPanels(MainSceneContext& ctx);
void BuildShopPanel(MainSceneContext& ctx);
// The tenant roster with a slot per room, the tenants' templates, walking paths and shop places.
void BuildTenants(MainSceneContext& ctx);

}  // namespace game
