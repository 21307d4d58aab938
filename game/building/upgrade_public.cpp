/*
 * Keeps the dining-hall upgrade panel in step with the player's resources and starts the building
 * work. While enabled, the panel listens for resource changes and refills itself on each one.
 * Refill and the button both go through the same action, one with Check and the other with Run, so
 * the prices shown and the final decision follow one set of rules.
 */
#include "game/building/upgrade_public.h"

#include "engine/platform/numbers.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/building/outside_build.h"
#include "game/building/public_actions.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/sound_names.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/canvas_controll.h"
#include "game/ui/sound_manager.h"

namespace game {

namespace {

void ShowPrice(const engine::Ref<engine::Text>& label, const std::string& amount, bool isShort) {
    if (engine::Text* t = label.Get()) {
        t->SetText(amount);
        t->SetColor(isShort ? ui::kRed : ui::kPrice);
    }
}

}  // namespace

void UpgradePublic::OnEnable() {
    // With no hub or resources there is nothing to subscribe to, and the panel then changes only
    // when Refill is called directly.
    const GameManager* hub = GameManager::Instance(GetScene());
    if (ConstManager* resources = hub ? hub->variable.Get() : nullptr)
        changes_ = resources->OnChange([this] { Refill(); });
}

void UpgradePublic::OnDisable() {
    // The callback captures this, so a disabled panel must stop receiving changes.
    changes_.Unsubscribe();
}

void UpgradePublic::CheckWiring(WiringCheck& check) const {
    check.Need(priceText, "UpgradePublic.priceText");
    check.Need(waterText, "UpgradePublic.waterText");
    check.Need(electricText, "UpgradePublic.electricText");
    check.Need(buildBtn, "UpgradePublic.buildBtn");
    // Refill reaches the button through the cover's parent without testing that parent, so the
    // nesting is a requirement of the layout.
    if (buildBtn && !(buildBtn->Parent() && buildBtn->Parent()->GetComponent<engine::Button>()))
        check.Missing("UpgradePublic.buildBtn: the cover must lie on the button");
}

// The same price the build list asks for the dining hall, from the same action.
void UpgradePublic::Refill() {
    GameManager* hub = GameManager::Instance(GetScene());
    engine::Node* cover = buildBtn.Get();
    if (!hub || !cover) return;
    const Verdict upgrade = BuildPublicAction(*hub, PublicBuildFrom::DiningPanel).Check();
    // Kept as a plain number for readers of the public field; the label gets formatted text.
    coin = upgrade.price.coin;
    ShowPrice(priceText, engine::FormatShortest(coin), upgrade.shortfall.coin);
    ShowPrice(waterText, std::to_string(upgrade.price.water), upgrade.shortfall.water);
    ShowPrice(electricText, std::to_string(upgrade.price.electric), upgrade.shortfall.electric);
    // Cover and button are switched from the same verdict, so the cover shows exactly when the
    // button can't be pressed.
    cover->SetActive(!upgrade.Allowed());
    if (auto* button = cover->Parent()->GetComponent<engine::Button>())
        button->SetInteractable(upgrade.Allowed());
}

void UpgradePublic::UpgradeBtn() {
    GameManager* hub = GameManager::Instance(GetScene());
    if (!hub) return;
    // Run decides again at the moment of the press, since resources may have changed after the
    // last Refill.
    if (!BuildPublicAction(*hub, PublicBuildFrom::DiningPanel).Run().Allowed()) {
        Refill();  // the panel was stale
        return;
    }
    PlaySound(*this, sound::kBuildGetCoin);
    if (OutsideBuild* building = OutsideBuild::Instance(GetScene())) building->BuildStateShow();
    // The cafe closes for the works: both panels step aside so the site shows.
    if (CanvasControll* canvas = CanvasControll::Instance(GetScene())) {
        canvas->DiningUpgradePanel(false);
        canvas->BuildPublicPanel(false);
    }
}

}  // namespace game
