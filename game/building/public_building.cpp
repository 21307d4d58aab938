/*
 * Fills the build-list entry and handles its two buttons. Show reads the stored level and
 * construction flag, lets either the construction block or the price block appear, and takes the
 * prices from a check of the build action. UpGradePublicBuild runs that same action and goes back
 * to Show when it is refused. Both buttons close the build list before the camera moves to the
 * building, and nothing is stored here directly.
 */
#include "game/building/public_building.h"

#include "engine/platform/numbers.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/building/camera_move.h"
#include "game/building/outside_build.h"
#include "game/building/public_actions.h"
#include "game/building/public_records.h"
#include "game/core/game_manager.h"
#include "game/core/sound_names.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/canvas_controll.h"
#include "game/ui/sound_manager.h"

namespace game {

namespace {

// The colour is set on every call, so a price that was red turns back once the player can afford
// it.
void ShowPrice(const engine::Ref<engine::Text>& label, const std::string& amount, bool isShort) {
    if (engine::Text* t = label.Get()) {
        t->SetText(amount);
        t->SetColor(isShort ? ui::kRed : ui::kPrice);
    }
}

}  // namespace

void PublicBuilding::CheckWiring(WiringCheck& check) const {
    check.Need(buildingUi, "PublicBuilding.buildingUi");
    check.Need(buildBtn, "PublicBuilding.buildBtn");
    check.Need(priceText, "PublicBuilding.priceText");
    check.Need(electricText, "PublicBuilding.electricText");
    check.Need(waterText, "PublicBuilding.waterText");
    check.NeedAll(publicBuildName, "PublicBuilding.publicBuildName");
    check.Need(publicBuild, "PublicBuilding.publicBuild");
    // Show uses this parent without testing it, so a button at the root of the scene has to be
    // caught here.
    if (buildBtn && !buildBtn->GetNode().Parent())
        check.Missing("PublicBuilding.buildBtn needs a parent: the price block");
}

void PublicBuilding::Show() {
    GameManager* hub = GameManager::Instance(GetScene());
    engine::Button* button = buildBtn.Get();
    if (!hub || !button) return;
    const bool isBuilding = IsPublicBuilding(*this);
    if (engine::Node* block = buildingUi.Get()) block->SetActive(isBuilding);
    buildLevel = PublicLevel(*this);
    // The level is the index, so exactly one name is active: at level 1 the second one shows and
    // the other two are hidden.
    for (int level = 0; level < static_cast<int>(publicBuildName.size()); ++level) {
        if (engine::Node* name = publicBuildName[level].Get()) name->SetActive(level == buildLevel);
    }
    // The construction block stands where the prices would: one build at a time.
    engine::Node* prices = button->GetNode().Parent();
    const bool offered = buildLevel < kPublicTopLevel && !isBuilding;
    prices->SetActive(offered);
    // At the top level or during construction the price fields keep their earlier values, as
    // nothing displays them.
    if (!offered) return;
    // Check only judges the build and gives its price; the construction starts in
    // UpGradePublicBuild.
    const Verdict build = BuildPublicAction(*hub, PublicBuildFrom::BuildList).Check();
    coin = build.price.coin;
    water = build.price.water;
    electric = build.price.electric;
    // Each amount is coloured by its own shortfall: with enough coins but too little water, only
    // the water price is red.
    ShowPrice(priceText, engine::FormatShortest(coin), build.shortfall.coin);
    ShowPrice(waterText, std::to_string(water), build.shortfall.water);
    ShowPrice(electricText, std::to_string(electric), build.shortfall.electric);
    // A refused build hides the button alone, so the prices stay and show what is short.
    button->GetNode().SetActive(build.Allowed());
}

void PublicBuilding::UpGradePublicBuild() {
    GameManager* hub = GameManager::Instance(GetScene());
    if (!hub) return;
    if (!BuildPublicAction(*hub, PublicBuildFrom::BuildList).Run().Allowed()) {
        Show();  // the entry was stale: show what holds now
        return;
    }
    PlaySound(*this, sound::kBuildGetCoin);
    if (CanvasControll* canvas = CanvasControll::Instance(GetScene())) canvas->AllBuildPanel(false);
    if (OutsideBuild* building = publicBuild.Get()) building->BuildStateShow();
    MoveCam(true);
}

void PublicBuilding::SpeedUp() {
    CanvasControll* canvas = CanvasControll::Instance(GetScene());
    if (!canvas) return;
    canvas->AllBuildPanel(false);
    MoveCam(true);
    canvas->BuildPublicDetailPanel(true);
}

// The camera's present orthographic size is handed over with the view. Without a camera or its
// mover the call does nothing.
void PublicBuilding::MoveCam(bool isOpen) {
    CameraMove* move = CameraMove::Instance(GetScene());
    engine::Camera* camera = engine::Camera::Main(GetWorld());
    if (move && camera)
        move->MoveCamToBuild(camera->GetNode(), isOpen, kBuildView, camera->OrthographicSize(), 0);
}

}  // namespace game
