/*
 * Turns a released tap into the opening of a panel. Awake hooks OnTap to the hit area and Start
 * finds the room's number; OnTap then drops taps that don't count and chooses the panel by the
 * kind this area was given. GuideEnterRoom is the tutorial's own way in: it skips those tests and
 * goes straight to the first room.
 */
#include "game/building/room_click.h"

#include <cmath>

#include "engine/render/hit_area.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/building/camera_move.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/ports.h"
#include "game/core/utils.h"
#include "game/ui/canvas_controll.h"

namespace game {

namespace {
// This rests on the enum's order: kinds from Electric upward are facilities, so a new room state
// has to come before it.
bool IsFacility(RoomStates kind) {
    return static_cast<int>(kind) >= static_cast<int>(RoomStates::Electric);
}
}  // namespace

void RoomClick::Awake() {
    if (auto* area = GetNode().GetComponent<engine::HitArea>()) {
        area->SetOnPointerUpAsButton([this](const engine::PointerEvent&) { OnTap(); });
    }
}

void RoomClick::Start() {
    if (GameManager* hub = GameManager::Instance(GetScene())) variable = hub->variable;
    // The number is the parent's place among its siblings, so reordering the rooms in the scene
    // renumbers them. A facility keeps its default number.
    if (!IsFacility(roomStates) && GetNode().Parent())
        roomNumber = GetNode().Parent()->SiblingIndex();
}

void RoomClick::OnTap() {
    if (Utils::IsPointerOverInterface(*this)) return;
    if (CameraMove* camera = CameraMove::Instance(GetScene())) {
        // Either axis is enough: an offset of 0.6 across and 0 up is a drag, while exactly 0.5
        // still counts as a tap.
        if (std::abs(camera->offset.x) > 0.5f || std::abs(camera->offset.y) > 0.5f)
            return;  // a drag
    }
    CanvasControll* canvas = CanvasControll::Instance(GetScene());
    if (!canvas) return;
    switch (roomStates) {
        case RoomStates::Lock:
            return;
        case RoomStates::Unbuild:
        case RoomStates::UnbuildOutsideBuild:
            canvas->AllBuildPanel(true);
            return;
        case RoomStates::Electric:
            canvas->ElectricPanel(true);
            return;
        case RoomStates::Water:
            canvas->WaterPanel(true);
            return;
        case RoomStates::Cafe:
        case RoomStates::Dining:
            canvas->BuildPublicPanel(true);
            return;
        case RoomStates::Building:
        case RoomStates::Nobody:
        case RoomStates::Full: {
            GameManager* hub = GameManager::Instance(GetScene());
            if (hub && hub->roomText && GetNode().Parent())
                hub->roomText->SetText(GetNode().Parent()->Name());
            // The title and the selected room are set first, so both are in place when the panel
            // opens.
            if (variable) variable->SelectRoom(roomNumber);
            canvas->RoomPanel(true);
            return;
        }
    }
}

void RoomClick::GuideEnterRoom() {
    GameManager* hub = GameManager::Instance(GetScene());
    CanvasControll* canvas = CanvasControll::Instance(GetScene());
    if (!hub || !canvas) return;
    if (hub->roomText) hub->roomText->SetText("1#101");
    if (hub->variable) hub->variable->SelectRoom(0);
    if (canvas->leadTalk) canvas->leadTalk->SetActive(true);
    canvas->RoomPanel(true);
    // The first call only moves steps from 0 to 1. The next finds 1, hides the guide and calls
    // GuideInvoke after a delay; steps then stays at 1.
    if (steps == 1) {
        if (GuideSteps* guide = canvas->noviceGuide.Get()) guide->Hide();
        Invoke("GuideInvoke", 1, [this] { GuideInvoke(); });
    } else if (steps == 0) {
        steps = 1;
    }
}

void RoomClick::GuideInvoke() {
    // The canvas is looked up again because this runs later, when the earlier pointer may no
    // longer hold.
    CanvasControll* canvas = CanvasControll::Instance(GetScene());
    if (!canvas) return;
    if (GuideSteps* guide = canvas->noviceGuide.Get()) guide->NextStep("ClickUpgradeRoom");
}

}  // namespace game
