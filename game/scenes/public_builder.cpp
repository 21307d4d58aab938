// The public building beside the tower: the empty lot, the construction with its countdown,
// the cafe and the dining hall with their lit windows, waiters, counters and closed doors, and
// where customers stand: the serving places and the line, with the line's marks. Waiters and
// places come from "Waiters", written by the art generator beside the waiters' drawings.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/animator.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/time/world.h"
#include "engine/ui/canvas.h"
#include "game/building/outside_build.h"
#include "game/building/public_build_time.h"
#include "game/building/waiters.h"
#include "game/clock/time_controll.h"
#include "game/core/game_manager.h"
#include "game/scenes/effects.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/ui_builder.h"
#include "game/scenes/world_builder.h"
#include "game/tenants/tenant_names.h"
#include "game/ui/canvas_controll.h"

namespace game {

namespace {

using world::Sprite;

constexpr engine::Vec2 kLookSize{10, 7};  // every look of the building, in units
constexpr engine::Vec3 kCountdown{0, -0.2f};
// Back to front over a shop's look; customers (the tenants' order) stand in front.
constexpr int kLit = world::kBuildingBack + 1;
constexpr int kWaiters = world::kBuildingBack + 2;
constexpr int kCounter = world::kBuildingBack + 3;
constexpr int kDoor = world::kBuildingBack + 4;
constexpr int kLineMarks = world::kBuildingBack + 5;

// A waiter's clips: waiting at the counter, holding the order while a customer waits for it
// ("wait" 1), and handing it over once ("trade").
std::shared_ptr<engine::AnimatorController> WaiterController(const Waiters& waiters, int shop,
                                                             int k) {
    const engine::AnimationClip trade = waiters.Clip(shop, k, "trade");
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddInteger(tenant_names::kWait).AddTrigger(tenant_names::kTrade);
    controller->AddState("wait", waiters.Clip(shop, k, "wait"))
        .AddState("serve", FirstDrawing(trade))
        .AddState("trade", trade);
    controller->AddTransition("wait", "trade", {engine::Triggered(tenant_names::kTrade)})
        .AddTransition("serve", "trade", {engine::Triggered(tenant_names::kTrade)})
        .AddTransition("wait", "serve", {engine::IntEquals(tenant_names::kWait, 1)})
        .AddTransition("serve", "wait", {engine::IntEquals(tenant_names::kWait, 0)})
        .AddTransition("trade", "wait", {}, /*atClipEnd=*/true);
    return controller;
}

engine::Node& Look(MainSceneContext& ctx, engine::Node& building, const char* name,
                   const char* sprite, RoomStates tapKind) {
    engine::Node& look =
        Sprite(building, name, sprite, {}, world::kBuildingBack, ctx.tint).GetNode();
    world::TapArea(look, kLookSize, tapKind);
    look.SetActive(false);
    return look;
}

// The countdown plate on the construction, as on a room.
PublicBuildTime& BuildCountdown(engine::Node& construction) {
    const world::CountdownPlate plate = world::BuildCountdownPlate(construction, kCountdown);
    auto& time = plate.plate.AddComponent<PublicBuildTime>();
    time.timeProgress = &plate.progress;
    time.buildingTimeText = &plate.timeLeft;
    return time;
}

engine::Node& BuildConstruction(MainSceneContext& ctx, engine::Node& building,
                                OutsideBuild& outside) {
    engine::Node& construction =
        Look(ctx, building, "Construction", "public/construction", RoomStates::UnbuildOutsideBuild);
    PublicBuildTime& time = BuildCountdown(construction);
    CanvasControll* canvas = ctx.canvas;
    time.GetNode().AddComponent<engine::Button>().AddListener(
        [canvas] { canvas->BuildPublicDetailPanel(true); });
    outside.buildTime = &time;
    engine::ParticleSettings dust = effects::Sparkles(0.7f);
    dust.loop = true;
    dust.playOnEnable = true;
    dust.sprite = "fx/dust";
    construction.AddChild("Dust").AddComponent<engine::ParticleEmitter>(dust).SetSortingOrder(
        world::kConstruction);
    return construction;
}

engine::Vec3 At(engine::Vec2 p) {
    return {p.x, p.y};
}

// A shop's look with its overlays, each a child so it shows only with its building.
engine::Node& BuildShop(MainSceneContext& ctx, engine::Node& building, const Waiters& waiters,
                        int shop, std::vector<engine::Ref<engine::Node>>& figures,
                        std::vector<engine::Ref<engine::Animator>>& animators,
                        engine::Ref<engine::Node>& door) {
    const std::string kind(Waiters::kShops[static_cast<std::size_t>(shop)]);
    const ShopPlaces& places = waiters.places[static_cast<std::size_t>(shop)];
    engine::Node& look =
        Look(ctx, building, shop == 0 ? "Cafe" : "Dining", ("public/" + kind).c_str(),
             shop == 0 ? RoomStates::Cafe : RoomStates::Dining);
    Sprite(look, "Lit", "public/" + kind + "_lit", {}, kLit, ctx.lantern);
    for (std::size_t k = 0; k < places.waiter.size(); ++k) {
        auto& figure = Sprite(look, "Waiter" + std::to_string(k),
                              "public/waiter_" + kind + std::to_string(k) + "/wait0",
                              At(places.waiter[k]), kWaiters, ctx.tint);
        animators.emplace_back(&figure.GetNode().AddComponent<engine::Animator>(
            WaiterController(waiters, shop, static_cast<int>(k))));
        figure.GetNode().SetActive(false);
        figures.emplace_back(&figure.GetNode());
    }
    Sprite(look, "Counter", "public/" + kind + "_counter", {}, kCounter, ctx.tint);
    door = &Sprite(look, "DoorClosed", "public/door_closed_" + kind, {}, kDoor, ctx.tint).GetNode();
    return look;
}

// Where customers stand: child k of "Serve" before waiter k, child k of "Queue" the k-th in
// line. The line's marks: child k of "LineMarks" holds the places line level k + 1 adds.
void BuildPlaces(MainSceneContext& ctx, engine::Node& building, const Waiters& waiters, int shop) {
    const ShopPlaces& places = waiters.places[static_cast<std::size_t>(shop)];
    engine::Node& node = building.AddChild(shop == 0 ? "CafePlaces" : "DiningPlaces");
    engine::Node& serve = node.AddChild("Serve");
    for (std::size_t k = 0; k < places.serve.size(); ++k)
        serve.AddChild("Place" + std::to_string(k)).SetLocalPosition(At(places.serve[k]));
    engine::Node& queue = node.AddChild("Queue");
    for (std::size_t k = 0; k < places.queue.size(); ++k)
        queue.AddChild("Place" + std::to_string(k)).SetLocalPosition(At(places.queue[k]));
    engine::Node& marks = node.AddChild("LineMarks");
    const auto perLevel = static_cast<std::size_t>(std::max(ctx.data.lineValue, 1));
    for (std::size_t first = 0; first + perLevel <= places.queue.size(); first += perLevel) {
        engine::Node& level = marks.AddChild("Level" + std::to_string(first / perLevel + 1));
        for (std::size_t k = first; k < first + perLevel; ++k)
            Sprite(level, "Mark" + std::to_string(k), "public/line_mark", At(places.queue[k]),
                   kLineMarks, ctx.tint);
    }
    marks.SetActive(false);
    ctx.hub->shopWaiterPoint.emplace_back(&serve);
    ctx.hub->shopLinePoint.emplace_back(&queue);
    ctx.lineMarks[static_cast<std::size_t>(shop)] = &marks;
}

}  // namespace

void BuildPublicBuilding(MainSceneContext& ctx, engine::Node& world, engine::Vec3 position) {
    const PublicBuildingData& shop = ctx.data.publicBuilding;
    const int lineValue = ctx.data.lineValue;
    const Waiters waiters = LoadWaiters(
        *ctx.scene.GetWorld().GetServices().content,
        {lineValue * (shop.MaxLineLevel(1) + 1), lineValue * (shop.MaxLineLevel(2) + 1)});
    engine::Node& building = world.AddChild("PublicBuilding");
    building.SetLocalPosition(position);
    ctx.publicBuilding = &building;
    auto& outside = building.AddComponent<OutsideBuild>();
    ctx.outsideBuild = &outside;
    ctx.clock->outsideBuild = &outside;
    outside.buildStateSprite[0] =
        &Look(ctx, building, "Lot", "public/lot", RoomStates::UnbuildOutsideBuild);
    outside.buildStateSprite[1] = &BuildConstruction(ctx, building, outside);
    outside.building[1] = &BuildShop(ctx, building, waiters, 0, outside.waitersCafe,
                                     ctx.hub->waiterAniCafe, outside.buildCloseDoor[0]);
    outside.building[2] = &BuildShop(ctx, building, waiters, 1, outside.waitersDining,
                                     ctx.hub->waiterAniDining, outside.buildCloseDoor[1]);
    BuildPlaces(ctx, building, waiters, 0);
    BuildPlaces(ctx, building, waiters, 1);
    engine::Node& done = building.AddChild("DoneEffect");
    auto& burst = done.AddComponent<engine::ParticleEmitter>(effects::Sparkles(2.2f));
    burst.SetSortingOrder(world::kLanternGlow);
    outside.buildFinished = &burst;
}

}  // namespace game
