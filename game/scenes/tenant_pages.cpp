// The tenants' pages: recruitment, check-in and satisfaction with its opinion list.

#include <string>

#include "engine/scene/node.h"
#include "game/building/room_manager.h"
#include "game/clock/time_controll.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/pages_builder.h"
#include "game/scenes/ui_builder.h"
#include "game/tenants/check_in.h"
#include "game/tenants/opinion_list.h"
#include "game/tenants/recruit.h"
#include "game/tenants/satisfy_panel.h"
#include "game/ui/canvas_controll.h"

namespace game {

namespace {

using namespace ui;

// Used as both anchor and pivot, so an offset runs from the parent's edge to the same edge of the
// element. With kTop, the detail card at -490 and 420 high reaches from 490 to 910 below the top.
constexpr engine::Vec2 kTop{0.5f, 1};
constexpr engine::Vec2 kBottom{0.5f, 0};
const engine::Color kDim{0.05f, 0.03f, 0.1f, 0.55f};
// The range buttons are 200 wide, so this step leaves 30 between neighbours.
constexpr float kRangeStep = 230;

// A progress bar: its frame and the fill inside, starting empty.
engine::Image& ProgressBar(engine::Node& parent, std::string name,
                           const engine::RectTransform& rect) {
    // The caller gets the fill, whose amount it will change. The frame can still be reached as the
    // fill's parent, as BuildUnlocked does.
    engine::Image& frame = Picture(parent, std::move(name), rect, "ui/progress_frame", true);
    engine::Image& fill = Picture(frame.GetNode(), "Fill", Fill(4, 4, 4, 4), "ui/progress_fill");
    fill.SetFill(engine::FillMethod::kHorizontal);
    fill.SetFillAmount(0);
    return fill;
}

// The four range buttons, in tenant kind order.
void BuildRanges(Recruit& recruit, engine::Node& board) {
    // Subtracting 1.5 centres four buttons on the board: their x offsets come out as -345, -115,
    // 115 and 345. Another number of kinds would need another middle value.
    for (int i = 0; i < kTenantKinds; ++i) {
        engine::Button& button =
            ButtonNode(board, "Range" + std::to_string(i),
                       At(kTop, {kRangeStep * (i - 1.5f), -150}, {200, 220}, kTop), "ui/slot", "",
                       [&recruit, i] { recruit.SelectRange(i); });
        engine::Node& node = button.GetNode();
        engine::Image& picture = Picture(node, "Picture", Fill(16, 16, 16, 16), "");
        picture.SetPreserveAspect(true);
        engine::Image& locked = Solid(node, "Locked", Fill(8, 8, 8, 8), kDim);
        // The padlock is a child of the dim cover, so switching the cover's node off hides both.
        engine::Image& padlock =
            Picture(locked.GetNode(), "Padlock", Centre({0, 0}, {90, 90}), "ui/lock");
        engine::Image& selected = Picture(node, "Selected", Fill(), "ui/slot_selected", true);
        selected.GetNode().SetActive(false);
        // The looks lie over the button; taps go through them to it.
        for (engine::Image* look : {&picture, &locked, &padlock, &selected})
            look->SetRaycastTarget(false);
        // The cover is left active and the selection frame is hidden, so a button looks locked and
        // unselected until Recruit changes its looks.
        recruit.range[i] = {&picture, &locked.GetNode(), &selected.GetNode()};
    }
}

// The name, picture and texts are left blank for Recruit to fill for the selected range. The
// picture ends at 270 on the card and the texts start at 300.
void BuildRangeDetail(Recruit& recruit, engine::Node& board) {
    recruit.rangeNameText =
        &Label(board, "RangeName", At(kTop, {0, -400}, {900, 80}, kTop), "", 54);
    engine::Node& card =
        Picture(board, "Detail", At(kTop, {0, -490}, {920, 420}, kTop), "ui/card", true).GetNode();
    recruit.recruitDetail =
        &Picture(card, "Picture", At({0, 1}, {30, -40}, {240, 240}, {0, 1}), "");
    recruit.recruitDetail->SetPreserveAspect(true);
    recruit.recruitJobText = &Label(card, "Job", At({0, 1}, {300, -30}, {590, 70}, {0, 1}), "", 44,
                                    kPrice, engine::TextAnchor::kMiddleLeft);
    recruit.rangeDetailText = &Label(card, "Text", At({0, 1}, {300, -110}, {590, 290}, {0, 1}), "",
                                     36, kInk, engine::TextAnchor::kUpperLeft);
}

// Shown while the selected range is open: the price, the bar of a recruitment and the buttons.
void BuildUnlocked(MainSceneContext& ctx, Recruit& recruit, engine::Node& board) {
    // This group and LockCondition take the same place at the bottom of the board, so just one of
    // them may be active at a time.
    engine::Node& group = Group(board, "Unlock", At(kBottom, {0, 40}, {920, 520}, kBottom));
    engine::Node& price = Group(group, "Price", At(kBottom, {0, 330}, {300, 90}, kBottom));
    Picture(price, "Icon", At({0, 0.5f}, {0, 0}, {80, 80}, {0, 0.5f}), "ui/icon_coin");
    recruit.recruitPriceText = &Label(price, "Amount", Fill(100, 0, 0, 0), "0", 60, kPrice,
                                      engine::TextAnchor::kMiddleLeft);
    engine::Image& fill = ProgressBar(group, "Process", At(kBottom, {0, 230}, {700, 50}, kBottom));
    recruit.process = &fill;
    // The frame node is what gets hidden, taking the fill with it. process moves the bar and
    // processBar shows it, and at first no recruitment is running.
    recruit.processBar = fill.GetNode().Parent();
    recruit.processBar->SetActive(false);
    // Two buttons 400 wide, centred at -215 and 215, leave a gap of 30 between them.
    recruit.recruitBtn = &ButtonNode(group, "Recruit", At(kBottom, {-215, 50}, {400, 140}, kBottom),
                                     "ui/button_green", "recruit.recruit",
                                     [&recruit] { recruit.RecruitButton(false); });
    // The advert service comes later; until then the button waits for an advert.
    engine::Button& ad = ButtonNode(group, "Ad", At(kBottom, {215, 50}, {400, 140}, kBottom),
                                    "ui/button_orange", "recruit.ad", {}, 40);
    // The waiting badge sits on the corner, clear of the caption.
    engine::Image& adLoad =
        Picture(ad.GetNode(), "AdLoad", At({1, 1}, {18, 18}, {48, 48}, {1, 1}), "ui/icon_ad");
    // The canvas keeps a list of advert buttons with their badges. The pair is appended, so
    // building the page twice would leave two entries.
    ctx.canvas->adBtn.push_back({&ad, &adLoad.GetNode()});
    recruit.unlock = &group;
}

// Shown while the selected range is locked: what the room needs.
void BuildLocked(Recruit& recruit, engine::Node& board) {
    engine::Node& group = Group(board, "LockCondition", At(kBottom, {0, 40}, {920, 520}, kBottom));
    Picture(group, "Padlock", At(kBottom, {0, 340}, {110, 110}, kBottom), "ui/lock");
    Localized(group, "Needs", At(kBottom, {0, 200}, {860, 120}, kBottom), "recruit.needs", 42);
    recruit.rangeConditionText =
        &Label(group, "Condition", At(kBottom, {0, 70}, {400, 110}, kBottom), "0%", 80, kPrice);
    // The page starts in the open state, with this group hidden and Unlock active, until Recruit
    // switches them.
    group.SetActive(false);
    recruit.lockCondition = &group;
}

}  // namespace

// The component comes first because the handlers of the parts capture it. The ranges and the
// detail card stay in view for open and locked ranges alike, and the two bottom groups take turns.
void BuildRecruitPage(MainSceneContext& ctx, engine::Node& board) {
    auto& recruit = board.AddComponent<Recruit>();
    recruit.variable = ctx.resources;
    BuildRanges(recruit, board);
    BuildRangeDetail(recruit, board);
    BuildUnlocked(ctx, recruit, board);
    BuildLocked(recruit, board);
    // BuildCheckInPage reads this pointer, so the recruitment page has to be built before the
    // check-in page.
    ctx.recruit = &recruit;
}

// Needs ctx.resources, ctx.roomManager and ctx.recruit already set, because the component takes
// them once, here.
void BuildCheckInPage(MainSceneContext& ctx, engine::Node& board) {
    auto& checkIn = board.AddComponent<CheckIn>();
    checkIn.variable = ctx.resources;
    checkIn.roomManager = ctx.roomManager;
    checkIn.recruit = ctx.recruit;
    checkIn.checkInHead = &Picture(board, "Head", At(kTop, {0, -140}, {300, 300}, kTop), "");
    checkIn.checkInHead->SetPreserveAspect(true);
    checkIn.checkInName = &Label(board, "Name", At(kTop, {0, -460}, {800, 90}, kTop), "", 64);
    // Picture and text share one group, so the job line can be moved as a unit. The text's left
    // inset of 140 clears the picture of 120.
    engine::Node& job = Group(board, "Job", At(kTop, {0, -570}, {800, 130}, kTop));
    checkIn.checkInDetail =
        &Picture(job, "Picture", At({0, 0.5f}, {0, 0}, {120, 120}, {0, 0.5f}), "");
    checkIn.checkInDetail->SetPreserveAspect(true);
    checkIn.checkInJob =
        &Label(job, "Text", Fill(140, 0, 0, 0), "", 48, kPrice, engine::TextAnchor::kMiddleLeft);
    engine::Node& rent =
        Picture(board, "Rent", At(kTop, {0, -730}, {800, 180}, kTop), "ui/card", true).GetNode();
    Localized(rent, "Caption", At({0, 1}, {30, -20}, {740, 60}, {0, 1}), "checkIn.pays", 36, kInk,
              engine::TextAnchor::kMiddleLeft);
    Picture(rent, "Icon", At({0, 0}, {30, 20}, {80, 80}, {0, 0}), "ui/icon_coin");
    checkIn.checkInRentNum = &Label(rent, "Amount", At({0, 0}, {130, 15}, {600, 90}, {0, 0}), "0",
                                    64, kPrice, engine::TextAnchor::kMiddleLeft);
    // Despite its name, isClick is the Sign button itself and not a flag.
    checkIn.isClick = &ButtonNode(
        board, "Sign", At(kBottom, {0, 60}, {460, 150}, kBottom), "ui/button_green", "checkIn.sign",
        [&checkIn] { checkIn.CheckInContractBtn(); }, 48);
}

// The panel is also entered in ctx.hub, through which other code can reach it, so the hub must
// exist before this page is built.
void BuildSatisfyPage(MainSceneContext& ctx, engine::Node& board) {
    auto& panel = board.AddComponent<SatisfyPanel>();
    panel.time = ctx.clock;
    ctx.hub->satisfy = &panel;
    Localized(board, "Caption", At({0, 1}, {50, -140}, {560, 70}, {0, 1}), "satisfy.rating", 44,
              kInk, engine::TextAnchor::kMiddleLeft);
    panel.nowSatisfyNum = &Label(board, "Rating", At({1, 1}, {-50, -120}, {300, 100}, {1, 1}), "0%",
                                 80, kPrice, engine::TextAnchor::kMiddleRight);
    panel.satisfyPercent = &ProgressBar(board, "Bar", At(kTop, {0, -250}, {900, 56}, kTop));
    // Builds one figure card and returns its number label. The cards are 440 wide and centred at
    // -230 and 230, which leaves 20 between them and makes the pair 900 wide, the same as the bar
    // above.
    const auto stat = [&board](const char* name, float x, const char* key) -> engine::Text& {
        engine::Node& card =
            Picture(board, name, At(kTop, {x, -340}, {440, 200}, kTop), "ui/card", true).GetNode();
        Localized(card, "Caption", At(kTop, {0, -20}, {400, 60}, kTop), key, 36);
        return Label(card, "Amount", At(kBottom, {0, 25}, {400, 100}, kBottom), "0", 68, kPrice);
    };
    // The field names do not match the cards: nowRentText is the figure under satisfy.bonus and
    // acceptCommon the one under satisfy.good.
    panel.nowRentText = &stat("Bonus", -230, "satisfy.bonus");
    panel.acceptCommon = &stat("Good", 230, "satisfy.good");
    Localized(board, "ListCaption", At({0, 1}, {50, -570}, {620, 60}, {0, 1}), "satisfy.opinions",
              40, kInk, engine::TextAnchor::kMiddleLeft);
    engine::Node& good = Group(board, "ListGood", At({1, 1}, {-50, -570}, {240, 60}, {1, 1}));
    Picture(good, "Icon", At({1, 0.5f}, {0, 0}, {56, 56}, {1, 0.5f}), "ui/icon_satisfy");
    // The right inset of 70 keeps the number clear of the icon, which takes the last 56 units.
    panel.goodCommonText = &Label(good, "Amount", Fill(0, 0, 70, 0), "0", 40, kPrice,
                                  engine::TextAnchor::kMiddleRight);

    // On a board of 1040 the list's content is 940 wide, the width of an opinion entry.
    ScrollList list = VerticalList(board, "List", Fill(30, 40, 30, 650), 0);
    // The list component sits on the content node, the one that holds the entries.
    auto& opinions = list.content->AddComponent<OpinionList>();
    opinions.padding = 10;
    opinions.spacing = 16;
    // The note hangs on the scroll node and not on the content, so it is not counted among the
    // entries and does not scroll with them.
    opinions.emptyNote =
        &Localized(list.scroll->GetNode(), "Empty", Fill(60, 0, 60, 0), "satisfy.none", 40)
             .GetNode();
    // The canvas gets the same content node and its scroll bar, so it and OpinionList work on one
    // list.
    ctx.canvas->content = list.content;
    ctx.canvas->opnionScrollBar = list.bar;
}

}  // namespace game
