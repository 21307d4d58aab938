/*
 * Builds the panels that lie straight on the main canvas: the room panel, the task board, the
 * diamond advert and the offline reward, and calls the builders of the facility and shop panels.
 * BuildNamedPanels is the entry. Builders create nodes, store pointers to them in a component
 * (FurnitureInformation, TimeControll) and bind buttons to that component or to the canvas
 * controller, which finds each board in namedPanels by its NamedPanel value. The canvas, its node,
 * the hub and the clock are dereferenced while building, and the room manager is copied, so all
 * must be set in the context beforehand.
 */
#include <array>

#include "engine/scene/node.h"
#include "engine/ui/ui_particles.h"
#include "game/building/furniture_information.h"
#include "game/building/room_manager.h"
#include "game/clock/time_controll.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/scenes/effects.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/pages_builder.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/canvas_controll.h"

namespace game {

namespace {

using namespace ui;

// Indexed by furniture kind and spelled into sprite paths and slot names: k = 3 gives
// "furniture/bath_0" and "Slotbath". The pointer tables in FurnitureTables follow the same order,
// so a reorder here must be made there too.
constexpr const char* kKinds[kFurnitureKinds] = {"bed",  "table",   "toilet",
                                                 "bath", "kitchen", "deco"};

// Appends to the panel's lists, so it must run once on a fresh panel; a second run would double
// them and entries would no longer be found by level.
void FurnitureTables(FurnitureInformation& panel) {
    std::vector<std::string>* inRoom[kFurnitureKinds] = {&panel.bedSprite,    &panel.tableSprite,
                                                         &panel.toiletSprite, &panel.bathSprite,
                                                         &panel.kitSprite,    &panel.decoSprite};
    std::vector<std::string>* pictures[kFurnitureKinds] = {
        &panel.bedUI, &panel.tableUI, &panel.toiletUI, &panel.bathUI, &panel.kitUI, &panel.decoUI};
    // Element 0 of each pair is the "_off" icon, element 1 the "_on" one.
    std::array<std::string, 2>* icons[kFurnitureKinds] = {
        &panel.bedUnlock,      &panel.tableUnlock,   &panel.toiletUnlock,
        &panel.bathroomUnlock, &panel.kitchenUnlock, &panel.decorateUnlock};
    for (int k = 0; k < kFurnitureKinds; ++k) {
        // The bound is inclusive because level 0 has a drawing too: a maximum of 3 gives four
        // entries, _0 to _3, and the list index equals the level.
        for (int level = 0; level <= kFurnitureMaxLevels[k]; ++level) {
            const std::string sprite =
                std::string("furniture/") + kKinds[k] + "_" + std::to_string(level);
            inRoom[k]->push_back(sprite);
            pictures[k]->push_back(sprite);
        }
        *icons[k] = {std::string("furniture_icon/") + kKinds[k] + "_off",
                     std::string("furniture_icon/") + kKinds[k] + "_on"};
    }
}

// Lays one tappable slot per kind in a row and files its icon, highlight and level label in the
// panel's arrays under the same index k that the tap passes to SelectFurniture.
void BuildFurnitureSlots(FurnitureInformation& panel, engine::Node& board) {
    for (int k = 0; k < kFurnitureKinds; ++k) {
        // Slots are 140 wide at a step of 160, leaving gaps of 20: the sixth starts at 40 + 160 *
        // 5 = 840 and ends at 980, inside the 1060-wide board.
        engine::Image& slot =
            Picture(board, std::string("Slot") + kKinds[k],
                    At({0, 1}, {40 + 160.f * k, -150}, {140, 140}, {0, 1}), "ui/slot", true);
        engine::Image& icon = Picture(slot.GetNode(), "Icon", Fill(), "");
        engine::Node& highlight =
            Picture(icon.GetNode(), "Selected", Fill(), "ui/slot_selected", true).GetNode();
        highlight.SetActive(false);
        // The icon fills the slot, so it is kept out of the tap test and leaves the tap to the
        // slot, which carries the button.
        icon.SetRaycastTarget(false);
        panel.furnitureImageAll[k] = &icon;
        panel.furnitureSelected[k] = &highlight;
        panel.furnitureText[k] =
            &Label(slot.GetNode(), "Level", At({0.5f, 0}, {0, -40}, {140, 44}), "Lv.0", 34);
        // k is captured by value because the loop variable is gone when the tap comes; the panel
        // can be held by reference because it sits on the board above these slots.
        slot.GetNode().AddComponent<engine::Button>().AddListener(
            [&panel, k] { panel.SelectFurniture(k); });
    }
}

void BuildRoomPanelContents(MainSceneContext& ctx, FurnitureInformation& panel,
                            engine::Node& board) {
    // This label goes to the hub, unlike the others here, which the panel component holds.
    ctx.hub->roomText = &Label(board, "RoomName", At({0, 1}, {40, -30}, {500, 70}, {0, 1}), "1#101",
                               56, kInk, engine::TextAnchor::kMiddleLeft);
    // Caption and percentage form one column at x = 620: the caption starts 16 down and is 48
    // high, so it ends at 64, where the percentage begins. Move both together.
    Localized(board, "CompletionCaption", At({0, 1}, {1000 - 380, -16}, {200, 48}, {0, 1}),
              "room.completion", 30);
    panel.FinishedText =
        &Label(board, "Completion", At({0, 1}, {1000 - 380, -64}, {200, 56}, {0, 1}), "0%", 46);
    BuildFurnitureSlots(panel, board);
    engine::Image& detail =
        Picture(board, "Detail", At({0, 1}, {40, -360}, {600, 400}, {0, 1}), "ui/card", true);
    panel.furnitureImage =
        &Picture(detail.GetNode(), "Picture", At({0, 1}, {30, -40}, {200, 200}, {0, 1}), "");
    // Furniture drawings differ in shape; this fits them in the 200-unit square without
    // stretching.
    panel.furnitureImage->SetPreserveAspect(true);
    panel.furnitureName =
        &Label(detail.GetNode(), "Name", At({0, 1}, {250, -30}, {330, 70}, {0, 1}), "", 46, kInk,
               engine::TextAnchor::kMiddleLeft);
    panel.furnitureLevel =
        &Label(detail.GetNode(), "Level", At({0, 1}, {250, -100}, {330, 50}, {0, 1}), "Lv.0", 36,
               kPrice, engine::TextAnchor::kMiddleLeft);
    panel.furnitureIntroduce =
        &Label(detail.GetNode(), "Introduce", At({0, 0}, {30, 20}, {540, 130}, {0, 0}), "", 32,
               kInk, engine::TextAnchor::kUpperLeft);
    engine::Button& upgrade =
        ButtonNode(board, "Upgrade", At({0, 1}, {680, -440}, {290, 120}, {0, 1}), "ui/button_green",
                   "", [&panel] { panel.UpgradeFurniture(); });
    Picture(upgrade.GetNode(), "Icon", At({0, 0.5f}, {30, 6}, {64, 64}, {0, 0.5f}), "ui/icon_coin");
    // The left inset of 100 keeps the price clear of the coin, which ends at 30 + 64 = 94.
    panel.upPriceText = &Label(upgrade.GetNode(), "Price", Fill(100, 14, 20, 10), "0", 46, kWhite);
    panel.upBtn = &upgrade;
    Localized(board, "RentCaption", At({0, 1}, {680, -580}, {290, 44}, {0, 1}), "room.rent", 30);
    panel.rentText =
        &Label(board, "Rent", At({0, 1}, {680, -620}, {290, 60}, {0, 1}), "0", 46, kPrice);

    // This group and the "Tenant" card below share the strip at the bottom of the board, so only
    // one of them should be active at a time.
    engine::Node& empty = Group(board, "Empty", At({0.5f, 0}, {0, 30}, {920, 180}, {0.5f, 0}));
    Localized(empty, "Text", At({0, 0.5f}, {0, 0}, {520, 120}, {0, 0.5f}), "room.empty", 38, kInk,
              engine::TextAnchor::kMiddleLeft);
    // Copied to a local so that the button's callback holds the controller itself and not a
    // reference to the building context.
    CanvasControll* c = ctx.canvas;
    ButtonNode(empty, "Recruit", At({1, 0.5f}, {0, 0}, {340, 120}, {1, 0.5f}), "ui/button_blue",
               "room.recruit", [c] { c->RecruitPanel(true); });
    // Holds the whole group, so switching it also switches the text beside the recruit button.
    panel.emptyBtn = &empty;

    engine::Image& full =
        Picture(board, "Tenant", At({0.5f, 0}, {0, 30}, {920, 190}, {0.5f, 0}), "ui/card", true);
    panel.tenantHead =
        &Picture(full.GetNode(), "Head", At({0, 0.5f}, {20, 0}, {150, 150}, {0, 0.5f}), "");
    panel.tenantName = &Label(full.GetNode(), "Name", At({0, 1}, {190, -20}, {300, 60}, {0, 1}), "",
                              44, kInk, engine::TextAnchor::kMiddleLeft);
    panel.tenantJob = &Label(full.GetNode(), "Job", At({0, 0}, {190, 30}, {300, 50}, {0, 0}), "",
                             34, kPrice, engine::TextAnchor::kMiddleLeft);
    panel.tenantHobby =
        &Picture(full.GetNode(), "Hobby", At({0, 0.5f}, {500, 0}, {120, 120}, {0, 0.5f}), "");
    // Only asks: the tenant leaves through KickOutTenant, bound to the confirm button of
    // BuildKickOutConfirm.
    ButtonNode(full.GetNode(), "KickOut", At({1, 0.5f}, {-20, 0}, {240, 110}, {1, 0.5f}),
               "ui/button_orange", "room.kickOut", [&panel] { panel.AskKickOut(); });
    panel.full = &full.GetNode();
    // With the card hidden and the "Empty" group left active, the panel starts in the state of a
    // room without a tenant.
    full.GetNode().SetActive(false);
}

// The question before a kick-out. Its dim reaches past the panel over the whole screen, so
// nothing else (the panel's close button, the world) takes a tap until it is answered.
void BuildKickOutConfirm(FurnitureInformation& panel, engine::Node& board) {
    engine::Node& confirm = Group(board, "KickOutConfirm", Fill());
    // Negative insets push each edge 3000 units outwards, so on the 1060 by 1000 board the dim
    // measures 7060 by 7000.
    Solid(confirm, "Dim", Fill(-3000, -3000, -3000, -3000),
          engine::Color{0.05f, 0.03f, 0.1f, 0.55f});
    engine::Node& card =
        Picture(confirm, "Card", Centre({0, 0}, {800, 560}), "ui/panel", true).GetNode();
    panel.kickOutName = &Label(card, "Name", At({0.5f, 1}, {0, -50}, {680, 80}, {0.5f, 1}), "", 52);
    Localized(card, "Question", At({0.5f, 1}, {0, -140}, {700, 200}, {0.5f, 1}), "room.kickOutAsk",
              40);
    ButtonNode(card, "Keep", At({0.5f, 0}, {-180, 50}, {320, 120}, {0.5f, 0}), "ui/button_green",
               "room.kickOutKeep", [&panel] { panel.CancelKickOut(); });
    ButtonNode(card, "Confirm", At({0.5f, 0}, {180, 50}, {320, 120}, {0.5f, 0}), "ui/button_orange",
               "room.kickOutConfirm", [&panel] { panel.KickOutTenant(); });
    // Hidden from the start, or the dim would block the panel as soon as it opened.
    confirm.SetActive(false);
    panel.kickOutConfirm = &confirm;
}

// Two levels of visibility: the holder, with the dim, is hidden, while the board inside it stays
// active. The clock receives the labels and coin effects it fills and plays.
void BuildOfflinePanel(MainSceneContext& ctx) {
    engine::Node& holder = Group(*ctx.canvasNode, "OfflinePanel", Fill());
    Solid(holder, "Dim", Fill(-400, -600, -400, -600), engine::Color{0.05f, 0.03f, 0.1f, 0.5f});
    TimeControll* clock = ctx.clock;
    // The close button makes the same call as "Collect", so leaving the panel this way still takes
    // the plain reward.
    engine::Image& board =
        NamedBoard(holder, "Offline", Centre({0, 80}, {900, 820}), "offline.title",
                   [clock] { clock->ReceiveOfflineReward(false); });
    board.GetNode().SetActive(true);  // its parent hides it; opening shows both
    ctx.canvas->namedPanels[static_cast<int>(NamedPanel::Offline)] = &board.GetNode();
    Localized(board.GetNode(), "Earned", At({0.5f, 1}, {0, -130}, {780, 110}), "offline.earned",
              40);
    engine::Node& away = Group(board.GetNode(), "Away", At({0.5f, 1}, {0, -260}, {780, 90}));
    // The number is right-aligned and the unit left-aligned where they meet, so the two stay
    // together however many digits there are.
    clock->offlineTimeText = &Label(away, "Minutes", At({0.5f, 0.5f}, {-120, 0}, {220, 90}), "0",
                                    72, kPrice, engine::TextAnchor::kMiddleRight);
    Localized(away, "Unit", At({0.5f, 0.5f}, {130, 0}, {260, 70}), "offline.minutes", 40, kInk,
              engine::TextAnchor::kMiddleLeft);
    engine::Image& reward = Picture(board.GetNode(), "Reward", At({0.5f, 1}, {0, -400}, {560, 130}),
                                    "ui/payout_label", true);
    Picture(reward.GetNode(), "Coin", At({0, 0.5f}, {24, 0}, {96, 96}, {0, 0.5f}), "ui/icon_coin");
    // The left inset of 130 clears the coin, which ends at 24 + 96 = 120.
    clock->offlineRewardText =
        &Label(reward.GetNode(), "Amount", Fill(130, 10, 30, 10), "+0", 64, kPrice);
    ButtonNode(board.GetNode(), "Collect", At({0.5f, 0}, {-200, 70}, {340, 130}, {0.5f, 0}),
               "ui/button_green", "offline.collect",
               [clock] { clock->ReceiveOfflineReward(false); });
    // Gets no action here; the button is handed over through adBtn below, together with its
    // "AdLoad" mark.
    engine::Button& triple =
        ButtonNode(board.GetNode(), "Triple", At({0.5f, 0}, {200, 70}, {340, 130}, {0.5f, 0}),
                   "ui/button_orange", "offline.triple", {});
    engine::Image& adLoad =
        Picture(triple.GetNode(), "AdLoad", At({1, 1}, {18, 18}, {48, 48}, {1, 1}), "ui/icon_ad");
    // Appended, so this button's index in the list depends on which builders ran before; changing
    // the build order can shift it.
    ctx.canvas->adBtn.push_back({&triple, &adLoad.GetNode()});
    // Index 0 is the advert's coin effect, 1 the plain one. Both hang on the canvas and not on the
    // holder, so they can keep flying after the panel is hidden.
    for (int i = 0; i < 2; ++i) {
        engine::Node& coins =
            Group(*ctx.canvasNode, i == 0 ? "CoinsFlyAd" : "CoinsFly", Centre({0, -200}, {40, 40}));
        coins.AddComponent<engine::UiParticles>(effects::CoinTrail());
        coins.SetActive(false);
        clock->coinsFly[i] = &coins;
    }
    holder.SetActive(false);
}

}  // namespace

// The board gets no title because the room's name label takes that place. The component is added
// to the board itself, so it lives as long as the buttons whose callbacks refer to it.
void BuildRoomPanel(MainSceneContext& ctx) {
    CanvasControll* c = ctx.canvas;
    engine::Image& board =
        NamedBoard(*ctx.canvasNode, "RoomPanel", At({0.5f, 0}, {0, 10}, {1060, 1000}, {0.5f, 0}),
                   nullptr, [c] { c->RoomPanel(false); });
    c->namedPanels[static_cast<int>(NamedPanel::Room)] = &board.GetNode();
    auto& panel = board.GetNode().AddComponent<FurnitureInformation>();
    panel.variables = ctx.resources;
    panel.roomManager = ctx.roomManager;
    FurnitureTables(panel);
    ctx.hub->furnitureUi = &panel;
    BuildRoomPanelContents(ctx, panel, board.GetNode());
    // Built after the contents so that it comes later among the board's children and lies over
    // them.
    BuildKickOutConfirm(panel, board.GetNode());
}

// Run after the rooms are built, since the room panel copies the room manager from the context.
void BuildNamedPanels(MainSceneContext& ctx) {
    CanvasControll* c = ctx.canvas;
    // Files a board under its enum value; a panel left out has no entry for the controller to
    // open.
    auto wire = [c](NamedPanel panel, engine::Image& board) {
        c->namedPanels[static_cast<int>(panel)] = &board.GetNode();
    };
    BuildRoomPanel(ctx);
    BuildFacilityPanels(ctx);
    BuildShopPanel(ctx);
    // This full-canvas group stays active; only the board inside is hidden, by NamedBoard.
    engine::Node& task = Group(*ctx.canvasNode, "Task", Fill());
    wire(NamedPanel::Task, NamedBoard(task, "TaskPanel", Centre({0, -110}, {960, 1180}),
                                      "panel.task", [c] { c->TaskPanel(false); }));
    engine::Node& diamondAd = Group(*ctx.canvasNode, "DiamondAd", Fill());
    engine::Node& diamondPanel = Group(diamondAd, "DiamondAdPanel", Fill());
    engine::Image& back = NamedBoard(diamondPanel, "back", Centre({0, 0}, {860, 800}),
                                     "panel.diamondAd", [c] { c->DiamondAdPanel(false); });
    // Undoes the hiding done by NamedBoard, because here the parent "DiamondAdPanel" is the node
    // that hides it, as with the offline panel. The registered node is still the board.
    back.GetNode().SetActive(true);
    wire(NamedPanel::DiamondAd, back);
    diamondPanel.SetActive(false);
    BuildOfflinePanel(ctx);
}

}  // namespace game
