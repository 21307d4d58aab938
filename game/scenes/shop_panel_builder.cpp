// The panel of the cafe and the dining hall: the waiters with hiring and firing, the three
// upgrades with the selected one in detail, the completion, and the way to the dining hall.

#include <string>

#include "engine/scene/node.h"
#include "game/building/build_public_ui.h"
#include "game/building/outside_build.h"
#include "game/core/game_manager.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/pages_builder.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/canvas_controll.h"

namespace game {

namespace {

using namespace ui;

// The order is shared with buildTypeName, waiterHead and foodPicture: 0 is the cafe and 1 the
// dining hall. Changing it here alone would put the wrong pictures on a shop.
constexpr const char* kKinds[2] = {"cafe", "dining"};
// The order is fixed by BuildAttributes, which hands figure 0 to timesPay, 1 to efficiency and 2
// to lineNumText. The words also form node names and sprite paths, so "food" gives Slotfood and
// public/attr_food.
constexpr const char* kAttributes[kShopAttributes] = {"food", "efficiency", "line"};
constexpr const char* kAttributeUnits[kShopAttributes] = {"shop.payUnit", "shop.timeUnit",
                                                          "shop.lineUnit"};

// A button with the hire icon and a coin price; returns the price label.
engine::Text& HireButton(engine::Node& parent, const char* name, const engine::RectTransform& rect,
                         BuildPublicUi& panel, engine::Ref<engine::Button>& button) {
    // Both hire buttons, the one shown without waiters and the one shown with them, run the same
    // HireBtn. The button leaves through the parameter and the price label through the return
    // value, as the panel keeps them in separate fields.
    engine::Button& hire =
        ButtonNode(parent, name, rect, "ui/button_green", "", [&panel] { panel.HireBtn(); });
    Picture(hire.GetNode(), "Icon", At({0, 0.5f}, {8, 4}, {96, 96}, {0, 0.5f}), "public/icon_hire");
    Picture(hire.GetNode(), "Coin", At({0, 0.5f}, {108, 4}, {48, 48}, {0, 0.5f}), "ui/icon_coin");
    button = &hire;
    // The left inset of 160 clears the icon, which ends at 104, and the coin, which ends at 156.
    return Label(hire.GetNode(), "Price", Fill(160, 10, 14, 10), "0", 40, kWhite);
}

void BuildTitle(BuildPublicUi& panel, engine::Node& board) {
    engine::Image& ribbon =
        Picture(board, "Title", At({0.5f, 1}, {0, 30}, {640, 120}), "ui/panel_header", true);
    // Both names fill the same area of the ribbon and both start active, so showing a kind means
    // leaving one of the two nodes active.
    panel.buildTypeName = {
        &Localized(ribbon.GetNode(), "Cafe", Fill(110, 30, 110, 24), "shop.cafe", 52, kWhite)
             .GetNode(),
        &Localized(ribbon.GetNode(), "Dining", Fill(110, 30, 110, 24), "shop.dining", 52, kWhite)
             .GetNode()};
}

void BuildWaiters(BuildPublicUi& panel, engine::Node& board) {
    engine::Node& card =
        Picture(board, "Waiters", At({0.5f, 1}, {0, -110}, {960, 250}, {0.5f, 1}), "ui/card", true)
            .GetNode();
    // The head spans 24 to 194 from the card's left edge, and the two groups beside it start at
    // 214.
    panel.waiterHeadImage =
        &Picture(card, "Head", At({0, 0.5f}, {24, 0}, {170, 170}, {0, 0.5f}), "");
    panel.waiterHead = {"public/waiter_head_cafe", "public/waiter_head_dining"};

    // None and Some cover the same area of the card and are alternatives: None offers the first
    // hiring, Some shows the count, the salary and the hire and fire buttons.
    engine::Node& none = Group(card, "None", Fill(214, 10, 20, 10));
    Localized(none, "Text", At({0, 0.5f}, {0, 0}, {400, 200}, {0, 0.5f}), "shop.noWaiters", 34,
              kInk, engine::TextAnchor::kMiddleLeft);
    panel.hireTextNone = &HireButton(none, "Hire", At({1, 0.5f}, {0, 0}, {300, 120}, {1, 0.5f}),
                                     panel, panel.hireNoneBtn);

    engine::Node& some = Group(card, "Some", Fill(214, 10, 20, 10));
    Localized(some, "WaitersCaption", At({0, 1}, {0, -6}, {270, 44}, {0, 1}), "shop.waiters", 32,
              kInk, engine::TextAnchor::kMiddleLeft);
    // Hired is aligned right and Total left, so the digits stay close to the slash whether a
    // number has one digit or two.
    engine::Node& count = Group(some, "Count", At({0, 1}, {0, -52}, {270, 64}, {0, 1}));
    panel.hasWaitersNum = &Label(count, "Hired", At({0, 0.5f}, {0, 0}, {80, 64}, {0, 0.5f}), "0",
                                 52, kPrice, engine::TextAnchor::kMiddleRight);
    Label(count, "Slash", At({0, 0.5f}, {84, 0}, {30, 64}, {0, 0.5f}), "/", 44, kInk);
    panel.waitersTotalNum = &Label(count, "Total", At({0, 0.5f}, {118, 0}, {80, 64}, {0, 0.5f}),
                                   "0", 44, kInk, engine::TextAnchor::kMiddleLeft);
    Localized(some, "SalaryCaption", At({0, 0}, {0, 66}, {270, 44}, {0, 0}), "shop.salary", 30,
              kInk, engine::TextAnchor::kMiddleLeft);
    engine::Node& salary = Group(some, "Salary", At({0, 0}, {0, 6}, {270, 56}, {0, 0}));
    Picture(salary, "Coin", At({0, 0.5f}, {0, 0}, {48, 48}, {0, 0.5f}), "ui/icon_coin");
    panel.salaryText = &Label(salary, "Amount", Fill(56, 0, 0, 0), "0", 42, kPrice,
                              engine::TextAnchor::kMiddleLeft);
    // Some is 960 - 214 - 20 = 726 wide. This button spans 286 to 576, between the captions that
    // end at 270 and the fire button that starts at 596, so widening one of the three means moving
    // the others.
    panel.hireTextHas = &HireButton(some, "Hire", At({1, 0.5f}, {-150, 0}, {290, 120}, {1, 0.5f}),
                                    panel, panel.hireBtn);
    engine::Button& fire = ButtonNode(some, "Fire", At({1, 0.5f}, {0, 0}, {130, 120}, {1, 0.5f}),
                                      "ui/button_orange", "", [&panel] { panel.FireWaiterBtn(); });
    Picture(fire.GetNode(), "Icon", At({0.5f, 0.5f}, {0, 4}, {100, 100}), "public/icon_fire");
    panel.fireBtn = &fire;
    // Index 0 is the group for no waiters, index 1 the group for one or more. Neither is hidden
    // here.
    panel.hasWaiter = {&none, &some};
}

// A column per attribute: its slot (the button), then under it the level, what the level buys
// and its unit, beside the slot rather than on it, so they are not captions of the button.
void BuildAttributeColumn(BuildPublicUi& panel, engine::Node& card, int i, engine::Text*& stat) {
    // Columns start at 14, 214 and 414 and end at 614, just short of the description of the
    // selected attribute, which begins at 620 on the 960 wide card.
    constexpr float kColumn = 200;
    engine::Node& column = Group(card, std::string("Slot") + kAttributes[i],
                                 At({0, 1}, {14 + kColumn * i, -16}, {kColumn, 300}, {0, 1}));
    engine::Image& slot =
        Picture(column, "Slot", At({0.5f, 1}, {0, 0}, {120, 120}, {0.5f, 1}), "ui/slot", true);
    engine::Image& icon = Picture(slot.GetNode(), "Icon", Fill(10, 10, 10, 10),
                                  std::string("public/attr_") + kAttributes[i]);
    // The icon lies over the slot that carries the button, so taps have to pass through it.
    icon.SetRaycastTarget(false);
    // The frame is a child of the icon, whose inset of 10 makes it 100 wide in the 120 slot. The
    // inset of -10 undoes that, so the frame covers the whole slot.
    Picture(icon.GetNode(), "Selected", Fill(-10, -10, -10, -10), "ui/slot_selected", true)
        .GetNode()
        .SetActive(false);
    // The index is captured by value, so each slot keeps its own number after the loop in
    // BuildAttributes has moved on.
    slot.GetNode().AddComponent<engine::Button>().AddListener([&panel, i] { panel.SelectFood(i); });
    panel.foodImageAll[i] = &icon;
    panel.foodAttribute[i] = std::string("public/attr_") + kAttributes[i];
    panel.foodLevelTexts[i] =
        &Label(column, "Level", At({0.5f, 1}, {0, -122}, {kColumn, 46}, {0.5f, 1}), "Lv.1", 30);
    // The label goes out through stat because the panel keeps the three figures in separately
    // named fields and not in an array.
    stat =
        &Label(column, "Stat", At({0.5f, 1}, {0, -164}, {kColumn, 50}, {0.5f, 1}), "0", 40, kPrice);
    Localized(column, "Unit", At({0.5f, 1}, {0, -212}, {kColumn, 90}, {0.5f, 1}),
              kAttributeUnits[i], 30);
}

void BuildAttributes(BuildPublicUi& panel, engine::Node& board, int foodLevels) {
    engine::Node& card = Picture(board, "Attributes",
                                 At({0.5f, 1}, {0, -380}, {960, 440}, {0.5f, 1}), "ui/card", true)
                             .GetNode();
    // BuildAttributeColumn sets each entry before it is read below.
    engine::Text* stats[kShopAttributes] = {};
    for (int i = 0; i < kShopAttributes; ++i)
        BuildAttributeColumn(panel, card, i, stats[i]);
    panel.timesPay = stats[0];
    panel.efficiency = stats[1];
    panel.lineNumText = stats[2];
    // The selected attribute: its picture in the corner, its level and words beside it.
    panel.foodShowImage = &Picture(card, "Picture", At({1, 1}, {-20, -16}, {130, 130}, {1, 1}), "");
    // The picture takes the last 150 units up to the card's right edge, so the level ends at 160
    // from it and is aligned right to stay beside the picture.
    panel.foodIntroduceLevel = &Label(card, "Level", At({1, 1}, {-160, -30}, {170, 50}, {1, 1}),
                                      "Lv.1", 40, kPrice, engine::TextAnchor::kMiddleRight);
    panel.foodSingleIntroduce =
        &Label(card, "Introduce", At({1, 1}, {-20, -156}, {320, 150}, {1, 1}), "", 30, kInk,
               engine::TextAnchor::kUpperRight);
    panel.foodDetailText = &Label(card, "Detail", At({0, 0}, {26, 10}, {908, 100}, {0, 0}), "", 30,
                                  kInk, engine::TextAnchor::kUpperLeft);
    // Picture numbers start at 1 but list positions at 0, so foodPicture[0][0] is
    // public/food_cafe_1. The names are appended, and a second run on the same panel would double
    // the lists.
    for (int kind = 0; kind < 2; ++kind) {
        for (int level = 1; level <= foodLevels; ++level)
            panel.foodPicture[kind].push_back(std::string("public/food_") + kKinds[kind] + "_" +
                                              std::to_string(level));
    }
}

void BuildFooter(BuildPublicUi& panel, engine::Node& board, CanvasControll* canvas) {
    engine::Image& badge =
        Picture(board, "Completion", At({0, 0}, {40, 26}, {150, 150}, {0, 0}), "ui/badge_complete");
    panel.completeText =
        &Label(badge.GetNode(), "Percent", At({0.5f, 0.5f}, {0, 12}, {100, 52}), "0%", 34, kInk);
    // This tap goes to the canvas, since it opens another panel, while Upgrade below stays within
    // this one. The panel gets the node here and not the button, which is enough to show or hide
    // it whole.
    panel.upBuildButton =
        &ButtonNode(
             board, "ToDining", At({0.5f, 0}, {-40, 40}, {330, 120}, {0.5f, 0}), "ui/button_blue",
             "shop.toDining", [canvas] { canvas->DiningUpgradePanel(true); }, 36)
             .GetNode();
    engine::Button& upgrade =
        ButtonNode(board, "Upgrade", At({1, 0}, {-40, 40}, {330, 120}, {1, 0}), "ui/button_green",
                   "", [&panel] { panel.UpgradeFood(); });
    Picture(upgrade.GetNode(), "Icon", At({0, 0.5f}, {30, 6}, {64, 64}, {0, 0.5f}), "ui/icon_coin");
    panel.upPriceText = &Label(upgrade.GetNode(), "Price", Fill(100, 14, 20, 10), "0", 46, kWhite);
    panel.upBtn = &upgrade;
}

}  // namespace

// The component is added before the parts are built, because their handlers capture it and they
// store their nodes in its fields. The context's canvas, outsideBuild and line marks must be set
// by then, as they are read here.
void BuildShopPanel(MainSceneContext& ctx) {
    CanvasControll* c = ctx.canvas;
    engine::Image& board = NamedBoard(*ctx.canvasNode, "BuildPublicPanel",
                                      At({0.5f, 0}, {0, 10}, {1060, 1000}, {0.5f, 0}), nullptr,
                                      [c] { c->BuildPublicPanel(false); });
    // The slot in namedPanels is the enum's number, so the array has to have room for each
    // NamedPanel value.
    c->namedPanels[static_cast<int>(NamedPanel::BuildPublic)] = &board.GetNode();
    auto& panel = board.GetNode().AddComponent<BuildPublicUi>();
    panel.publicBuild = ctx.outsideBuild;
    panel.lineSprite = {ctx.lineMarks[0], ctx.lineMarks[1]};
    BuildTitle(panel, board.GetNode());
    BuildWaiters(panel, board.GetNode());
    // maxPayLevel counts from 0 while the pictures count from 1, hence the extra one: a
    // maxPayLevel of 4 asks for pictures 1 to 5 of each kind.
    BuildAttributes(panel, board.GetNode(), ctx.data.publicBuilding.maxPayLevel + 1);
    BuildFooter(panel, board.GetNode(), c);
}

}  // namespace game
