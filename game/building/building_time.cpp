/*
 * Counts down one room's construction on screen and completes the room when the time is up.
 * BuildTimeCount loads the remaining time, Update calls Tick about once a real second, and the
 * last Tick records the completion and then redraws the room and the build list. BuildTimeCount
 * must come first, because the room number, name and times used everywhere else are set there.
 */
#include "game/building/building_time.h"

#include "engine/platform/numbers.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/building/all_build_ui.h"
#include "game/building/build_detail.h"
#include "game/building/construction.h"
#include "game/building/room_manager.h"
#include "game/building/room_state.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/utils.h"
#include "game/ui/canvas_controll.h"

namespace game {

void BuildingTime::BuildTimeCount(std::string roomNames, int roomNumber) {
    roomNum = roomNumber;
    roomName = std::move(roomNames);
    const ConstructionTime t = RemainingConstruction(*this, roomNum);
    allTime = t.total;
    roomBuildTime = t.remaining;
    timer = 0;  // the next tick a whole second after this one
    // The immediate tick takes a second off: 90 seconds left first show as 89, and with 1 or 0
    // left the room is completed at once.
    Tick();
}

void BuildingTime::Update() {
    // Real seconds, whatever the time scale: the build runs on the wall clock while the game
    // is sped up or paused. The remainder is kept so the ticks do not drift behind it; a long
    // stall is not caught up second by second.
    timer += GetTime().UnscaledDeltaTime();
    if (timer >= 1) {
        // A timer at 1.25 keeps 0.25 for the next second; one at 5 drops to 0 after a single tick.
        timer = timer < 2 ? timer - 1 : 0;
        Tick();
    }
}

void BuildingTime::Tick() {
    RoomManager* rooms = RoomManager::Instance(GetScene());
    RoomState* room = rooms ? rooms->Room(roomNum) : nullptr;
    engine::Node* look = room ? room->buildState[2].Get() : nullptr;
    roomBuildTime -= 1;
    if (roomBuildTime > 0) {
        if (auto* text = buildingTimeText.Get()) text->SetText(Utils::UpdateTime(roomBuildTime));
        if (auto* fill = timeProgress.Get(); fill && allTime > 0) {
            // With 50 of 200 seconds left the bar fills to 0.75. The check on allTime avoids
            // dividing by zero.
            const float done = 1 - engine::RoundTo2(static_cast<double>(roomBuildTime) / allTime);
            engine::FillTo(*fill, done, 0.5f).SetEase(engine::Ease::Linear);
        }
        if (look) look->SetActive(true);
        return;
    }
    // Reached when no time is left. Hiding the node does not end this call, so the completion
    // below still runs.
    GetNode().SetActive(false);
    if (look) look->SetActive(false);
    if (rooms && roomNum < static_cast<int>(rooms->allRoomBuildDoneEff.size())) {
        if (auto* effect = rooms->allRoomBuildDoneEff[roomNum].Get()) effect->Play();
    }
    GameManager* hub = GameManager::Instance(GetScene());
    // Recorded before the refreshes below, which would otherwise draw the room as still under
    // construction.
    if (hub && hub->variable) hub->variable->CompleteConstruction(roomNum);
    if (rooms) rooms->RefreshRoomState();
    if (CanvasControll* canvas = CanvasControll::Instance(GetScene());
        canvas && canvas->allBuildUi) {
        canvas->allBuildUi->RefreshBuildState();
    }
    if (room) room->ShowFurniture();
}

void BuildingTime::CheckWiring(WiringCheck& check) const {
    check.Need(buildingTimeText, "BuildingTime.buildingTimeText");
    check.Need(timeProgress, "BuildingTime.timeProgress");
}

void BuildingTime::OpenBuildDetail() {
    // Passes only the name and number; the panel works out the remaining time itself.
    if (BuildDetail* panel = BuildDetail::Instance(GetScene()))
        panel->BuildCountDown(roomName, roomNum);
}

}  // namespace game
