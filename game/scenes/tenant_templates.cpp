/*
 * Turns the drawings of the tenant looks into animation controllers and registers factories for a
 * walking figure, its set of room poses, an opinion entry and a burst of coins.
 * RegisterTenantTemplates makes the controllers once per look and keeps them in shared
 * FigureParts, so building from a template creates nodes but no new controllers. PoseSpecs is the
 * single table of poses, walked by both MakeControllers and BuildPoseSet, which match entries by
 * index. The controllers change state through the integers and triggers named here and in
 * tenant_names, which must be set from outside them.
 */
#include "game/scenes/tenant_templates.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/animator.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_drawable.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/scene/templates.h"
#include "engine/time/world.h"
#include "engine/ui/canvas.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/scenes/effects.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/room_layout.h"
#include "game/scenes/ui_builder.h"
#include "game/scenes/world_builder.h"
#include "game/tenants/animation_set.h"
#include "game/tenants/figures.h"
#include "game/tenants/human_manager.h"
#include "game/tenants/human_opnion.h"
#include "game/tenants/opnion_ui.h"
#include "game/tenants/tenant_names.h"

namespace game {

namespace {

namespace names = tenant_names;
using Controller = std::shared_ptr<const engine::AnimatorController>;
using engine::Vec3;
using layout::kFurnitureSlots;
using layout::kRoomFloor;

// Drawing order inside a tenant's slot, which sorts as one unit among the rooms.
constexpr int kLookOrder = 0;
constexpr int kBagOrder = 1;
// The puff of a pose change is drawn at this order, over the figure and the bag. The coins of a
// sale use world::kLanternGlow instead.
constexpr int kCoinsOrder = 2;

// The bubble's world canvas: 0.01 world units per canvas unit. The bubble's tail is at its
// lower left, so it stands above the tenant's head and a little to the right.
constexpr float kCanvasScale = 0.01f;
// In canvas units: at a scale of 0.01 the bubble is 4.8 by 2.1 world units.
constexpr engine::Vec2 kBubbleSize{480, 210};
constexpr Vec3 kOverHead{0.15f, 1.2f, 0};
constexpr engine::Vec2 kEventButtonSize{120, 120};
constexpr Vec3 kCoinsAt{0, 1.3f, 0};

// Where the camera goes once a tenant of the tutorial has moved in: the first rooms.
constexpr Vec3 kTutorialView{0, 12, -10};

// --- Pose sets ---

struct PoseTrigger {
    // Firing the trigger leads from the idle drawing to the clip. Several triggers may name the
    // same clip.
    const char* trigger;
    const char* clip;
};

// One entry becomes one child of the Poses node. The list of triggers must not be empty, because
// the first one's clip supplies the idle drawing.
struct PoseSpec {
    const char* name;  // the trigger the routine fires unless it picks another
    AnimaType type;
    Vec3 at;  // room-local
    std::vector<PoseTrigger> triggers;
};

// The enum's number is the index, so the order of FurnitureTypes and that of the slot table must
// agree.
Vec3 Slot(FurnitureTypes kind) {
    return kFurnitureSlots[static_cast<std::size_t>(kind)];
}

// In the routine's order: three standing poses, the two toilet poses, then the furniture.
std::vector<PoseSpec> PoseSpecs() {
    // Each standing pose answers to its own trigger and to the common "stand", and both play the
    // same clip. The two toilet poses are separate nodes at one place, while "sit" is a single
    // node with two clips.
    return {
        {"stand0",
         AnimaType::Stand,
         {-1.4f, kRoomFloor},
         {{"stand0", "pose_stand0"}, {"stand", "pose_stand0"}}},
        {"stand1",
         AnimaType::Stand,
         {0.85f, kRoomFloor},
         {{"stand1", "pose_stand1"}, {"stand", "pose_stand1"}}},
        {"stand2",
         AnimaType::Stand,
         {-3.7f, kRoomFloor},
         {{"stand2", "pose_stand2"}, {"stand", "pose_stand2"}}},
        {"toilet", AnimaType::Toilet, Slot(FurnitureTypes::Toilet), {{"toilet", "pose_toilet"}}},
        {"toilet2", AnimaType::Toilet, Slot(FurnitureTypes::Toilet), {{"toilet2", "pose_toilet2"}}},
        {"bed", AnimaType::Bed, Slot(FurnitureTypes::Bed), {{"bed", "pose_bed"}}},
        {"sit",
         AnimaType::Table,
         Slot(FurnitureTypes::Table),
         {{"sit", "pose_table"}, {"sit2", "pose_sit2"}}},
        {"bathroom", AnimaType::BathRoom, Slot(FurnitureTypes::Bath), {{"bathroom", "pose_bath"}}},
        {"kitchen",
         AnimaType::Kitchen,
         Slot(FurnitureTypes::Kitchen),
         {{"kitchen", "pose_kitchen"}}},
        {"deco", AnimaType::Decorate, Slot(FurnitureTypes::Deco), {{"deco", "pose_deco"}}},
    };
}

// A pose rests in idle, and a trigger starts its clip from there. No transition leads straight
// from a clip back to idle; the clip is made with AnimationSet::kEndMessage instead.
Controller PoseController(const Figures& figures, int look, const PoseSpec& pose) {
    auto c = std::make_shared<engine::AnimatorController>();
    const bool standing = pose.type == AnimaType::Stand;
    // The pose waits in the first drawing of its first clip, so that clip starts without a jump.
    c->AddState("idle", FirstDrawing(figures.Clip(look, pose.triggers.front().clip)));
    for (const PoseTrigger& t : pose.triggers) {
        c->AddTrigger(t.trigger);
        // Triggers may share a clip, and the state must be added just once. For stand0 the first
        // trigger adds pose_stand0, and "stand" then finds it and adds no more than a second
        // transition.
        if (c->StateIndex(t.clip) < 0) {
            c->AddState(t.clip, figures.Clip(look, t.clip, std::string(AnimationSet::kEndMessage)));
        }
        c->AddTransition("idle", t.clip, {engine::Triggered(t.trigger)});
    }
    if (standing) {  // the first three poses host the tenant's events
        c->AddInteger(names::kEventStand);
        c->AddState("event", figures.Clip(look, kEventClip));
        // The event can cut into a pose halfway, since it is entered from any state once the
        // integer is 1.
        c->AddTransition(engine::AnimatorController::kAnyState, "event",
                         {engine::IntEquals(names::kEventStand, 1)});
        // Setting the integer back to 0 leads to idle, so a clip the event interrupted is not
        // resumed.
        c->AddTransition("event", "idle", {engine::IntEquals(names::kEventStand, 0)});
    }
    return c;
}

// Lying is the first drawing of the sleep clip held still. The integer switches between the two: 1
// starts the sleep and 0 stops it.
Controller SleepController(const Figures& figures, int look) {
    auto c = std::make_shared<engine::AnimatorController>();
    const engine::AnimationClip sleep = figures.Clip(look, kSleepClip);
    c->AddInteger(names::kSleep);
    c->AddState("lying", FirstDrawing(sleep)).AddState("sleep", sleep);
    c->AddTransition("lying", "sleep", {engine::IntEquals(names::kSleep, 1)});
    c->AddTransition("sleep", "lying", {engine::IntEquals(names::kSleep, 0)});
    return c;
}

// --- Figures ---

Controller SingleClip(const Figures& figures, int look, std::string_view clip) {
    // One state without transitions or parameters, for looks that have nothing to switch between.
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState(std::string(clip), figures.Clip(look, clip));
    return c;
}

Controller WalkController(const Figures& figures, int look) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddInteger(names::kWalkState).AddTrigger(names::kAccept);
    c->AddState("walk", figures.Clip(look, "walk"))
        .AddState("counter_wait", figures.Clip(look, "counter_wait"))
        .AddState("counter_accept", figures.Clip(look, "counter_accept"));
    c->AddTransition(engine::AnimatorController::kAnyState, "counter_wait",
                     {engine::IntEquals(names::kWalkState, names::kAtCounter)});
    // This is the one way into counter_accept, and it needs the integer and the trigger together.
    // It starts from counter_wait, so a tenant who is walking has to be put at the counter first.
    c->AddTransition("counter_wait", "counter_accept",
                     {engine::IntEquals(names::kWalkState, names::kAccepting),
                      engine::Triggered(names::kAccept)});
    // Entered from any state, so setting the integer to kWalking ends both waiting and accepting.
    c->AddTransition(engine::AnimatorController::kAnyState, "walk",
                     {engine::IntEquals(names::kWalkState, names::kWalking)});
    return c;
}

// Uses the integer name of WalkController with two other values, kCleaning and kCleaned. Both
// transitions start from a fixed state, so kCleaned has no effect while the figure is already
// standing.
Controller CleanController(const Figures& figures, int look) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddInteger(names::kWalkState);
    c->AddState("stand", figures.Clip(look, "stand"))
        .AddState("clean", figures.Clip(look, "clean"));
    c->AddTransition("stand", "clean", {engine::IntEquals(names::kWalkState, names::kCleaning)});
    c->AddTransition("clean", "stand", {engine::IntEquals(names::kWalkState, names::kCleaned)});
    return c;
}

