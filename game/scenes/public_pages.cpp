// The public building's pages and its build-list entry: finishing its construction now, turning
// the cafe into the dining hall, and the entry that starts the next level.

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/building/all_build_ui.h"
#include "game/building/outside_build.h"
#include "game/building/public_build_detail.h"
#include "game/building/public_build_time.h"
#include "game/building/public_building.h"
#include "game/building/upgrade_public.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/pages_builder.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/canvas_controll.h"

namespace game {

namespace {

using namespace ui;

// A price with its icon at x in a row; returns the amount label.
engine::Text& PriceTag(engine::Node& row, const char* name, const char* icon, float x) {
    // The tag is 180 wide and the amount starts at 64, 8 past the 56-wide icon, so callers must
    // leave at least 180 between the x values of neighbouring tags.
    engine::Node& group = Group(row, name, At({0, 0.5f}, {x, 0}, {180, 70}, {0, 0.5f}));
    Picture(group, "Icon", At({0, 0.5f}, {0, 0}, {56, 56}, {0, 0.5f}), icon);
    return Label(group, "Amount", Fill(64, 0, 0, 0), "", 40, kPrice,
                 engine::TextAnchor::kMiddleLeft);
}

// One level's name on the entry: its picture and what it is.
engine::Node& EntryName(engine::Node& card, const char* name, const char* picture,
                        const char* key) {
    // Fills the card, so the names made for one card lie on top of each other and at most one
    // should be active.
    engine::Node& group = Group(card, name, Fill());
    // The picture ends at 30 + 300 = 330; the name starts at 350, as do the entry's price and
    // construction groups.
    Picture(group, "Picture", At({0, 0.5f}, {30, 0}, {300, 167}, {0, 0.5f}), picture);
    Localized(group, "Name", At({0, 1}, {350, -24}, {560, 64}, {0, 1}), key, 46, kInk,
              engine::TextAnchor::kMiddleLeft);
    // Starts hidden; the entry component holds the group and picks which one shows.
    group.SetActive(false);
    return group;
}

}  // namespace

// Run after BuildPublicBuilding, which sets the outsideBuild pointer copied here; an earlier run
// would leave the entry without its building.
void BuildPublicEntry(MainSceneContext& ctx, engine::Node& board, AllBuildUi& list) {
    engine::Node& card = Picture(board, "PublicBuilding",
                                 At({0.5f, 1}, {0, -110}, {940, 300}, {0.5f, 1}), "ui/card", true)
                             .GetNode();
    // Lives on the card above its buttons, which is why their callbacks may hold it by reference.
    auto& entry = card.AddComponent<PublicBuilding>();
    // The order is the index the entry uses: 0 the cafe, 1 the dining hall, 2 everything done. The
    // last two share a name but not a picture.
    entry.publicBuildName = {&EntryName(card, "Cafe", "public/entry_cafe", "shop.cafe"),
                             &EntryName(card, "Dining", "public/upgrade_dining", "shop.dining"),
                             &EntryName(card, "Done", "public/entry_dining", "shop.dining")};
    // A child of the third name, so the line appears and disappears with it and needs no switching
    // of its own.
    Localized(*entry.publicBuildName[2], "Open", At({0, 0}, {350, 40}, {560, 110}, {0, 0}),
              "shop.open", 34, kPrice, engine::TextAnchor::kMiddleLeft);

    // Occupies the same rectangle as the "Building" group below: prices and build button before a
    // construction, the notice and speed-up button during one.
    engine::Node& prices = Group(card, "Price", At({0, 0}, {350, 20}, {570, 190}, {0, 0}));
    engine::Node& row = Group(prices, "Row", At({0, 1}, {0, -10}, {570, 70}, {0, 1}));
    // The tags start at 0, 200 and 390; the last ends at 390 + 180 = 570, exactly the width of the
    // row.
    entry.priceText = &PriceTag(row, "Coin", "ui/icon_coin", 0);
    entry.waterText = &PriceTag(row, "Water", "ui/icon_water", 200);
    entry.electricText = &PriceTag(row, "Electric", "ui/icon_electric", 390);
    entry.buildBtn =
        &ButtonNode(prices, "Build", At({1, 0}, {0, 0}, {240, 100}, {1, 0}), "ui/button_green",
                    "build.build", [&entry] { entry.UpGradePublicBuild(); });

    engine::Node& building = Group(card, "Building", At({0, 0}, {350, 20}, {570, 190}, {0, 0}));
    Localized(building, "Text", At({0, 1}, {0, -10}, {570, 70}, {0, 1}), "build.constructing", 40,
              kInk, engine::TextAnchor::kMiddleLeft);
    ButtonNode(building, "SpeedUp", At({1, 0}, {0, 0}, {240, 100}, {1, 0}), "ui/button_orange",
               "build.speedup", [&entry] { entry.SpeedUp(); });
    // Of the two overlapping groups the price is the one left showing at first.
    building.SetActive(false);
    entry.buildingUi = &building;
    entry.publicBuild = ctx.outsideBuild;
    list.publicEntry = &entry;
}

// Splits one page between two components: the countdown on the construction gets the time, bar and
// percentage, while the detail component on this board gets the building's name, the price and the
// diamond button.
void BuildPublicDetailPage(MainSceneContext& ctx, engine::Node& board) {
    auto& detail = board.AddComponent<PublicBuildDetail>();
    detail.publicBuild = ctx.outsideBuild;
    // Dereferenced at once, so the public building and its countdown must already exist;
    // BuildConstruction fills buildTime.
    PublicBuildTime& time = *ctx.outsideBuild->buildTime;
    detail.buildTypeName = &Label(board, "Building", At({0.5f, 1}, {0, -120}, {700, 80}), "", 56);
    const FinishNowBoard body =
        BuildFinishNowBoard(ctx, board, [&detail] { detail.SpeedUpBtn(false); });
    // The members of the returned struct are references, so these addresses are those of the
    // widgets themselves and stay valid after the local struct is gone.
    time.timeSpeedUpUiText = &body.timeLeft;
    time.timeSpeedUpProgress = &body.progress;
    time.progressText = &body.percent;
    detail.diamondText = &body.diamondPrice;
    detail.diamondBtn = &body.diamonds;
}

// Needs no context: the component receives only its labels and the cover here, and the button
// calls it directly.
void BuildDiningUpgradePage(engine::Node& board) {
    auto& upgrade = board.AddComponent<UpgradePublic>();
    Picture(board, "Picture", At({0.5f, 1}, {0, -120}, {540, 300}, {0.5f, 1}),
            "public/upgrade_dining");
    Localized(board, "Pitch", At({0.5f, 1}, {0, -440}, {760, 130}, {0.5f, 1}), "shop.diningPitch",
              36);
    // Uses the same tags as the build-list entry, in the same order of coin, water and
    // electricity.
    engine::Node& row = Group(board, "Prices", At({0.5f, 1}, {0, -600}, {570, 70}, {0.5f, 1}));
    upgrade.priceText = &PriceTag(row, "Coin", "ui/icon_coin", 0);
    upgrade.waterText = &PriceTag(row, "Water", "ui/icon_water", 220);
    upgrade.electricText = &PriceTag(row, "Electric", "ui/icon_electric", 400);
    // The cover added below is a child of this button, so it moves and hides with it.
    engine::Button& button =
        ButtonNode(board, "Upgrade", At({0.5f, 0}, {0, 60}, {380, 130}, {0.5f, 0}),
                   "ui/button_green", "build.build", [&upgrade] { upgrade.UpgradeBtn(); });
    // Over the button while the upgrade would not go through; it takes the taps.
    engine::Image& cover =
        Solid(button.GetNode(), "Cover", Fill(), engine::Color{0.45f, 0.45f, 0.45f, 0.6f});
    // Despite the field's name this is the cover, not the button: active means the upgrade is
    // blocked. It is left active here, so the button stays blocked until the component hides the
    // cover.
    upgrade.buildBtn = &cover.GetNode();
}

}  // namespace game
