/*
 * Handles the two answers to the first-run question. Both save that it was answered, hide the tip
 * and set the time scale back to 1, which ends the pause CanvasControll::Start began. Entering
 * also raises the guide flag and shows the canvas's room button, while skipping clears the
 * canvas's guide state.
 */
#include "game/tutorial/guide_tip.h"

#include "engine/scene/node.h"
#include "engine/scene/services.h"
#include "engine/store/preference_store.h"
#include "engine/time/world.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/ports.h"
#include "game/core/save_keys.h"
#include "game/ui/canvas_controll.h"

namespace game {

void GuideTip::Show() {
    GetNode().SetActive(true);
}
void GuideTip::Hide() {
    GetNode().SetActive(false);
}

void GuideTip::OnBtnEnterClick() {
    CanvasControll* canvas = CanvasControll::Instance(GetScene());
    GuideSteps* steps = canvas ? canvas->noviceGuide.Get() : nullptr;
    // Without a step runner there is no tour to follow: starting plays as skipping does.
    if (!steps) {
        OnBtnSkipClick();
        return;
    }
    Write(*GetServices().prefs, keys::kIsGuide, 1);
    if (GameManager* hub = GameManager::Instance(GetScene())) hub->isGuide = true;
    if (canvas->clickRoomBtn) canvas->clickRoomBtn->SetActive(true);
    Hide();
    GetTime().SetTimeScale(1);
}

void GuideTip::OnBtnSkipClick() {
    Write(*GetServices().prefs, keys::kIsGuide, 1);
    // SetLanguage acts on state 1 and AllBuildPanel on state 2, so 0 keeps both from treating the
    // guide as running.
    if (CanvasControll* canvas = CanvasControll::Instance(GetScene())) canvas->isNewGuide = 0;
    Hide();
    GetTime().SetTimeScale(1);
    if (GameManager* hub = GameManager::Instance(GetScene()); hub && hub->variable)
        hub->variable->SetCoin(200);
}

}  // namespace game
