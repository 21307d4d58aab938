// The public building beside the tower: the empty lot, the construction with its countdown,
// the cafe and the dining hall with their lit windows, waiters, counters and closed doors, and
// where customers stand: the serving places and the line, with the line's marks. Waiters and
// places come from "Waiters", written by the art generator beside the waiters' drawings.

#include <memory>
#include <string>
#include <vector>

#include "engine/content/content_reader.h"
#include "engine/render/animator.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/time/world.h"
#include "engine/ui/canvas.h"
#include "game/building/outside_build.h"
#include "game/building/public_build_time.h"
#include "game/clock/time_controll.h"
#include "game/core/game_manager.h"
#include "game/scenes/effects.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/ui_builder.h"
#include "game/scenes/world_builder.h"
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

// One shop as "Waiters" places it, in building units.
struct ShopPlaces {
    std::vector<engine::Vec3> waiter, serve, queue;
};

std::vector<engine::Vec3> Points(const engine::ContentReader& shop, const char* list) {
    std::vector<engine::Vec3> points;
    for (const engine::ContentReader& p : shop.Array(list))
        points.push_back({p.Float("x"), p.Float("y")});
    return points;
}

// A waiter's clips: waiting at the counter, holding the order while a customer waits for it
// ("wait" 1), and handing it over once ("trade").
std::shared_ptr<engine::AnimatorController> WaiterController(const engine::ContentReader& clips,
                                                             const std::string& prefix) {
    const auto clip = [&](const char* name) {
        const engine::ContentReader c = clips.Object(name);
        std::vector<std::string> frames;
        for (int drawing : c.IntArray("sequence", 1))
            frames.push_back(prefix + name + std::to_string(drawing));
        return engine::AnimationClip(std::move(frames), c.Float("fps"), c.Bool("loop"));
    };
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddInteger("wait").AddTrigger("trade");
    controller->AddState("wait", clip("wait"))
        .AddState("serve", engine::AnimationClip({prefix + "trade0"}, 1))
        .AddState("trade", clip("trade"));
    controller->AddTransition("wait", "trade", {engine::Triggered("trade")})
        .AddTransition("serve", "trade", {engine::Triggered("trade")})
        .AddTransition("wait", "serve", {engine::IntEquals("wait", 1)})
        .AddTransition("serve", "wait", {engine::IntEquals("wait", 0)})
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

// The countdown plate on the construction: a small world canvas, as on a room.
PublicBuildTime& BuildCountdown(engine::Node& construction) {
    engine::Node& holder = construction.AddChild("Timer");
    holder.SetLocalPosition(kCountdown);
    holder.SetLocalScale({0.01f, 0.01f, 1});
    holder.SetRect(engine::RectTransform::At({0.5f, 0.5f}, {}, {330, 120}));
    auto& canvas = holder.AddComponent<engine::Canvas>();
    canvas.SetMode(engine::CanvasMode::kWorld);
    canvas.SetSortingOrder(world::kWorldUi);
    engine::Image& plate = ui::Picture(holder, "Countdown", ui::Fill(), "room/timer_badge");
    auto& time = plate.GetNode().AddComponent<PublicBuildTime>();
    engine::Image& fill =
        ui::Solid(plate.GetNode(), "Progress", ui::At({0, 0}, {62, 14}, {250, 12}, {0, 0}),
                  engine::Color::FromBytes(92, 196, 90));
    fill.SetFill(engine::FillMethod::kHorizontal);
    fill.SetFillAmount(0);
    time.timeProgress = &fill;
    time.buildingTimeText =
        &ui::Label(plate.GetNode(), "Text", ui::At({0, 0}, {70, 26}, {240, 76}, {0, 0}), "00:00:00",
                   52, ui::kWhite);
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

// A shop's look with its overlays, each a child so it shows only with its building.
engine::Node& BuildShop(MainSceneContext& ctx, engine::Node& building, const std::string& kind,
                        RoomStates tapKind, const ShopPlaces& places,
                        const engine::ContentReader& clips,
                        std::vector<engine::Ref<engine::Node>>& figures,
                        std::vector<engine::Ref<engine::Animator>>& animators,
                        engine::Ref<engine::Node>& door) {
    const std::string name = kind == "cafe" ? "Cafe" : "Dining";
    engine::Node& look = Look(ctx, building, name.c_str(), ("public/" + kind).c_str(), tapKind);
    Sprite(look, "Lit", "public/" + kind + "_lit", {}, kLit, ctx.lantern);
    for (std::size_t k = 0; k < places.waiter.size(); ++k) {
        const std::string prefix = "public/waiter_" + kind + std::to_string(k) + "/";
        auto& figure = Sprite(look, "Waiter" + std::to_string(k), prefix + "wait0",
                              places.waiter[k], kWaiters, ctx.tint);
        animators.emplace_back(
            &figure.GetNode().AddComponent<engine::Animator>(WaiterController(clips, prefix)));
        figure.GetNode().SetActive(false);
        figures.emplace_back(&figure.GetNode());
    }
    Sprite(look, "Counter", "public/" + kind + "_counter", {}, kCounter, ctx.tint);
    door = &Sprite(look, "DoorClosed", "public/door_closed_" + kind, {}, kDoor, ctx.tint).GetNode();
    return look;
}

// Where customers stand: child k of "Serve" before waiter k, child k of "Queue" the k-th in
// line. The line's marks: child k of "LineMarks" holds the places line level k + 1 adds.
void BuildPlaces(MainSceneContext& ctx, engine::Node& building, const std::string& kind,
                 const ShopPlaces& places, int lineValue, int index) {
    engine::Node& shop = building.AddChild(kind == "cafe" ? "CafePlaces" : "DiningPlaces");
    engine::Node& serve = shop.AddChild("Serve");
    for (std::size_t k = 0; k < places.serve.size(); ++k)
        serve.AddChild("Place" + std::to_string(k)).SetLocalPosition(places.serve[k]);
    engine::Node& queue = shop.AddChild("Queue");
    for (std::size_t k = 0; k < places.queue.size(); ++k)
        queue.AddChild("Place" + std::to_string(k)).SetLocalPosition(places.queue[k]);
    engine::Node& marks = shop.AddChild("LineMarks");
    const std::size_t perLevel = static_cast<std::size_t>(std::max(lineValue, 1));
    for (std::size_t first = 0; first + perLevel <= places.queue.size(); first += perLevel) {
        engine::Node& level = marks.AddChild("Level" + std::to_string(first / perLevel + 1));
        for (std::size_t k = first; k < first + perLevel; ++k)
            Sprite(level, "Mark" + std::to_string(k), "public/line_mark", places.queue[k],
                   kLineMarks, ctx.tint);
    }
    marks.SetActive(false);
    ctx.hub->shopWaiterPoint.emplace_back(&serve);
    ctx.hub->shopLinePoint.emplace_back(&queue);
    ctx.lineMarks[index] = &marks;
}

}  // namespace

void BuildPublicBuilding(MainSceneContext& ctx, engine::Node& world, engine::Vec3 position) {
    const engine::ContentReader waiters =
        engine::LoadAsset(*ctx.scene.GetWorld().GetServices().content, "Waiters");
    const engine::ContentReader clips = waiters.Object("clips");
    engine::Node& building = world.AddChild("PublicBuilding");
    building.SetLocalPosition(position);
    ctx.publicBuilding = &building;
    auto& outside = building.AddComponent<OutsideBuild>();
    ctx.outsideBuild = &outside;
    ctx.clock->outsideBuild = &outside;
    outside.buildStateSprite[0] =
        &Look(ctx, building, "Lot", "public/lot", RoomStates::UnbuildOutsideBuild);
    outside.buildStateSprite[1] = &BuildConstruction(ctx, building, outside);
    const int lineValue = ctx.data.lineValue;
    const std::pair<std::string, RoomStates> shops[] = {{"cafe", RoomStates::Cafe},
                                                        {"dining", RoomStates::Dining}};
    for (int i = 0; i < 2; ++i) {
        const auto& [kind, tapKind] = shops[i];
        const engine::ContentReader at = waiters.Object("places").Object(kind);
        const ShopPlaces places{Points(at, "waiter"), Points(at, "serve"), Points(at, "queue")};
        outside.building[i + 1] = &BuildShop(
            ctx, building, kind, tapKind, places, clips,
            i == 0 ? outside.waitersCafe : outside.waitersDining,
            i == 0 ? ctx.hub->waiterAniCafe : ctx.hub->waiterAniDining, outside.buildCloseDoor[i]);
        BuildPlaces(ctx, building, kind, places, lineValue, i);
    }
    engine::Node& done = building.AddChild("DoneEffect");
    auto& burst = done.AddComponent<engine::ParticleEmitter>(effects::Sparkles(2.2f));
    burst.SetSortingOrder(world::kLanternGlow);
    outside.buildFinished = &burst;
}

}  // namespace game
