/*
 * Builds the frames that the game's panels share. BuildPage makes a full page with its own canvas,
 * a dimmed background and a titled board, and files the pieces with CanvasControll under the
 * page's index. NamedBoard makes a lighter board inside an existing canvas and leaves the filing
 * to its caller. BuildPages goes through every page once, builds the frame and passes the board to
 * the function that fills it. Pages and boards alike start closed.
 */
#include "game/scenes/pages_builder.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/clock/time_controll.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/adapt_ui.h"
#include "game/ui/canvas_controll.h"

namespace game {

namespace {

using namespace ui;

// Indexed by the value of PanelName, so the names must keep the enum's order. The titles below
// follow the same rule.
constexpr const char* kPageNodes[kPanelCount] = {
    "SettingsPage",      "SatisfyPage",     "RecruitPage",   "CheckInPage",
    "BuildDetailPage",   "DevelopmentPage", "EventChatPage", "EventConfirmPage",
    "EventListPage",     "EventDetailPage", "AllBuildPage",  "BuildPublicDetailPage",
    "DiningUpgradePage", "AngelAdPage",     "SpeedUpAdPage"};

constexpr const char* kPageTitles[kPanelCount] = {
    "settings.title",     "page.satisfy",     "page.recruit",   "page.checkIn",
    "page.buildDetail",   "page.development", "page.eventChat", "page.eventConfirm",
    "page.eventList",     "page.eventDetail", "page.allBuild",  "page.buildPublicDetail",
    "page.diningUpgrade", "page.angelAd",     "page.speedUpAd"};

// Each page adds its index to this, so no two pages share an order: page 3 gets 13.
constexpr int kFirstPageOrder = 10;

}  // namespace

// Returns the board, not the page's root, since that is where the content goes. The root,
// background and board are stored in the controller under the page's index.
engine::Node& BuildPage(MainSceneContext& ctx, PanelName page, const std::string& titleKey,
                        engine::Vec2 boardSize) {
    const int index = static_cast<int>(page);
    engine::Node& node = Group(ctx.scene.Root(), kPageNodes[index], Centre({}, {1080, 1920}));
    auto& canvas = node.AddComponent<engine::Canvas>();
    canvas.SetSortOrder(kFirstPageOrder + index);
    canvas.SetEnabled(false);
    auto& adapt = node.AddComponent<AdaptUi>(page);
    // Tells the clock about the page, so ctx.clock must be set before the first page is built.
    ctx.clock->allOutsidePanel.emplace_back(&adapt);
    // Fully transparent at the start, while the board below has zero scale. Activating the node is
    // thus not enough to show a page: its canvas, the background's alpha and the board's scale
    // must be set too.
    engine::Image& bg =
        Solid(node, "Bg", Fill(-400, -600, -400, -600), engine::Color{0.05f, 0.03f, 0.1f, 0});
    engine::Image& board =
        Picture(bg.GetNode(), "Board", Centre({0, 0}, boardSize), "ui/panel", true);
    board.GetNode().SetLocalScale({0, 0, 1});
    // The ribbon takes 72 percent of the board's width: 648 units on a board of 900.
    engine::Image& ribbon =
        Picture(board.GetNode(), "Title", At({0.5f, 1}, {0, 30}, {boardSize.x * 0.72f, 120}),
                "ui/panel_header", true);
    Localized(ribbon.GetNode(), "Text", Fill(110, 30, 110, 24), titleKey, 52, kWhite);
    CanvasControll* controller = ctx.canvas;
    // A page for which this is false gets no close button, so its own content or the controller
    // has to close it.
    if (ClosedByHand(page)) {
        IconButton(board.GetNode(), "Close", At({1, 1}, {-44, -44}, {96, 96}), "ui/button_close",
                   [controller, page] { controller->PagePanel(page, false); });
    }
    node.SetActive(false);
    ctx.canvas->pages[index] = &node;
    ctx.canvas->pageBg[index] = &bg;
    ctx.canvas->pageBoard[index] = &board.GetNode();
    return board.GetNode();
}

// Unlike BuildPage, this stores the board nowhere. The caller must enter it in the controller's
// namedPanels, as the facility panels do, and supply the action that closes it.
engine::Image& NamedBoard(engine::Node& parent, const char* name, const engine::RectTransform& rect,
                          const char* titleKey, std::function<void()> onClose) {
    engine::Image& board = Picture(parent, name, rect, "ui/panel", true);
    // A null key leaves the ribbon out, for boards that bring their own heading or need none.
    if (titleKey) {
        engine::Image& ribbon = Picture(
            board.GetNode(), "Title", At({0.5f, 1}, {0, 30}, {640, 120}), "ui/panel_header", true);
        Localized(ribbon.GetNode(), "Text", Fill(110, 30, 110, 24), titleKey, 52, kWhite);
    }
    IconButton(board.GetNode(), "Close", At({1, 1}, {-44, -44}, {96, 96}), "ui/button_close",
               std::move(onClose));
    // Both the scale and the active flag mark the board as closed, so opening it means restoring
    // both.
    board.GetNode().SetLocalScale({0, 0, 1});
    board.GetNode().SetActive(false);
    return board;
}

void BuildPages(MainSceneContext& ctx) {
    for (int i = 0; i < kPanelCount; ++i) {
        // The cast relies on PanelName running from 0 to kPanelCount - 1 without gaps.
        const auto page = static_cast<PanelName>(i);
        switch (page) {
            case PanelName::settings:
                // The inner call runs first, so the page is already filed with the controller when
                // its content is built. The other cases work the same way and differ in board size
                // and content.
                BuildSettingsPage(ctx, BuildPage(ctx, page, kPageTitles[i], {920, 1000}));
                break;
            case PanelName::allBuild:
                BuildAllBuildPage(ctx, BuildPage(ctx, page, kPageTitles[i], {1000, 1500}));
                break;
            case PanelName::buildDetail:
                BuildBuildDetailPage(ctx, BuildPage(ctx, page, kPageTitles[i], {900, 900}));
                break;
            case PanelName::satisfy:
                BuildSatisfyPage(ctx, BuildPage(ctx, page, kPageTitles[i], {1040, 1560}));
                break;
            case PanelName::recruit:
                BuildRecruitPage(ctx, BuildPage(ctx, page, kPageTitles[i], {1000, 1520}));
                break;
            case PanelName::checkIn:
                BuildCheckInPage(ctx, BuildPage(ctx, page, kPageTitles[i], {900, 1200}));
                break;
            case PanelName::buildPublicDetail:
                BuildPublicDetailPage(ctx, BuildPage(ctx, page, kPageTitles[i], {900, 900}));
                break;
            case PanelName::diningUpgrade:
                BuildDiningUpgradePage(BuildPage(ctx, page, kPageTitles[i], {900, 900}));
                break;
            // Also catches a page newly added to the enum, so the controller has an entry for each
            // index even before that page has a builder.
            default: {
                // Pages of parts still to come open and close already, and say so.
                engine::Node& board = BuildPage(ctx, page, kPageTitles[i], {880, 700});
                Localized(board, "Later", Fill(80, 80, 80, 140), "common.later", 48);
                break;
            }
        }
    }
}

}  // namespace game
