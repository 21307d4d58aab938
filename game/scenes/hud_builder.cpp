/*
 * Builds the main screen's fixed interface: resource pills and payout labels at the top, a clock
 * under them, and a bar of buttons at the bottom. It keeps nothing itself. Each label, icon or
 * clock hand that changes during play is handed to the component that drives it: ConstManager for
 * amounts, TimeControll for the clock and payouts, CanvasControll for effects and hint dots. Those
 * components must therefore be in the context before BuildHud runs. Taps go the other way, from
 * the buttons to CanvasControll, which opens the panels.
 */
#include <array>

#include "engine/ui/canvas.h"
#include "game/clock/time_controll.h"
#include "game/core/const_manager.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/canvas_controll.h"

namespace game {

namespace {

using namespace ui;

constexpr engine::Vec2 kTopLeft{0, 1};
constexpr engine::Vec2 kTopRight{1, 1};
constexpr engine::Vec2 kBottom{0.5f, 0};
constexpr engine::Vec2 kPillSize{250, 84};
// Leaves 12 units between pills. The fourth pill starts at 20 + 3 * 262 = 806 and ends at 1056,
// just inside the 1080 wide canvas.
constexpr float kPillStep = 262;
// The bar's buttons stand this far apart, so the outer captions stay on its backing.
constexpr float kBarStep = 172;

// One resource pill of the top bar; returns its amount label.
engine::Text& ResourcePill(engine::Node& bar, const char* name, const char* icon, int index,
                           engine::Node** iconNode) {
    engine::Image& pill =
        Picture(bar, name, At(kTopLeft, {20 + kPillStep * index, -24}, kPillSize, {0, 1}),
                "ui/resource_bar", true);
    engine::Image& picture =
        Picture(pill.GetNode(), "Icon", At({0, 0.5f}, {8, 0}, {80, 80}, {0, 0.5f}), icon);
    // The icon is wanted only for some pills; callers that don't need it pass null.
    if (iconNode) *iconNode = &picture.GetNode();
    return Label(pill.GetNode(), "Amount", Fill(92, 6, 18, 6), "0", 44, kWhite,
                 engine::TextAnchor::kMiddleRight);
}

engine::Button& BarButton(engine::Node& bar, const char* name, const char* icon, const char* key,
                          float x, std::function<void()> onClick) {
    engine::Button& button = IconButton(bar, name, At(kBottom, {x, 70}, {140, 140}, {0.5f, 0}),
                                        icon, std::move(onClick));
    // Two units narrower than the step, so neighbouring captions cannot touch. The outer buttons
    // stand at 2.5 * 172 = 430 from the middle and their captions end at 515, inside the backing's
    // half width of 530.
    Localized(button.GetNode(), "Caption", At({0.5f, 0}, {0, -30}, {kBarStep - 2, 48}), key, 32,
              kWhite);
    return button;
}

engine::Node& HintDot(engine::Button& button) {
    engine::Node& dot =
        Picture(button.GetNode(), "Hint", At({1, 1}, {-10, -10}, {40, 40}), "ui/hint_dot")
            .GetNode();
    // Hidden at first; the node is returned so that the caller can store it for CanvasControll to
    // show.
    dot.SetActive(false);
    return dot;
}

// A payout label that drops in under the coin pill at the full hour.
void PayoutLabel(engine::Node& payouts, const char* name, const char* icon,
                 engine::Ref<engine::Image>& image, engine::Ref<engine::Text>& text,
                 const TimeControll& clock) {
    engine::Image& label =
        Picture(payouts, name, At({0.5f, 0.5f}, {0, 200}, {260, 80}), "ui/payout_label", true);
    Picture(label.GetNode(), "Icon", At({0, 0.5f}, {10, 0}, {62, 62}, {0, 0.5f}), icon);
    engine::Text& amount = Label(label.GetNode(), "Amount", Fill(80, 6, 16, 6), "", 42,
                                 clock.textColor, engine::TextAnchor::kMiddleLeft);
    // Hidden until a payout is due, so the empty amount text is not seen.
    label.GetNode().SetActive(false);
    // Image and text are passed back through the clock's own fields, so one function serves rent,
    // satisfaction and salary.
    image = &label;
    text = &amount;
}

void BuildTopBar(MainSceneContext& ctx, engine::Node& hud) {
    engine::Node& bar = Group(hud, "TopBar", Fill());
    ConstManager& r = *ctx.resources;
    // Set by ResourcePill through the pointer it is given, so both are valid by the time the
    // controller receives them below.
    engine::Node* coinIcon = nullptr;
    engine::Node* diamondIcon = nullptr;
    r.coinText = &ResourcePill(bar, "Coin", "ui/icon_coin", 0, &coinIcon);
    r.diamondText = &ResourcePill(bar, "Diamond", "ui/icon_diamond", 1, &diamondIcon);
    r.waterText = &ResourcePill(bar, "Water", "ui/icon_water", 2, nullptr);
    r.electricText = &ResourcePill(bar, "Electric", "ui/icon_electric", 3, nullptr);
    ctx.canvas->coinEffect = coinIcon;
    ctx.canvas->diamondEffect = diamondIcon;

    // A small group at the centre of the coin pill: 20 + 125 = 145 across and -24 - 42 = -66 down.
    // The labels rest 200 above that, at 134 over the bar's top edge, so they start out of view.
    engine::Node& payouts = Group(
        bar, "Payouts", At(kTopLeft, {20 + kPillSize.x / 2, -24 - kPillSize.y / 2}, {10, 10}));
    TimeControll& clock = *ctx.clock;
    PayoutLabel(payouts, "Rent", "ui/icon_rent", clock.rentUi, clock.rentText, clock);
    PayoutLabel(payouts, "Satisfy", "ui/icon_satisfy", clock.satisfyUi, clock.satisfyText, clock);
    PayoutLabel(payouts, "Salary", "ui/icon_coin", clock.salaryUi, clock.salaryText, clock);
}

void BuildClock(MainSceneContext& ctx, engine::Node& hud) {
    engine::Image& face =
        Picture(hud, "Clock", At(kTopLeft, {24, -128}, {190, 190}, {0, 1}), "ui/clock_face");
    // Face, hands and plate only show the time, so they let taps through to what lies behind them.
    face.SetRaycastTarget(false);
    // The hands turn about their pivots, placed at the face's centre.
    engine::Image& hour = Picture(face.GetNode(), "HourHand",
                                  At({0.5f, 0.5f}, {}, {22, 68}, {0.5f, 0.1579f}), "ui/clock_hour");
    // The pivot is a fraction of the hand's own size: 0.1 of 88 puts the turning point 8.8 units
    // from the hand's lower end.
    engine::Image& minute =
        Picture(face.GetNode(), "MinuteHand", At({0.5f, 0.5f}, {}, {18, 88}, {0.5f, 0.1f}),
                "ui/clock_minute");
    hour.SetRaycastTarget(false);
    minute.SetRaycastTarget(false);
    ctx.clock->hourHand = &hour.GetNode();
    ctx.clock->minHand = &minute.GetNode();
    engine::Image& plate = Picture(hud, "TimePlate", At(kTopLeft, {224, -160}, {190, 76}, {0, 1}),
                                   "ui/resource_bar", true);
    plate.SetRaycastTarget(false);
    ctx.clock->timeText = &Label(plate.GetNode(), "Time", Fill(10, 4, 10, 4), "10:00", 50, kWhite);
}

void BuildBottomBar(MainSceneContext& ctx, engine::Node& hud) {
    engine::Node& bar = Group(hud, "BottomBar", Fill());
    Picture(bar, "Backing", At(kBottom, {0, 14}, {1060, 220}, {0.5f, 0}), "ui/resource_bar", true);
    // The listeners copy this pointer rather than hold ctx, because the context is a local of
    // BuildMainScene and is gone before the first tap.
    CanvasControll* c = ctx.canvas;
    BarButton(bar, "Build", "ui/icon_build", "hud.build", -2.5f * kBarStep,
              [c] { c->AllBuildPanel(true); });
    engine::Button& tasks = BarButton(bar, "Tasks", "ui/icon_tasks", "hud.tasks", -1.5f * kBarStep,
                                      [c] { c->TaskPanel(true); });
    engine::Button& letters = BarButton(bar, "Letters", "ui/icon_events", "hud.letters",
                                        -0.5f * kBarStep, [c] { c->EventListPanel(true); });
    engine::Button& mood = BarButton(bar, "Mood", "ui/icon_satisfy", "hud.satisfy", 0.5f * kBarStep,
                                     [c] { c->SatisfyPanel(true); });
    engine::Button& rewards = BarButton(bar, "Rewards", "ui/icon_ad", "hud.ads", 1.5f * kBarStep,
                                        [c] { c->DevelopmentPanel(true); });
    BarButton(bar, "SpeedUp", "ui/icon_speedup", "hud.speedup", 2.5f * kBarStep, {});
    // The hint numbers do not follow the bar from left to right: 0 is rewards, 1 mood, 2 tasks and
    // 3 letters. Code that switches a hint must use these numbers.
    c->Hints[0] = &HintDot(rewards);
    c->Hints[1] = &HintDot(mood);
    c->Hints[2] = &HintDot(tasks);
    c->Hints[3] = &HintDot(letters);
    IconButton(hud, "Settings", At(kTopRight, {-24, -128}, {120, 120}, {1, 1}), "ui/icon_settings",
               [c] { c->SettingPanel(true); });
    // The settings button reaches from 128 to 248 below the top, so starting at 262 leaves a gap
    // of 14.
    IconButton(hud, "FreeDiamonds", At(kTopRight, {-24, -262}, {120, 120}, {1, 1}),
               "ui/icon_diamond", [c] { c->DiamondAdPanel(true); });
}

}  // namespace

void BuildHud(MainSceneContext& ctx) {
    engine::Node& hud = Group(*ctx.canvasNode, "Hud", Fill());
    BuildTopBar(ctx, hud);
    BuildClock(ctx, hud);
    BuildBottomBar(ctx, hud);
}

}  // namespace game
