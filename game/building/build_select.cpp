#include "game/building/build_select.h"

#include "engine/platform/moment.h"
#include "engine/platform/wall_clock.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/services.h"
#include "engine/store/preference_store.h"
#include "engine/store/save_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/building/build_detail.h"
#include "game/building/building_time.h"
#include "game/building/camera_move.h"
#include "game/building/construction.h"
#include "game/building/room_manager.h"
#include "game/building/room_state.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/room_detail.h"
#include "game/core/save_keys.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/canvas_controll.h"
#include "game/ui/sound_manager.h"

namespace game {

void BuildSelect::Start() {
    if (auto* t = roomName.Get()) t->SetText(GetNode().Name());
    nowRoomNum = GetNode().SiblingIndex();
    SwitchState();
}

void BuildSelect::SwitchState() {
    GameManager* hub = GameManager::Instance(GetScene());
    ConstManager* resources = hub ? hub->variable.Get() : nullptr;
    if (!resources) return;
    nowRoomNum = GetNode().SiblingIndex();
    if (RoomState::IsLocked(resources->roomUnlockList, nowRoomNum)) {
        isUnlock = false;
        for (const auto& block : stateObject) {
            if (block) block->SetActive(false);
        }
        if (lockImage) lockImage->SetActive(true);
        return;
    }
    isUnlock = true;
    const int entry = nowRoomNum < static_cast<int>(resources->roomUnlockList.size())
                          ? resources->roomUnlockList[nowRoomNum]
                          : 0;
    roomState = entry >= 2 ? entry : 1;
    for (const auto& block : stateObject) {
        if (block) block->SetActive(false);
    }
    if (stateObject[roomState]) stateObject[roomState]->SetActive(true);
    if (lockImage) lockImage->SetActive(false);
    switch (roomState) {
        case 1:
            ShowPrices();
            break;
        case 2:
            if (RemainingConstruction(*this, nowRoomNum).remaining == 0) {
                CompleteConstructionRecords(*resources, nowRoomNum);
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

void BuildSelect::ShowPrices() {
    GameManager* hub = GameManager::Instance(GetScene());
    const DataManager& data = hub->dataManager;
    const int price =
        nowRoomNum < static_cast<int>(data.roomPrice.size()) ? data.roomPrice[nowRoomNum] : 0;
    if (auto* t = buildPrice.Get()) t->SetText(std::to_string(price));
    coin = hub->variable->coin;
    water = hub->variable->waterNum;
    electric = hub->variable->electricNum;
    const bool coinOk = coin >= static_cast<float>(price);
    const bool waterOk = water >= data.roomWaterPrice;
    const bool electricOk = electric >= data.roomElectricPrice;
    if (auto* t = buildPrice.Get()) t->SetColor(coinOk ? ui::kPrice : ui::kRed);
    if (auto* t = waterPrice.Get()) t->SetColor(waterOk ? ui::kPrice : ui::kRed);
    if (auto* t = electricPrice.Get()) t->SetColor(electricOk ? ui::kPrice : ui::kRed);
    if (engine::Node* block = stateObject[1].Get(); block && block->ChildCount() > 0) {
        block->Child(0)->SetActive(coinOk && waterOk && electricOk);
    }
}

void BuildSelect::ShowTenant() {
    GameManager* hub = GameManager::Instance(GetScene());
    const RoomDetail detail = GetServices().save->Load(keys::RoomDetail(nowRoomNum), RoomDetail{});
    const std::vector<std::string>* heads = hub->dataManager.Heads(detail.humanJob);
    if (heads && head && detail.humanSex >= 0 &&
        detail.humanSex < static_cast<int>(heads->size())) {
        head->SetSprite((*heads)[detail.humanSex]);
    }
    if (stateObject[3]) stateObject[3]->SetActive(false);
}

void BuildSelect::MoveCameraToRoom() {
    CameraMove* move = CameraMove::Instance(GetScene());
    engine::Camera* camera = engine::Camera::Main(GetWorld());
    if (move && camera)
        move->MoveCamToBuild(camera->GetNode(), true, "Room", camera->OrthographicSize(),
                             nowRoomNum);
}

void BuildSelect::BuildingBtn() {
    GameManager* hub = GameManager::Instance(GetScene());
    ConstManager* resources = hub ? hub->variable.Get() : nullptr;
    if (!resources) return;
    const DataManager& data = hub->dataManager;
    PlaySound(*this, "buildGetCoin");
    resources->SetCoin(-static_cast<float>(data.roomPrice[nowRoomNum]));
    resources->SetValue(-data.roomWaterPrice, keys::kWater, true);
    resources->SetValue(-data.roomElectricPrice, keys::kElectric, true);
    GetServices().prefs->SetString(keys::BuildTime(nowRoomNum),
                                   engine::FormatMoment(GetServices().clock->Now()));
    if (CanvasControll* canvas = CanvasControll::Instance(GetScene())) canvas->AllBuildPanel(false);
    MoveCameraToRoom();
    if (RoomManager* rooms = RoomManager::Instance(GetScene())) {
        if (RoomState* room = rooms->Room(nowRoomNum)) {
            if (engine::Node* countdown = room->CountdownNode()) {
                if (auto* time = countdown->GetComponent<BuildingTime>())
                    time->BuildTimeCount(GetNode().Name(), nowRoomNum);
            }
            if (engine::Node* look = room->buildState[2].Get(); look && look->ChildCount() > 1) {
                look->Child(1)->SetActive(true);
            }
        }
    }
    if (stateObject[roomState]) stateObject[roomState]->SetActive(false);
    if (stateObject[2]) stateObject[2]->SetActive(true);
    resources->roomUnlockList[nowRoomNum] = static_cast<int>(RoomStates::Building);
    GetServices().save->Save(keys::kRoomUnlockList, resources->roomUnlockList);
    hub->NotifyTasks(TasksType::BuildUnit);
}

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
    if (hub->variable) hub->variable->roomNum = nowRoomNum;
    if (CanvasControll* canvas = CanvasControll::Instance(GetScene())) {
        canvas->RoomPanel(true);
        canvas->AllBuildPanel(false);
    }
}

}  // namespace game
