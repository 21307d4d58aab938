/*
 * Shows one room's entry in the build list and carries out its buttons. The entry's position among
 * its siblings is its room number, which every lookup and action here uses. SwitchState hides all
 * blocks, then shows the lock or the block matching the room's state, and fills in the prices or
 * the portrait. The buttons act on that same room and then hand over to the camera, the room's
 * countdown or another panel.
 */
#include "game/building/build_select.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/building/build_detail.h"
#include "game/building/building_time.h"
#include "game/building/camera_move.h"
#include "game/building/construction.h"
#include "game/building/room_actions.h"
#include "game/building/room_manager.h"
#include "game/building/room_state.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/room_detail.h"
#include "game/core/sound_names.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/canvas_controll.h"
#include "game/ui/sound_manager.h"

namespace game {

// The node's name is the label and its sibling index the room, so reordering the entries in the
// scene assigns them to other rooms.
void BuildSelect::Start() {
    if (auto* t = roomName.Get()) t->SetText(GetNode().Name());
    nowRoomNum = GetNode().SiblingIndex();
    SwitchState();
}

void BuildSelect::CheckWiring(WiringCheck& check) const {
    check.Need(lockImage, "BuildSelect.lockImage");
    check.Need(roomName, "BuildSelect.roomName");
    // Starts at 1 because block 0 is never shown.
    for (int state = 1; state < 5; ++state)
        check.Need(stateObject[state], "BuildSelect.stateObject[" + std::to_string(state) + "]");
    check.Need(buildBtn, "BuildSelect.buildBtn");
    check.Need(head, "BuildSelect.head");
    check.Need(buildPrice, "BuildSelect.buildPrice");
    check.Need(waterPrice, "BuildSelect.waterPrice");
    check.Need(electricPrice, "BuildSelect.electricPrice");
}

void BuildSelect::SwitchState() {
    GameManager* hub = GameManager::Instance(GetScene());
    ConstManager* resources = hub ? hub->variable.Get() : nullptr;
    if (!resources) return;
    // Read again here so that a refresh does not depend on Start having run.
    nowRoomNum = GetNode().SiblingIndex();
    for (const auto& block : stateObject) {
        if (block) block->SetActive(false);
    }
    // A locked room shows the lock alone: all blocks are already hidden, and roomState keeps its
    // earlier value.
    if (RoomState::IsLocked(resources->roomUnlockList, nowRoomNum)) {
        isUnlock = false;
        if (lockImage) lockImage->SetActive(true);
        return;
    }
    isUnlock = true;
    const int entry = resources->RoomStateOf(nowRoomNum);
    // States below 2 all count as not yet built: 0 and 1 both give 1, while 3 stays 3.
    roomState = entry >= 2 ? entry : 1;
    if (stateObject[roomState]) stateObject[roomState]->SetActive(true);
    if (lockImage) lockImage->SetActive(false);
    switch (roomState) {
        case 1:
            ShowPrices();
            break;
        case 2:
            // A build whose time has run out is completed here, without waiting for the room's
            // countdown. The blocks are swapped by hand because the one for state 2 was shown
            // above; roomState itself stays 2 until the next call.
            if (RemainingConstruction(*this, nowRoomNum).remaining == 0) {
                resources->CompleteConstruction(nowRoomNum);
                stateObject[2]->SetActive(false);
                if (stateObject[3]) stateObject[3]->SetActive(true);
            }
            break;
        case 4:
            ShowTenant();
            break;
        default:
            break;
    }
}

// Called only from SwitchState, which has already made sure that the game manager and its
// resources exist.
void BuildSelect::ShowPrices() {
    GameManager* hub = GameManager::Instance(GetScene());
    const Verdict build = BuildRoomAction(*hub, nowRoomNum).Check();
    coin = hub->variable->coin;
    water = hub->variable->waterNum;
    electric = hub->variable->electricNum;
    const auto show = [](const engine::Ref<engine::Text>& label, int amount, bool shortOf) {
        if (engine::Text* t = label.Get()) {
            t->SetText(std::to_string(amount));
            t->SetColor(shortOf ? ui::kRed : ui::kPrice);
        }
    };
    // Each resource is coloured by its own shortfall. With enough coins but too little water, only
    // the water price turns red, yet the build button is hidden because the whole build is
    // refused.
    show(buildPrice, static_cast<int>(build.price.coin), build.shortfall.coin);
    show(waterPrice, build.price.water, build.shortfall.water);
    show(electricPrice, build.price.electric, build.shortfall.electric);
    if (engine::Button* button = buildBtn.Get()) button->GetNode().SetActive(build.Allowed());
}

void BuildSelect::ShowTenant() {
    GameManager* hub = GameManager::Instance(GetScene());
    const std::optional<RoomDetail> tenant = TenantOf(*GetServices().save, nowRoomNum);
    const std::vector<std::string>* heads =
        tenant ? hub->dataManager.Heads(tenant->humanJob) : nullptr;
    // Without a tenant, a portrait list for the job or a portrait at that index, the previous
    // picture stays.
    if (heads && head && tenant->humanSex < static_cast<int>(heads->size()))
        head->SetSprite((*heads)[tenant->humanSex]);
    if (stateObject[3]) stateObject[3]->SetActive(false);
}

void BuildSelect::MoveCameraToRoom() {
    CameraMove* move = CameraMove::Instance(GetScene());
    engine::Camera* camera = engine::Camera::Main(GetWorld());
    if (move && camera)
        move->MoveCamToBuild(camera->GetNode(), true, kRoomView, camera->OrthographicSize(),
                             nowRoomNum);
}

void BuildSelect::BuildingBtn() {
    GameManager* hub = GameManager::Instance(GetScene());
    if (!hub) return;
    // Run decides again at the moment of the tap, so what the entry showed earlier is never relied
    // on.
    if (!BuildRoomAction(*hub, nowRoomNum).Run().Allowed()) {
        SwitchState();  // the entry was stale: show what holds now
        return;
    }
    PlaySound(*this, sound::kBuildGetCoin);
    if (CanvasControll* canvas = CanvasControll::Instance(GetScene())) canvas->AllBuildPanel(false);
    MoveCameraToRoom();
    if (RoomManager* rooms = RoomManager::Instance(GetScene())) {
        if (RoomState* room = rooms->Room(nowRoomNum)) {
            // Started only after the action succeeded, since the countdown reads the remaining
            // time of the recorded construction.
            if (BuildingTime* time = room->countdown.Get())
                time->BuildTimeCount(GetNode().Name(), nowRoomNum);
            if (engine::Node* effect = room->constructionEffect.Get()) effect->SetActive(true);
        }
    }
    // Hiding comes before showing. If a refresh during the action has already set roomState to 2,
    // both lines address the same block, and it must end up visible.
    if (stateObject[roomState]) stateObject[roomState]->SetActive(false);
    if (stateObject[2]) stateObject[2]->SetActive(true);
    hub->NotifyTasks(TasksType::BuildUnit);
}

// Finishes nothing itself: it opens the detail panel for this room, where the player chooses how
// to pay.
void BuildSelect::BuildingSpeedUp() {
    if (CanvasControll* canvas = CanvasControll::Instance(GetScene())) canvas->AllBuildPanel(false);
    MoveCameraToRoom();
    if (BuildDetail* panel = BuildDetail::Instance(GetScene()))
        panel->BuildCountDown(GetNode().Name(), nowRoomNum);
}

void BuildSelect::NobodyBtn() {
    GameManager* hub = GameManager::Instance(GetScene());
    if (!hub) return;
    if (hub->roomText) hub->roomText->SetText(GetNode().Name());
    // The room is selected before its panel opens, so whatever the panel reads on opening already
    // concerns this room.
    if (hub->variable) hub->variable->SelectRoom(nowRoomNum);
    if (CanvasControll* canvas = CanvasControll::Instance(GetScene())) {
        canvas->RoomPanel(true);
        canvas->AllBuildPanel(false);
    }
}

}  // namespace game