// Everything one look needs, made once when the scene is built.
struct LookControllers {
    Controller stand, walk, checkIn, clean, straight, sleep;
    std::vector<Controller> poses;  // in PoseSpecs() order
};

// Makes one controller per figure look and one per pose. They are held as pointers to const, so
// the figures of a look can share them without one changing another's.
LookControllers MakeControllers(const Figures& figures, int look) {
    LookControllers l;
    l.stand = SingleClip(figures, look, "stand");
    l.walk = WalkController(figures, look);
    l.checkIn = SingleClip(figures, look, "checkin");
    l.clean = CleanController(figures, look);
    l.straight = SingleClip(figures, look, "walk_front");
    l.sleep = SleepController(figures, look);
    // Keeps the order of PoseSpecs, because BuildPoseSet picks controllers by index.
    for (const PoseSpec& pose : PoseSpecs())
        l.poses.push_back(PoseController(figures, look, pose));
    return l;
}

engine::Node& Animated(engine::Node& parent, std::string name, Vec3 at, const Controller& c,
                       const std::shared_ptr<engine::Material>& tint) {
    engine::Node& node = parent.AddChild(std::move(name));
    node.SetLocalPosition(at);
    auto& sprite = node.AddComponent<engine::SpriteRenderer>();
    sprite.SetSortingOrder(kLookOrder);
    // The body looks, the poses and the bag are all given the same material, so a change of tint
    // reaches them together.
    sprite.SetMaterial(tint);
    node.AddComponent<engine::Animator>(c);
    return node;
}

