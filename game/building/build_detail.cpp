#include "game/building/build_detail.h"

#include <cmath>

#include "engine/platform/numbers.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/building/all_build_ui.h"
#include "game/building/construction.h"
#include "game/building/room_actions.h"
#include "game/building/room_manager.h"
#include "game/building/room_state.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/sound_names.h"
#include "game/core/utils.h"
#include "game/ui/canvas_controll.h"
#include "game/ui/sound_manager.h"

namespace game {

BuildDetail* BuildDetail::Instance(const engine::Scene& scene) {
    return scene.Instance<BuildDetail>();
}

void BuildDetail::Awake() {
    GetScene().RegisterInstance(*this);
}

void BuildDetail::OnEnable() {
    GameManager* hub = GameManager::Instance(GetScene());
    if (ConstManager* resources = hub ? hub->variable.Get() : nullptr)
        changes_ = resources->OnChange([this] { ShowDiamondButton(); });
}

void BuildDetail::OnDisable() {
    changes_.Unsubscribe();
}

void BuildDetail::CheckWiring(WiringCheck& check) const {
    check.Need(roomNumText, "BuildDetail.roomNumText");
    check.Need(diamondPrice, "BuildDetail.diamondPrice");
    check.Need(buildTime, "BuildDetail.buildTime");
    check.Need(timeProgressText, "BuildDetail.timeProgressText");
    check.Need(diamondBtn, "BuildDetail.diamondBtn");
    check.Need(timeProgress, "BuildDetail.timeProgress");
}

// The price a tap charges now, on a button enabled exactly when finishing for it would succeed.
void BuildDetail::ShowDiamondButton() {
    GameManager* hub = GameManager::Instance(GetScene());
    if (!hub) return;
    const Verdict finish = FinishConstructionAction(*hub, roomNum, FinishPayment::Diamonds).Check();
    if (engine::Text* price = diamondPrice.Get())
        price->SetText(std::to_string(finish.price.diamond));
    if (engine::Button* button = diamondBtn.Get()) button->SetInteractable(finish.Allowed());
}

void BuildDetail::BuildCountDown(std::string roomName, int roomNumber) {
    if (!GameManager::Instance(GetScene())) return;
    if (auto* t = roomNumText.Get()) t->SetText(roomName);
    roomNum = roomNumber;
    const ConstructionTime time = RemainingConstruction(*this, roomNum);
    allTime = time.total;
    roomBuildTime = time.remaining;
    timer = 0;  // the next tick a whole second after this one
    Tick();
    if (CanvasControll* canvas = CanvasControll::Instance(GetScene()))
        canvas->BuildDetailPanel(true);
}

void BuildDetail::Update() {
    // Real seconds, whatever the time scale: the build runs on the wall clock while the game
    // is sped up or paused. The remainder is kept so the ticks do not drift behind it; a long
    // stall is not caught up second by second.
    timer += GetTime().UnscaledDeltaTime();
    if (timer >= 1) {
        timer = timer < 2 ? timer - 1 : 0;
        Tick();
    }
}

void BuildDetail::Tick() {
    roomBuildTime -= 1;
    CanvasControll* canvas = CanvasControll::Instance(GetScene());
    if (roomBuildTime <= 0) {
        if (canvas) canvas->BuildDetailPanel(false);  // the room's own countdown completes it
        return;
    }
    if (auto* t = buildTime.Get()) t->SetText(Utils::UpdateTime(roomBuildTime));
    const float r =
        allTime > 0 ? engine::RoundTo2(static_cast<double>(roomBuildTime) / allTime) : 0;
    const float done = 1 - r;
    if (auto* t = timeProgressText.Get()) {
        t->SetText(engine::FormatShortest(100 * engine::RoundTo2(done)) + "%");
    }
    if (auto* fill = timeProgress.Get())
        engine::FillTo(*fill, done, 0.5f).SetEase(engine::Ease::Linear);
    ShowDiamondButton();
}

void BuildDetail::SpeedFinishedBtn(bool isAd) {
    GameManager* hub = GameManager::Instance(GetScene());
    if (!hub) return;
    const FinishPayment payment = isAd ? FinishPayment::Advert : FinishPayment::Diamonds;
    const Verdict done = FinishConstructionAction(*hub, roomNum, payment).Run();
    // Too few diamonds: the button was stale, the panel stays. A room no longer under
    // construction (its countdown or the list finished it) charges nothing but still closes
    // the panel with its effect.
    if (done.refusal == Refusal::Unaffordable) {
        ShowDiamondButton();
        return;
    }
    CanvasControll* canvas = CanvasControll::Instance(GetScene());
    if (canvas) canvas->BuildDetailPanel(false);
    PlaySound(*this, sound::kUpgrade);
    RoomManager* rooms = RoomManager::Instance(GetScene());
    if (rooms && roomNum >= 0 && roomNum < static_cast<int>(rooms->allRoomBuildDoneEff.size())) {
        if (auto* effect = rooms->allRoomBuildDoneEff[roomNum].Get()) effect->Play();
    }
    if (rooms) rooms->RefreshRoomState();
    if (canvas && canvas->allBuildUi) canvas->allBuildUi->RefreshBuildState();
    if (RoomState* room = rooms ? rooms->Room(roomNum) : nullptr) room->ShowFurniture();
}

}  // namespace game
