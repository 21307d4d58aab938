/*
 * Builds the page that lists the rooms and the page of a single build, creating the nodes and
 * handing their addresses to the page components and the canvas. A room's entry holds one block
 * for each state it can show, stacked in the same place and all hidden at first. The time,
 * progress and payment widgets come from a separate function that returns them for the page to
 * store. The canvas, the room manager and its room nodes must exist before the list is built,
 * because the entries are made from those nodes.
 */
#include <array>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/time/world.h"
#include "game/building/all_build_ui.h"
#include "game/building/build_detail.h"
#include "game/building/build_select.h"
#include "game/building/room_manager.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/pages_builder.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/canvas_controll.h"

namespace game {

namespace {

using namespace ui;

constexpr float kEntryHeight = 210;
constexpr float kEntryGap = 16;

// A price with its icon; returns the amount label, which the entry fills from the build action.
engine::Text& Price(engine::Node& block, const char* name, const char* icon, float x) {
    // The icon takes the first 64 units of the group, and the label's inset of 72 leaves a gap of
    // 8 after it.
    engine::Node& group = Group(block, name, At({0, 0.5f}, {x, 0}, {200, 80}, {0, 0.5f}));
    Picture(group, "Icon", At({0, 0.5f}, {0, 0}, {64, 64}, {0, 0.5f}), icon);
    return Label(group, "Amount", Fill(72, 0, 0, 0), "", 42, kPrice,
                 engine::TextAnchor::kMiddleLeft);
}

BuildSelect& BuildEntry(engine::Node& content, int room, const std::string& name) {
    // Entries hang from the top of the list at a pitch of 210 + 16 = 226, after a margin of 10:
    // room 0 sits at -10 and room 2 at -462.
    engine::Image& card = Picture(
        content, name,
        At({0.5f, 1}, {0, -(kEntryHeight + kEntryGap) * room - 10}, {940, kEntryHeight}, {0.5f, 1}),
        "ui/card", true);
    engine::Node& entry = card.GetNode();
    auto& select = entry.AddComponent<BuildSelect>();
    select.roomName = &Label(entry, "RoomName", At({0, 1}, {36, -16}, {300, 60}, {0, 1}), name, 46,
                             kInk, engine::TextAnchor::kMiddleLeft);
    Picture(entry, "Room", At({0, 0}, {36, 20}, {160, 100}, {0, 0}), "room/empty");

    // The five state blocks share this rectangle, so two of them active at once would overlap. The
    // inset of 220 clears the room picture, which spans 36 to 196.
    engine::Node& locked = Group(entry, "Locked", Fill(220, 10, 20, 70));
    Picture(locked, "Padlock", At({0, 0.5f}, {0, 0}, {64, 64}, {0, 0.5f}), "ui/lock");
    Localized(locked, "Text", Fill(80, 0, 0, 0), "build.locked", 38, kInk,
              engine::TextAnchor::kMiddleLeft);
    select.lockImage = &locked;

    engine::Node& price = Group(entry, "Price", Fill(220, 10, 20, 70));
    // The actions capture the component by reference. The buttons are nodes below the one that
    // owns it, so the component has to stay in place for as long as they can be pressed.
    select.buildBtn =
        &ButtonNode(price, "Build", At({1, 0.5f}, {0, 0}, {220, 100}, {1, 0.5f}), "ui/button_green",
                    "build.build", [&select] { select.BuildingBtn(); });
    select.buildPrice = &Price(price, "Coin", "ui/icon_coin", 0);
    select.waterPrice = &Price(price, "Water", "ui/icon_water", 210);
    select.electricPrice = &Price(price, "Electric", "ui/icon_electric", 400);

    engine::Node& building = Group(entry, "Building", Fill(220, 10, 20, 70));
    Localized(building, "Text", At({0, 0.5f}, {0, 0}, {380, 80}, {0, 0.5f}), "build.constructing",
              40, kInk, engine::TextAnchor::kMiddleLeft);
    ButtonNode(building, "SpeedUp", At({1, 0.5f}, {0, 0}, {280, 100}, {1, 0.5f}),
               "ui/button_orange", "build.speedup", [&select] { select.BuildingSpeedUp(); });

    engine::Node& empty = Group(entry, "Empty", Fill(220, 10, 20, 70));
    ButtonNode(empty, "Open", At({1, 0.5f}, {0, 0}, {220, 100}, {1, 0.5f}), "ui/button_blue",
               "build.open", [&select] { select.NobodyBtn(); });

    engine::Node& tenant = Group(entry, "Tenant", Fill(220, 10, 20, 70));
    Localized(tenant, "Text", At({0, 0.5f}, {0, 0}, {300, 80}, {0, 0.5f}), "build.tenant", 40, kInk,
              engine::TextAnchor::kMiddleLeft);
    select.head = &Picture(tenant, "Head", At({1, 0.5f}, {0, 0}, {120, 120}, {1, 0.5f}), "");

    // The slots follow the numbers of RoomStates: Unbuild 1, Building 2, Nobody 3, Full 4. Slot 0,
    // Lock, is null because the locked block is reached through lockImage; changing the order
    // would show the wrong block for a state.
    select.stateObject = {nullptr, &price, &building, &empty, &tenant};
    for (engine::Node* block : {&locked, &price, &building, &empty, &tenant})
        block->SetActive(false);
    return select;
}

}  // namespace

void BuildAllBuildPage(MainSceneContext& ctx, engine::Node& board) {
    auto& list = board.AddComponent<AllBuildUi>();
    // The height comes from kRoomCount but the entries below come from the room manager's
    // children, so the two counts must agree: extra rooms would run past the end of the list and
    // missing ones would leave a blank stretch.
    const float height = (kEntryHeight + kEntryGap) * kRoomCount + 20;
    BuildPublicEntry(ctx, board, list);
    ScrollList scroll = VerticalList(board, "List", Fill(30, 40, 30, 430), height);
    ctx.canvas->allBuildUi = &list;
    ctx.canvas->allRoomBuildScroll = scroll.bar;
    const engine::Node& rooms = ctx.roomManager->GetNode();
    // Entries are added in child order, so an entry's index in the list is the index of its room
    // node, and that node's name becomes the visible room name.
    for (int room = 0; room < rooms.ChildCount(); ++room)
        list.entries.emplace_back(&BuildEntry(*scroll.content, room, rooms.Child(room)->Name()));
}

FinishNowBoard BuildFinishNowBoard(MainSceneContext& ctx, engine::Node& board,
                                   std::function<void()> onDiamonds) {
    Localized(board, "TimeCaption", At({0.5f, 1}, {0, -220}, {700, 60}), "buildDetail.timeLeft", 40,
              engine::Color::FromBytes(150, 110, 90));
    engine::Text& timeLeft =
        Label(board, "Time", At({0.5f, 1}, {0, -300}, {700, 100}), "00:00:00", 80);
    engine::Image& frame =
        Picture(board, "Progress", At({0.5f, 1}, {0, -420}, {700, 50}), "ui/progress_frame", true);
    engine::Image& fill = Picture(frame.GetNode(), "Fill", Fill(4, 4, 4, 4), "ui/progress_fill");
    fill.SetFill(engine::FillMethod::kHorizontal);
    fill.SetFillAmount(0);
    engine::Text& percent = Label(board, "Percent", At({0.5f, 1}, {0, -490}, {300, 60}), "0%", 42);
    engine::Button& diamonds =
        ButtonNode(board, "Diamond", At({0.5f, 0}, {-210, 60}, {380, 120}, {0.5f, 0}),
                   "ui/button_blue", "", std::move(onDiamonds));
    Picture(diamonds.GetNode(), "Icon", At({0, 0.5f}, {40, 6}, {72, 72}, {0, 0.5f}),
            "ui/icon_diamond");
    engine::Text& price =
        Label(diamonds.GetNode(), "Price", Fill(120, 14, 24, 10), "0", 52, kWhite);
    // The advert service pays the reward into the page once the advert was watched.
    engine::Button& ad = ButtonNode(board, "Ad", At({0.5f, 0}, {210, 60}, {380, 120}, {0.5f, 0}),
                                    "ui/button_orange", "buildDetail.ad", {});
    // The waiting badge sits on the corner, clear of the caption.
    engine::Image& adLoad =
        Picture(ad.GetNode(), "AdLoad", At({1, 1}, {18, 18}, {48, 48}, {1, 1}), "ui/icon_ad");
    // Each call appends its own button and badge, so the canvas holds one pair for each board
    // built here, in the order they were built.
    ctx.canvas->adBtn.push_back({&ad, &adLoad.GetNode()});
    return {timeLeft, fill, percent, diamonds, price};
}

void BuildBuildDetailPage(MainSceneContext& ctx, engine::Node& board) {
    // Added before the board is built, because the diamond button's action below captures it.
    auto& detail = board.AddComponent<BuildDetail>();
    ctx.canvas->buildDetail = &detail;
    detail.roomNumText = &Label(board, "Room", At({0.5f, 1}, {0, -120}, {700, 80}), "", 56);
    const FinishNowBoard body =
        BuildFinishNowBoard(ctx, board, [&detail] { detail.SpeedFinishedBtn(false); });
    // The returned struct refers to widgets owned by the board's nodes, so the addresses taken
    // here remain good after the local struct is gone.
    detail.buildTime = &body.timeLeft;
    detail.timeProgress = &body.progress;
    detail.timeProgressText = &body.percent;
    detail.diamondPrice = &body.diamondPrice;
    detail.diamondBtn = &body.diamonds;
}

}  // namespace game