engine::ParticleSettings SwitchPuff() {
    engine::ParticleSettings s = effects::Sparkles(0.5f);
    s.sprite = "fx/switch";
    return s;
}

// Builds ten poses from the table and the sleep pose after them, all inactive, so a new set shows
// nothing until one is switched on.
engine::Node& BuildPoseSet(engine::Node& slot, const LookControllers& controllers,
                           const std::shared_ptr<engine::Material>& tint) {
    engine::Node& poses = slot.AddChild("Poses");
    // The table is built again here. It must give the same entries as it did in MakeControllers,
    // or a node would get another pose's controller.
    const std::vector<PoseSpec> specs = PoseSpecs();
    for (std::size_t i = 0; i < specs.size(); ++i) {
        engine::Node& pose =
            Animated(poses, specs[i].name, specs[i].at, controllers.poses[i], tint);
        pose.AddComponent<AnimationSet>(specs[i].type);
        // A child of the pose, so the puff goes inactive along with it.
        engine::Node& puff = pose.AddChild(names::kSwitchEffect);
        puff.SetLocalPosition({0, 1.2f, 0});
        puff.AddComponent<engine::ParticleEmitter>(SwitchPuff()).SetSortingOrder(kCoinsOrder);
        pose.SetActive(false);
    }
    // Shares the bed's place with the "bed" pose, but has no AnimationSet and no puff. Its
    // controller is driven by the kSleep integer and not by triggers.
    Animated(poses, names::kSleepPose, Slot(FurnitureTypes::Bed), controllers.sleep, tint)
        .SetActive(false);
    return poses;
}

// The portrait of each look number, from the content's portraits by kind and variant.
std::array<std::string, 16> Portraits(const DataManager& data) {
    std::array<std::string, 16> heads;
    for (int look = 0; look < 16; ++look) {
        // Looks come in pairs of one kind, and the second eight repeat the kinds with variants 2
        // and 3. Look 13 gives 13 % 8 = 5 and so kind 2, with variant 1 + 2 = 3.
        const int kind = (look % 8) / 2;
        const int variant = look % 2 + (look >= 8 ? 2 : 0);
        // Heads must return a list for each of the kinds 0 to 3, with at least four portraits in
        // it.
        heads[look] = (*data.Heads(kind))[variant];
    }
    return heads;
}

