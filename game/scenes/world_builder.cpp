/*
 * Builds the main scene's backdrop, tower frame and camera, and supplies the sprite, tap area and
 * countdown helpers of namespace world. BuildWorld runs the steps and stores the world, night,
 * tower and camera objects in the context as it goes. BuildTenants reads the world and tower from
 * there, so it has to run afterwards. Two materials are shared throughout: ctx.tint for what is
 * seen by day and ctx.lantern for night pictures and glows, and TurnNight receives the same two.
 */
#include "game/scenes/world_builder.h"

#include "engine/render/camera.h"
#include "engine/render/hit_area.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/building/camera_move.h"
#include "game/building/room_click.h"
#include "game/clock/turn_night.h"
#include "game/core/data_manager.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/room_layout.h"
#include "game/scenes/ui_builder.h"

namespace game {

namespace world {

engine::SpriteRenderer& Sprite(engine::Node& parent, std::string name, std::string sprite,
                               engine::Vec3 position, int order,
                               const std::shared_ptr<engine::Material>& material) {
    engine::Node& node = parent.AddChild(std::move(name));
    node.SetLocalPosition(position);
    auto& renderer = node.AddComponent<engine::SpriteRenderer>(std::move(sprite));
    renderer.SetSortingOrder(order);
    renderer.SetMaterial(material);
    return renderer;
}

// The rectangle is centred on the node's origin: a size of 8 by 4 reaches from (-4, -2) to (4, 2).
// A node whose origin is not its middle would get a shifted tap area.
void TapArea(engine::Node& node, engine::Vec2 size, RoomStates kind) {
    node.AddComponent<engine::HitArea>(engine::Rect{-size.x / 2, -size.y / 2, size.x, size.y});
    node.AddComponent<RoomClick>(kind);
}

CountdownPlate BuildCountdownPlate(engine::Node& construction, engine::Vec3 at) {
    engine::Node& holder = construction.AddChild("Timer");
    holder.SetLocalPosition(at);
    // Interface units become world units at 100 to 1, so the 330 by 120 plate measures 3.3 by 1.2
    // under an unscaled parent.
    holder.SetLocalScale({0.01f, 0.01f, 1});
    holder.SetRect(engine::RectTransform::At({0.5f, 0.5f}, {}, {330, 120}));
    auto& canvas = holder.AddComponent<engine::Canvas>();
    canvas.SetMode(engine::CanvasMode::kWorld);
    canvas.SetSortingOrder(kWorldUi);
    engine::Image& plate = ui::Picture(holder, "Countdown", ui::Fill(), "room/timer_badge");
    // Bar and text are both placed from the plate's lower left corner. The bar takes heights 14 to
    // 26 and the text starts at 26, so a thicker bar needs the text moved up as well.
    engine::Image& progress =
        ui::Solid(plate.GetNode(), "Progress", ui::At({0, 0}, {62, 14}, {250, 12}, {0, 0}),
                  engine::Color::FromBytes(92, 196, 90));
    progress.SetFill(engine::FillMethod::kHorizontal);
    // The bar starts empty and the text at zero; whoever holds the returned plate fills in the
    // real progress and time.
    progress.SetFillAmount(0);
    engine::Text& timeLeft =
        ui::Label(plate.GetNode(), "Text", ui::At({0, 0}, {70, 26}, {240, 76}, {0, 0}), "00:00:00",
                  52, ui::kWhite);
    return {plate.GetNode(), progress, timeLeft};
}

}  // namespace world

namespace {

using world::Sprite;

constexpr float kTowerHalfWidth = 10;
// Twelve floors match the three units of four floors that the tenants' paths are built for.
// Changing one count alone would leave paths without a frame around them, or floors without paths.
constexpr int kFloors = 12;
constexpr float kFloorHeight = 5;
constexpr float kFirstFloor = 6;
constexpr float kPublicX = -16;

void BuildBackdrop(MainSceneContext& ctx, engine::Node& world) {
    engine::Node& backdrop = world.AddChild("Backdrop");
    // Sky, city and street strips are 64 wide; three side by side cover a landscape window.
    const auto strip = [&](const std::string& name, const char* sprite, float y, int order,
                           const std::shared_ptr<engine::Material>& material) {
        // With strips 64 wide the middle one covers -32 to 32 and the left one -95.9 to -31.9, so
        // neighbours overlap by 0.1 and the row spans -95.9 to 95.9.
        Sprite(backdrop, name, sprite, {0, y}, order, material);
        // A hair of overlap hides the seam the edge pixels would leave.
        Sprite(backdrop, name + "Left", sprite, {-63.9f, y}, order, material);
        Sprite(backdrop, name + "Right", sprite, {63.9f, y}, order, material);
    };
    // Day and night pictures share a place but differ in sorting order and material, so night can
    // be shown through ctx.lantern without swapping sprites.
    strip("SkyDay", "bg/sky_day", 40, world::kSky, ctx.tint);
    strip("SkyNight", "bg/sky_night", 40, world::kNightSky, ctx.lantern);
    strip("City", "bg/city_day", 7, world::kCity, ctx.tint);
    strip("CityNight", "bg/city_night", 7, world::kCityNight, ctx.lantern);
    strip("Street", "bg/street", 0, world::kStreet, ctx.tint);
    const float trees[] = {-26, -9.5f, 15.5f, 22};
    // The bound repeats the length of the array above; the two must change together.
    for (int i = 0; i < 4; ++i) {
        Sprite(backdrop, "Tree" + std::to_string(i), "bg/tree", {trees[i], -0.2f}, world::kProps,
               ctx.tint);
    }
    Sprite(backdrop, "LampPost0", "bg/lamp_post", {-10.8f, -0.3f}, world::kProps, ctx.tint);
    Sprite(backdrop, "LampPost1", "bg/lamp_post", {18.5f, -0.3f}, world::kProps, ctx.tint);
    // Each glow repeats the x of its lamp post, so a post that moves must take its glow along.
    Sprite(backdrop, "LampGlow0", "tower/lantern_glow", {-10.8f, 3.6f}, world::kLanternGlow,
           ctx.lantern);
    Sprite(backdrop, "LampGlow1", "tower/lantern_glow", {18.5f, 3.6f}, world::kLanternGlow,
           ctx.lantern);
}

void BuildTowerFrame(MainSceneContext& ctx, engine::Node& tower) {
    engine::Node& frame = tower.AddChild("Frame");
    Sprite(frame, "Lobby", "tower/lobby", {0, 3}, world::kRoomLook, ctx.tint);
    Sprite(frame, "Basement", "tower/basement", {0, -3}, world::kTowerFrame, ctx.tint);
    // The stair's x of 11.5 is also kStairX in the tenants' paths; moving only one would make
    // tenants climb beside the stair.
    Sprite(frame, "StairBase", "tower/stair_base", {11.5f, 0}, world::kTowerFrame, ctx.tint);
    // Its centre lies one floor height below the first floor's stair at 8.5, which keeps the
    // flights evenly spaced from the lobby up.
    Sprite(frame, "StairLobby", "tower/stair", {11.5f, 3.5f}, world::kTowerFrame, ctx.tint);
    for (int floor = 0; floor < kFloors; ++floor) {
        // The middle of the floor's height: 8.5 for floor 0 and 63.5 for floor 11. Slabs are
        // placed from the floor's lower edge instead, the first at 6.25.
        const float centre = kFirstFloor + kFloorHeight * floor + kFloorHeight / 2;
        const std::string n = std::to_string(floor);
        Sprite(frame, "PillarLeft" + n, "tower/pillar", {-kTowerHalfWidth + 0.75f, centre},
               world::kTowerFrame, ctx.tint);
        Sprite(frame, "PillarMid" + n, "tower/pillar_mid", {0, centre}, world::kTowerFrame,
               ctx.tint);
        Sprite(frame, "PillarRight" + n, "tower/pillar", {kTowerHalfWidth - 0.75f, centre},
               world::kTowerFrame, ctx.tint);
        Sprite(frame, "Slab" + n, "tower/slab", {0, kFirstFloor + kFloorHeight * floor + 0.25f},
               world::kTowerFrame, ctx.tint);
        Sprite(frame, "Stair" + n, "tower/stair", {11.5f, centre}, world::kTowerFrame, ctx.tint);
        Sprite(frame, "Lantern" + n, "tower/lantern", {-kTowerHalfWidth + 0.75f, centre + 1.2f},
               world::kLantern, ctx.tint);
        // The glow is a separate sprite at the lantern's exact position because it needs the other
        // material: the lantern takes the day tint, its light does not.
        Sprite(frame, "LanternGlow" + n, "tower/lantern_glow",
               {-kTowerHalfWidth + 0.75f, centre + 1.2f}, world::kLanternGlow, ctx.lantern);
    }
    // The upper edge of the last floor, 6 + 5 * 12 = 66, so the roof and the stair's top follow
    // when floors are added.
    const float top = kFirstFloor + kFloorHeight * kFloors;
    Sprite(frame, "Roof", "tower/roof", {0, top + 2}, world::kTowerFrame, ctx.tint);
    Sprite(frame, "StairTop", "tower/stair_top", {11.5f, top}, world::kTowerFrame, ctx.tint);
}

void BuildCamera(MainSceneContext& ctx, engine::Node& world) {
    engine::Node& node = ctx.scene.Root().AddChild("Main Camera");
    // The same spot as the "Main" anchor below. The anchors share the depth of -10 too, so going
    // from view to view leaves the camera's distance to the scene unchanged.
    node.SetLocalPosition({0, 20, -10});
    auto& camera = node.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(30);
    camera.SetBackground(engine::Color::FromBytes(88, 178, 234));
    auto& move = node.AddComponent<CameraMove>();
    move.mainCam = &camera;
    // Some anchors lie outside these limits, such as the public building at x -16 and the
    // facilities at y -6.5; holding those views to the limits would shift them.
    move.xMin = -14;
    move.xMax = 8;
    move.yMin = -1;
    move.yMax = 56;
    engine::Node& anchors = world.AddChild("CameraAnchors");
    // A facility's and the shop's panel covers the lower half: their views look from below.
    const engine::Vec3 buildAnchors[] = {{kPublicX, 5, -10},
                                         {-4.5f, -6.5f, -10},
                                         {4.5f, -6.5f, -10},
                                         {kPublicX, -4.5f, -10},
                                         {0, 20, -10}};
    // Names pair with the positions above by index, and buildPos is filled in the same order, from
    // 0 for the public building to 4 for the main view. An entry inserted in the middle renumbers
    // those after it.
    const char* names[] = {"PublicBuilding", "Water", "Electric", "Cafe", "Main"};
    for (int i = 0; i < 5; ++i) {
        engine::Node& anchor = anchors.AddChild(names[i]);
        anchor.SetLocalPosition(buildAnchors[i]);
        move.buildPos.emplace_back(&anchor);
    }
    engine::Node& rooms = anchors.AddChild("Rooms");
    // The room panel covers the lower half of the close-up: a room's view looks from below
    // it, so the room shows in the space between the resource bar and the panel.
    constexpr float kRoomViewDrop = 7;
    // Anchors are added in room order, so the index in roomPos is the room number.
    for (int room = 0; room < kRoomCount; ++room) {
        engine::Node& anchor = rooms.AddChild("Room" + std::to_string(room));
        const engine::Vec3 centre = layout::RoomPosition(room);
        // A room centred at height 30 is viewed from height 23, which puts it above the middle of
        // the screen.
        anchor.SetLocalPosition({centre.x, centre.y - kRoomViewDrop, -10});
        move.roomPos.emplace_back(&anchor);
    }
    ctx.cameraMove = &move;
}

}  // namespace

// The caller must have set ctx.scene, ctx.tint and ctx.lantern. World and tower are stored in the
// context before the builders that may need them are called, whereas ctx.cameraMove is set by the
// last step and is not available to the earlier ones.
void BuildWorld(MainSceneContext& ctx) {
    engine::Node& world = ctx.scene.Root().AddChild("World");
    ctx.world = &world;
    auto& night = world.AddComponent<TurnNight>();
    night.transitionColorMaterial = ctx.tint;
    night.lanternFadeMaterial = ctx.lantern;
    ctx.night = &night;
    BuildBackdrop(ctx, world);
    BuildPublicBuilding(ctx, world, {kPublicX, 3.5f});
    engine::Node& tower = world.AddChild("Tower");
    ctx.tower = &tower;
    BuildRooms(ctx, tower);
    BuildTowerFrame(ctx, tower);
    BuildFacilityRooms(ctx, tower);
    BuildCamera(ctx, world);
}

}  // namespace game
