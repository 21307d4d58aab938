/*
 * Fills the finish-now panel and carries out its two ways of finishing. Refill sets price, name
 * and countdown, and ShowDiamondButton runs again at each change notice while the panel is
 * enabled. SpeedUpBtn runs the action, which completes the construction in the records, and then
 * hands over to OutsideBuild for everything visible.
 */
#include "game/building/public_build_detail.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/building/outside_build.h"
#include "game/building/public_actions.h"
#include "game/building/public_build_time.h"
#include "game/building/public_records.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/sound_names.h"
#include "game/ui/canvas_controll.h"
#include "game/ui/sound_manager.h"

namespace game {

PublicBuildDetail* PublicBuildDetail::Instance(const engine::Scene& scene) {
    return scene.Instance<PublicBuildDetail>();
}

void PublicBuildDetail::Awake() {
    GetScene().RegisterInstance(*this);
}

void PublicBuildDetail::OnEnable() {
    const GameManager* hub = GameManager::Instance(GetScene());
    // Without a hub or its resources there is no subscription, and the button is then set by
    // Refill and SpeedUpBtn alone.
    if (ConstManager* resources = hub ? hub->variable.Get() : nullptr)
        changes_ = resources->OnChange([this] { ShowDiamondButton(); });
}

void PublicBuildDetail::OnDisable() {
    // The callback holds this component's pointer, so the subscription ends when the panel is
    // disabled.
    changes_.Unsubscribe();
}

void PublicBuildDetail::CheckWiring(WiringCheck& check) const {
    check.Need(publicBuild, "PublicBuildDetail.publicBuild");
    check.Need(diamondBtn, "PublicBuildDetail.diamondBtn");
    check.Need(diamondText, "PublicBuildDetail.diamondText");
    check.Need(buildTypeName, "PublicBuildDetail.buildTypeName");
}

void PublicBuildDetail::Refill() {
    const GameManager* hub = GameManager::Instance(GetScene());
    if (!hub) return;
    // The stored level is the one standing, not the one being built. The clamp keeps the index
    // below the top level, even if the construction has already completed.
    const int level = std::min(PublicLevel(*this), kPublicTopLevel - 1);
    diamondNum = hub->dataManager.publicBuilding.diamondPrice[level];
    if (auto* t = diamondText.Get()) t->SetText(std::to_string(diamondNum));
    // Names the building under way: level 0 is building the cafe, level 1 the dining hall.
    const LanguageText& names =
        level == 0 ? hub->dataManager.cafeLanguage : hub->dataManager.diningLanguage;
    if (auto* t = buildTypeName.Get()) t->SetText(names[hub->LanguageJudge()]);
    if (OutsideBuild* building = publicBuild.Get()) {
        // Redraws the countdown at once, so the panel does not wait for the next one-second tick.
        if (PublicBuildTime* countdown = building->buildTime.Get()) countdown->ShowTime();
    }
    ShowDiamondButton();
}

// Enabled exactly when finishing for diamonds would succeed now.
void PublicBuildDetail::ShowDiamondButton() {
    GameManager* hub = GameManager::Instance(GetScene());
    engine::Button* button = diamondBtn.Get();
    if (!hub || !button) return;
    // Asks the same action that SpeedUpBtn runs, so the button and the tap follow one set of
    // rules.
    button->SetInteractable(
        FinishPublicBuildAction(*hub, FinishPayment::Diamonds).Check().Allowed());
}

void PublicBuildDetail::SpeedUpBtn(bool isAd) {
    GameManager* hub = GameManager::Instance(GetScene());
    if (!hub) return;
    const Verdict done =
        FinishPublicBuildAction(*hub, isAd ? FinishPayment::Advert : FinishPayment::Diamonds).Run();
    if (done.refusal == Refusal::Unaffordable) {
        ShowDiamondButton();  // the button was stale: the panel stays
        return;
    }
    if (!done.Allowed()) {
        // Nothing is under way any more: the panel has nothing to offer.
        if (CanvasControll* canvas = CanvasControll::Instance(GetScene()))
            canvas->BuildPublicDetailPanel(false);
        return;
    }
    PlaySound(*this, sound::kUpgrade);
    // Called only after the action succeeded, since it reads the raised level. It also closes this
    // panel, so nothing here does.
    if (OutsideBuild* building = publicBuild.Get()) building->ConstructionDone();
}

}  // namespace game
