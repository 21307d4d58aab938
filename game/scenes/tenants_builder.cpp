// The tenants' part of the main scene: the roster with one slot per room, the paths the tenants
// walk (from the street into every room, from each unit to the shop, from the shop to work).
// The shop's serving and queue places come with the public building (public_builder.cpp).
//
// Path lengths are fixed by the look changes of the walks: a check-in walk has 14 points (6 on
// the street and the stair, 8 into the room), so a room path runs stair, stair, landing, three
// steps along the floor, the step past the tenant's spot and the spot; a shop path has 5.

#include <array>
#include <string>
#include <vector>

#include "engine/content/content_library.h"
#include "engine/render/animator.h"
#include "engine/render/world_drawable.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/time/world.h"
#include "game/clock/time_controll.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/room_layout.h"
#include "game/scenes/tenant_templates.h"
#include "game/scenes/world_builder.h"
#include "game/tenants/figures.h"
#include "game/tenants/human_move.h"
#include "game/tenants/init_human_move.h"

namespace game {

namespace {

using engine::Vec3;

constexpr float kStreet = 0;      // the sidewalk, where feet stand (and the shop's customers)
constexpr float kRoad = -1.1f;    // the road's near edge, the way to work
constexpr float kStairX = 11.5f;  // the fire stair beside the tower
constexpr float kTowerEdge = 9.6f;
constexpr float kSpot = -1.4f;      // a tenant's spot in its room, room-local
constexpr float kPastSpot = -2.2f;  // the step past it, walked back from
constexpr int kUnits = 3;
constexpr int kFloorsPerUnit = 4;

constexpr float kShopDoor = -10.5f;

float FloorY(int floor) {
    return layout::RoomPosition(2 * floor).y + layout::kRoomFloor;
}

// Where a unit's paths leave the street: unit 0 at the stair's foot, the others just below
// their first floor.
float EntryY(int unit) {
    return unit == 0 ? kStreet : FloorY(kFloorsPerUnit * unit) - 2.5f;
}

engine::Node& Point(engine::Node& parent, std::string name, Vec3 world) {
    engine::Node& point = parent.AddChild(std::move(name));
    point.SetPosition(world);
    return point;
}

engine::Node& PathNode(engine::Node& parent, std::string name, const std::vector<Vec3>& points) {
    engine::Node& path = parent.AddChild(std::move(name));
    for (std::size_t i = 0; i < points.size(); ++i)
        Point(path, std::to_string(i), points[i]);
    return path;
}

// From the street (the check-in's start is off to the left) to the unit's entry; unit 0's
// newcomers carry their bag past the lobby door.
std::vector<Vec3> OutsideRoad(int unit) {
    if (unit == 0) {
        return {{-28, kStreet},  {-3.5f, kStreet}, {-1.5f, kStreet},
                {1.5f, kStreet}, {4, kStreet},     {kStairX, kStreet}};
    }
    const float entry = EntryY(unit);
    return {{-28, kStreet},
            {-3.5f, kStreet},
            {4, kStreet},
            {kStairX, kStreet},
            {kStairX, (kStreet + entry) / 2},
            {kStairX, entry}};
}

// From the unit's entry up the stair and along the floor to the tenant's spot in room `room`.
std::vector<Vec3> RoomPath(int room) {
    const int floor = room / 2;
    const float from = EntryY(floor / kFloorsPerUnit);
    const float y = FloorY(floor);
    const float roomX = layout::RoomPosition(room).x;
    const float past = roomX + kPastSpot;
    const float step = (kTowerEdge - past) / 3;
    return {{kStairX, from + (y - from) / 3},
            {kStairX, from + 2 * (y - from) / 3},
            {kStairX, y},
            {kTowerEdge, y},
            {kTowerEdge - step, y},
            {kTowerEdge - 2 * step, y},
            {past, y},
            {roomX + kSpot, y}};
}

// From the unit's entry down the stair and along the street to the shop's door.
std::vector<Vec3> ShopPath(int unit) {
    const float down = unit == 0 ? 1.2f : (kStreet + EntryY(unit)) / 2;
    return {{kStairX, down}, {kStairX, kStreet}, {4, kStreet}, {-4, kStreet}, {kShopDoor, kStreet}};
}

// Out of the shop, across to the road and away to work, off to the left.
const std::vector<Vec3> kWorkPath = {
    {-12.2f, kStreet}, {-11.6f, kRoad}, {-10, kRoad}, {-62, kRoad}};
constexpr Vec3 kCheckInStart{-40, kStreet};

void BuildPaths(MainSceneContext& ctx) {
    GameManager& hub = *ctx.hub;
    engine::Node& paths = ctx.world->AddChild("TenantPaths");
    hub.checkInPoint = &Point(paths, "CheckIn", kCheckInStart);
    engine::Node& outside = paths.AddChild("OutsideRoad");
    engine::Node& toShop = paths.AddChild("ToShop");
    for (int unit = 0; unit < kUnits; ++unit) {
        PathNode(outside, "Unit" + std::to_string(unit), OutsideRoad(unit));
        hub.workingToShopPoint.emplace_back(
            &PathNode(toShop, "Unit" + std::to_string(unit), ShopPath(unit)));
    }
    hub.outsideRoad = &outside;
    engine::Node& rooms = paths.AddChild("RoomPaths");
    engine::Node& roomNodes = ctx.tower->Require("Rooms");
    for (int room = 0; room < kRoomCount; ++room)
        PathNode(rooms, roomNodes.Child(room)->Name(), RoomPath(room));
    hub.allRoomPoint = &rooms;
    hub.workingToEndPoint.emplace_back(&PathNode(paths, "ToWork", kWorkPath));
    hub.workPoint = &Point(paths, "Work", kWorkPath.back());
}

void BuildRoster(MainSceneContext& ctx) {
    engine::Node& node = ctx.tower->AddChild("Tenants");
    auto& roster = node.AddComponent<InitHumanMove>();
    engine::Node& roomNodes = ctx.tower->Require("Rooms");
    for (int room = 0; room < kRoomCount; ++room) {
        engine::Node& slot = node.AddChild(roomNodes.Child(room)->Name());
        slot.SetLocalPosition(layout::RoomPosition(room));
        slot.AddComponent<engine::SortingGroup>().SetSortingOrder(world::kTenants);
        auto& move = slot.AddComponent<HumanMove>();
        move.roomNum = room;
        move.eventBtn = ctx.eventButton;
        roster.slots.emplace_back(&move);
    }
    for (int look = 0; look < kFigureLooks; ++look)
        roster.humanTypeMoves.push_back(PoseSetTemplate(look));
    roster.time = ctx.clock;
    ctx.hub->humanContent = &node;
    ctx.hub->tenantRoster = &roster;
    ctx.clock->initHumanMove = &roster;
}

}  // namespace

void BuildTenants(MainSceneContext& ctx) {
    const engine::ContentLibrary& content = *ctx.scene.GetWorld().GetServices().content;
    RegisterTenantTemplates(ctx, LoadFigures(content), ctx.data);
    ctx.hub->moneyFly = kMoneyFlyTemplate;
    BuildPaths(ctx);
    BuildRoster(ctx);
}

}  // namespace game