void BuildOpinionCanvas(engine::Node& figure, HumanOpnion& opinion) {
    engine::Node& holder = figure.AddChild("Canvas");
    holder.SetLocalPosition(kOverHead);
    holder.SetLocalScale({kCanvasScale, kCanvasScale, 1});
    // The pivot at the lower left puts that corner, where the tail is, on kOverHead, so the bubble
    // grows up and to the right of it.
    holder.SetRect(engine::RectTransform::At({0.5f, 0.5f}, {}, kBubbleSize, {0, 0}));
    // Over everything in the world, so no pillar or neighbour's room cuts a bubble.
    holder.AddComponent<engine::SortingGroup>().SetSortingOrder(world::kWorldUi);
    auto& canvas = holder.AddComponent<engine::Canvas>();
    canvas.SetMode(engine::CanvasMode::kWorld);
    engine::Image& bubble = ui::Picture(
        holder, "Bubble", ui::At({0, 0}, {0, 0}, kBubbleSize, {0, 0}), "ui/bubble", true);
    bubble.SetRaycastTarget(false);
    // A scale of 0 keeps the bubble active but unseen. It appears when opnionPop is scaled up.
    bubble.GetNode().SetLocalScale({0, 0, 1});
    // The insets are left, bottom, right and top. They leave 400 by 114 for the words, with the
    // widest margin at the bottom, on the side of the tail.
    engine::Text& text =
        ui::Label(bubble.GetNode(), "Text", ui::Fill(36, 70, 44, 26), "", 44, ui::kInk);
    text.SetWrap(true);
    // Built with no handler and hidden at first. HumanOpnion gets it as eventBtn.
    engine::Button& button =
        ui::IconButton(holder, "EventButton", ui::At({0, 0}, {0, 0}, kEventButtonSize, {0, 0}),
                       "ui/event_bubble", nullptr);
    button.GetNode().SetActive(false);
    opinion.canvas = &canvas;
    opinion.opnionPop = &bubble.GetNode();
    opinion.opnionText = &text;
    opinion.eventBtn = &button;
}

// What the two templates of one look share. It is filled once and then just read.
struct FigureParts {
    LookControllers controllers;
    std::array<std::string, 16> heads;
    engine::Vec2 bagHand;
};

// Five body looks lie at the same spot under one figure, and a change of look means switching one
// off and another on. Stand is the one left active.
engine::Node& BuildFigure(engine::Node& parent, const FigureParts& parts,
                          const std::shared_ptr<engine::Material>& tint) {
    engine::Node& figure = parent.AddChild("Tenant");
    auto& walker = figure.AddComponent<HumanManager>();
    auto& opinion = figure.AddComponent<HumanOpnion>();
    const LookControllers& c = parts.controllers;
    engine::Node& stand = Animated(figure, "Stand", {}, c.stand, tint);
    engine::Node& walkBack = Animated(figure, "WalkBack", {}, c.walk, tint);
    engine::Node& checkIn = Animated(figure, "CheckIn", {}, c.checkIn, tint);
    engine::Node& clean = Animated(figure, "Clean", {}, c.clean, tint);
    engine::Node& straight = Animated(figure, "Straight", {}, c.straight, tint);
    // The hand hangs under Straight, so the bag is seen only while that look is active and the bag
    // itself is switched on.
    engine::Node& hand = straight.AddChild("hand1");
    hand.SetLocalPosition(parts.bagHand);
    engine::Node& bag = hand.AddChild("bag");
    auto& bagSprite = bag.AddComponent<engine::SpriteRenderer>("tenant/bag");
    bagSprite.SetSortingOrder(kBagOrder);
    bagSprite.SetMaterial(tint);
    bag.SetActive(false);
    for (engine::Node* look : {&walkBack, &checkIn, &clean, &straight})
        look->SetActive(false);
    BuildOpinionCanvas(figure, opinion);
    // The walker drives the animator of WalkBack, the only look here whose controller has the
    // kAccept trigger.
    walker.anima = walkBack.GetComponent<engine::Animator>();
    walker.stand = &stand;
    walker.walkBack = &walkBack;
    walker.checkIn = &checkIn;
    walker.clean = &clean;
    walker.straight = &straight;
    walker.bag = &bag;
    walker.opnion = &opinion;
    walker.tutorialView = kTutorialView;
    // The figure gets the portraits of all sixteen looks and not just its own, so the right one
    // has to be picked by look number.
    opinion.head = parts.heads;
    // Index 0 is the bad mark and index 1 the good one.
    opinion.mark = {"ui/mark_bad", "ui/mark_good"};
    return figure;
}

