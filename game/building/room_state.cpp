/*
 * Shows one room from the shared lists of room states and furniture levels. Start takes the links,
 * then sets the look and the furniture; SwitchState can be called again whenever a state changes,
 * and it also starts the countdown of a room under construction. Whether a room is locked is
 * worked out from the entry of the room before it, not from its own.
 */
#include "game/building/room_state.h"

#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "game/building/building_time.h"
#include "game/building/furniture_information.h"
#include "game/building/room_manager.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"

namespace game {

namespace {
// An index outside the list reads as 0, so a list shorter than the tower counts its later rooms as
// never touched.
int EntryOf(const std::vector<int>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : 0;
}
}  // namespace

bool RoomState::IsLocked(const std::vector<int>& roomStates, int room) {
    // With the list 3, 1, 0, room 1 is open because room 0 stands at 3, and room 2 is locked
    // because room 1 is only at 1.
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
    SwitchState();
    ShowFurniture();
}

void RoomState::CheckWiring(WiringCheck& check) const {
    check.NeedAll(buildState, "RoomState.buildState");
    check.Need(countdown, "RoomState.countdown");
    check.Need(constructionEffect, "RoomState.constructionEffect");
    check.NeedAll(allFurniture, "RoomState.allFurniture");
    for (int kind = 0; kind < kFurnitureKinds; ++kind) {
        // The deco needs three effects and every other piece one.
        const std::size_t needed = kind == static_cast<int>(FurnitureTypes::Deco) ? 3 : 1;
        if (furnitureEffects[kind].size() != needed) check.Missing("RoomState.furnitureEffects");
        check.NeedAll(furnitureEffects[kind], "RoomState.furnitureEffects");
    }
}

void RoomState::SwitchState() {
    // RoomManager may refresh the rooms before this one has started, so the links are taken here
    // if they are not there yet.
    if (!variables) TakeLinks();
    ConstManager* resources = variables.Get();
    if (!resources) return;
    // All looks go off first, since more than one can be on at once and the last state is not
    // remembered here.
    for (const auto& look : buildState) {
        if (engine::Node* n = look.Get()) n->SetActive(false);
    }
    isUnlock = !IsLocked(resources->roomUnlockList, roomNum);
    if (!isUnlock) {
        if (buildState[0]) buildState[0]->SetActive(true);
        return;
    }
    const int entry = resources->RoomStateOf(roomNum);
    // A 0 or a negative entry is treated as 1, unbuilt. Only an exact 0 is also written back,
    // which records the room as buildable once it is unlocked.
    roomState = entry > 1 ? entry : 1;
    if (entry == 0) resources->SetRoomState(roomNum, RoomStates::Unbuild);
    // The cap keeps the index inside the five looks: an entry of 6 shows look 4, though roomState
    // itself stays 6.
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
        // A room under construction shows two looks together, the unbuilt one and its own. The
        // countdown is started after both are on.
        if (buildState[1]) buildState[1]->SetActive(true);
        if (BuildingTime* time = countdown.Get()) time->BuildTimeCount(GetNode().Name(), roomNum);
    }
}

void RoomState::ShowFurniture() {
    ConstManager* resources = variables.Get();
    FurnitureInformation* panel = furniture.Get();
    if (!resources || !panel) return;
    // A room whose predecessor isn't finished keeps the sprites it has; the first room has no
    // predecessor and always goes on.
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
