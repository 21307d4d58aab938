/*
 * Assembles the whole main scene in one pass. BuildMainScene creates a context on the stack, loads
 * the content and the shared materials into it, and passes it through the builders; each one adds
 * nodes and leaves in the context the pointers that later ones need. The order of the calls
 * therefore matters: managers first, then the canvas with its controller and clock, then the world
 * and the interface. The finished tree is checked at the end.
 */
#include "game/scenes/main_scene.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/time/world.h"
#include "engine/ui/canvas.h"
#include "game/clock/bgm_manager.h"
#include "game/clock/time_controll.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/wiring.h"
#include "game/scenes/ui_builder.h"
#include "game/tutorial/guide_tip.h"
#include "game/ui/adapt_ui.h"
#include "game/ui/canvas_controll.h"
#include "game/ui/sound_manager.h"

namespace game {

namespace {

using namespace ui;

// Above the pages, whose orders start at 10 and go up by one per page, reaching 24 for the
// fifteenth.
constexpr int kGuideTipOrder = 40;

void BuildManagers(MainSceneContext& ctx) {
    // The hub comes first: every other component finds the shared objects through it.
    engine::Node& managers = ctx.scene.Root().AddChild("GameManager");
    ctx.hub = &managers.AddComponent<GameManager>();
    ctx.resources = &managers.AddComponent<ConstManager>();
    // Links the hub to the resources at once, before any later builder adds a component that might
    // look for them there.
    ctx.hub->variable = ctx.resources;
    ctx.sounds = &ctx.scene.Root().AddChild("SoundManager").AddComponent<SoundManager>();
    ctx.music = &ctx.scene.Root().AddChild("BGMManager").AddComponent<BGMManager>();
}

void BuildMainCanvas(MainSceneContext& ctx) {
    engine::Node& node = Group(ctx.scene.Root(), "Canvas", Centre({}, {1080, 1920}));
    node.AddComponent<engine::Canvas>();
    node.AddComponent<AdaptUi>();
    // The panel controller's first frame comes before the clock's.
    ctx.canvas = &node.AddComponent<CanvasControll>();
    ctx.clock = &node.AddComponent<TimeControll>();
    // The clock shares the one ConstManager, the same object that BuildTopBar gives the amount
    // labels to.
    ctx.clock->variable = ctx.resources;
    ctx.canvasNode = &node;
}

// The event button of a tenant who wants to talk, and the guide's talk box (the last child).
void BuildFloatingParts(MainSceneContext& ctx) {
    CanvasControll* c = ctx.canvas;
    engine::Button& eventButton =
        IconButton(*ctx.canvasNode, "EventBtn", At({1, 0.5f}, {-40, 200}, {140, 140}, {1, 0.5f}),
                   "ui/icon_events", [c] { c->EventConfirmPanel(true); });
    // Hidden until a tenant has something to say. The node is kept in the context so that builders
    // running later can reach it.
    eventButton.GetNode().SetActive(false);
    ctx.eventButton = &eventButton.GetNode();
    engine::Node& talk = Picture(*ctx.canvasNode, "LeadTalk",
                                 At({0.5f, 0}, {0, 260}, {1000, 300}, {0.5f, 0}), "ui/panel", true)
                             .GetNode();
    talk.SetActive(false);
    // The talk box has to stay the canvas's last child, so a new part of the main canvas belongs
    // before this function in the build order.
    ctx.canvas->leadTalk = &talk;
}

void BuildGuideTip(MainSceneContext& ctx) {
    engine::Node& node = Group(ctx.scene.Root(), "GuideTip", Centre({}, {1080, 1920}));
    node.AddComponent<engine::Canvas>().SetSortOrder(kGuideTipOrder);
    node.AddComponent<AdaptUi>();
    auto& tip = node.AddComponent<GuideTip>();
    // Reaches 400 and 600 units past the canvas edges, so the dimming also covers screens that are
    // wider or taller than the reference size.
    Solid(node, "Dim", Fill(-400, -600, -400, -600), engine::Color{0.05f, 0.03f, 0.1f, 0.55f});
    engine::Image& board = Picture(node, "Board", Centre({0, 0}, {900, 1060}), "ui/panel", true);
    Picture(board.GetNode(), "Logo", At({0.5f, 1}, {0, -40}, {360, 252}, {0.5f, 1}),
            "loading/logo");
    Localized(board.GetNode(), "Question", At({0.5f, 1}, {0, -320}, {780, 200}, {0.5f, 1}),
              "guide.question", 44);
    Localized(board.GetNode(), "LanguageCaption", At({0.5f, 1}, {-190, -540}, {300, 60}, {0.5f, 1}),
              "guide.language", 36);
    // The label belongs to the guide's board, but the panel controller is the one that holds it,
    // so ctx.canvas must exist by now.
    ctx.canvas->guideLanguageText =
        &Label(board.GetNode(), "Language", At({0.5f, 1}, {150, -540}, {360, 60}, {0.5f, 1}),
               "English", 40, kPrice);
    // Holding the component by reference is sound here: it sits on the canvas node above this
    // button, within the same tree.
    ButtonNode(board.GetNode(), "Enter", At({0.5f, 0}, {0, 210}, {640, 130}, {0.5f, 0}),
               "ui/button_green", "guide.enter", [&tip] { tip.OnBtnEnterClick(); });
    ButtonNode(
        board.GetNode(), "Skip", At({0.5f, 0}, {0, 60}, {640, 130}, {0.5f, 0}), "ui/button_grey",
        "guide.skip", [&tip] { tip.OnBtnSkipClick(); }, 36);
    node.SetActive(false);
    ctx.canvas->guideTip = &node;
}

}  // namespace

void BuildMainScene(engine::Scene& scene) {
    // Lives only until this function returns. A component or listener may keep the pointers found
    // in it, but not a reference to the context or to its data.
    MainSceneContext ctx(scene);
    ctx.data = LoadDataManager(*scene.GetWorld().GetServices().content);
    // One material for all day-lit sprites, so a change of its colour reaches them together. It
    // must exist before BuildWorld, as the room builders pass it on to their sprites.
    ctx.tint = std::make_shared<engine::Material>();
    ctx.lantern =
        std::make_shared<engine::Material>(engine::Material{{1, 1, 1, 0}});  // dark by day
    BuildManagers(ctx);
    BuildMainCanvas(ctx);  // before the world: rooms reach the panels through it
    BuildWorld(ctx);
    BuildHud(ctx);
    BuildNamedPanels(ctx);
    BuildFloatingParts(ctx);
    BuildTenants(ctx);
    BuildPages(ctx);
    BuildGuideTip(ctx);
    // A wiring mistake stops the start here, with a message, rather than at a player's tap.
    CheckWiring(scene.Root());
    CheckSounds(*scene.GetWorld().GetServices().content);
}

}  // namespace game