// --- The opinion list entry ---

engine::Node& BuildOpinionEntry(engine::Node& list) {
    using namespace ui;
    // The width of 940 is divided from left to right: the head ends at 150, the text runs from 170
    // to 810 and the mark starts at 836.
    engine::Image& card = Picture(list, names::kOpinionEntryTemplate,
                                  At({0.5f, 1}, {0, 0}, {940, 170}, {0.5f, 1}), "ui/card", true);
    auto& entry = card.GetNode().AddComponent<OpnionUi>();
    entry.head =
        &Picture(card.GetNode(), "Head", At({0, 0.5f}, {20, 0}, {130, 130}, {0, 0.5f}), "");
    entry.roomNum = &Label(card.GetNode(), "Room", At({0, 1}, {170, -12}, {320, 46}, {0, 1}), "",
                           32, kPrice, engine::TextAnchor::kMiddleLeft);
    engine::Text& text = Label(card.GetNode(), "Text", At({0, 0}, {170, 14}, {640, 100}, {0, 0}),
                               "", 32, kInk, engine::TextAnchor::kUpperLeft);
    text.SetWrap(true);
    entry.opnionText = &text;
    entry.mark = &Picture(card.GetNode(), "Mark", At({1, 0.5f}, {-24, 0}, {80, 80}, {1, 0.5f}), "");
    return card.GetNode();
}

// Made at the counter a sale was made at, in front of the shop and its customers.
engine::Node& BuildMoneyFly(engine::Node& parent) {
    engine::Node& coins = parent.AddChild("MoneyFly");
    coins.SetLocalPosition(kCoinsAt);
    // The sorting order is set on the emitter itself, since this node has no sprite and is not
    // part of a tenant's slot.
    coins.AddComponent<engine::ParticleEmitter>(effects::CoinPop())
        .SetSortingOrder(world::kLanternGlow);
    return coins;
}

}  // namespace

// Both registering and building a pose set must take the name from here, or the lookup fails. Look
// 3 gives "tenant/poses_3".
std::string PoseSetTemplate(int look) {
    return "tenant/poses_" + std::to_string(look);
}

// Needs the world's template library and ctx.tint in place beforehand. data.allTenant must hold a
// name for each look below kFigureLooks, and the names must differ, as each is the key of a figure
// template.
void RegisterTenantTemplates(MainSceneContext& ctx, const Figures& figures,
                             const DataManager& data) {
    engine::TemplateLibrary& templates = *ctx.scene.GetWorld().GetServices().templates;
    const std::shared_ptr<engine::Material> tint = ctx.tint;
    // Worked out once and then copied into the parts of each look, as the table is the same for
    // all of them.
    const std::array<std::string, 16> heads = Portraits(data);
    for (int look = 0; look < kFigureLooks; ++look) {
        // Both factories below hold this pointer by value. The controllers thus live as long as
        // the templates do, and the factories do not need figures, data or ctx after this function
        // returns.
        auto parts = std::make_shared<FigureParts>(
            FigureParts{MakeControllers(figures, look), heads, figures.bagHand});
        templates.Register(data.allTenant[look],
                           [parts, tint](engine::Node& parent) -> engine::Node& {
                               return BuildFigure(parent, *parts, tint);
                           });
        // A template of its own, because the poses are placed in a room's coordinates under the
        // slot, while the figure is built under its own parent.
        templates.Register(PoseSetTemplate(look),
                           [parts, tint](engine::Node& slot) -> engine::Node& {
                               return BuildPoseSet(slot, parts->controllers, tint);
                           });
    }
    templates.Register(names::kOpinionEntryTemplate, BuildOpinionEntry);
    templates.Register(kMoneyFlyTemplate, BuildMoneyFly);
}

}  // namespace game
