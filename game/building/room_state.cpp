#include "game/building/room_state.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/services.h"
#include "engine/store/save_store.h"
#include "game/building/building_time.h"
#include "game/building/furniture_information.h"
#include "game/building/room_manager.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/save_keys.h"

namespace game {

namespace {
int EntryOf(const std::vector<int>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : 0;
}
}  // namespace

bool RoomState::IsLocked(const std::vector<int>& roomStates, int room) {
    return room > 0 && EntryOf(roomStates, room - 1) <= static_cast<int>(RoomStates::Building);
}

void RoomState::TakeLinks() {
    GameManager* hub = GameManager::Instance(GetScene());
    if (!hub) return;
    variables = hub->variable;
    furniture = hub->furnitureUi;
    roomNum = GetNode().SiblingIndex();
}

void RoomState::Start() {
    TakeLinks();
    if (engine::Node* content = allFurnitureContent.Get()) {
        for (int i = 0; i < content->ChildCount() && i < kFurnitureKinds; ++i) {
            allFurniture[i] = content->Child(i)->GetComponent<engine::SpriteRenderer>();
        }
    }
    SwitchState();
    ShowFurniture();
}

engine::Node* RoomState::CountdownNode() const {
    engine::Node* look = buildState[static_cast<int>(RoomStates::Building)].Get();
    engine::Node* holder = look ? look->Child(0) : nullptr;
    return holder ? holder->Child(0) : nullptr;
}

void RoomState::SwitchState() {
    if (!variables) TakeLinks();
    ConstManager* resources = variables.Get();
    if (!resources) return;
    for (const auto& look : buildState) {
        if (engine::Node* n = look.Get()) n->SetActive(false);
    }
    std::vector<int>& list = resources->roomUnlockList;
    isUnlock = !IsLocked(list, roomNum);
    if (!isUnlock) {
        if (buildState[0]) buildState[0]->SetActive(true);
        return;
    }
    const int entry = EntryOf(list, roomNum);
    roomState = entry > 1 ? entry : 1;
    if (entry <= 1 && roomNum < static_cast<int>(list.size())) {
        list[roomNum] = 1;
        GetServices().save->Save(keys::kRoomUnlockList, list);
    }
    if (engine::Node* look = buildState[std::min(roomState, 4)].Get()) look->SetActive(true);
    RoomManager* manager = RoomManager::Instance(GetScene());
    if (roomState == static_cast<int>(RoomStates::Nobody)) {
        if (buildState[2]) buildState[2]->SetActive(false);
        if (manager && roomNum < static_cast<int>(manager->sleepShadow.size())) {
            if (engine::Node* shadow = manager->sleepShadow[roomNum].Get())
                shadow->SetActive(false);
        }
    }
    if (roomState == static_cast<int>(RoomStates::Building)) {
        if (buildState[1]) buildState[1]->SetActive(true);
        if (engine::Node* countdown = CountdownNode()) {
            if (auto* time = countdown->GetComponent<BuildingTime>())
                time->BuildTimeCount(GetNode().Name(), roomNum);
        }
    }
}

void RoomState::ShowFurniture() {
    ConstManager* resources = variables.Get();
    FurnitureInformation* panel = furniture.Get();
    if (!resources || !panel) return;
    if (roomNum != 0 &&
        EntryOf(resources->roomUnlockList, roomNum - 1) < static_cast<int>(RoomStates::Nobody))
        return;
    for (int kind = 0; kind < kFurnitureKinds; ++kind) {
        engine::SpriteRenderer* renderer = allFurniture[kind].Get();
        if (!renderer) continue;
        renderer->SetSprite(
            panel->InRoomSprite(kind, EntryOf(resources->LevelList(kind), roomNum)));
    }
}

}  // namespace game
