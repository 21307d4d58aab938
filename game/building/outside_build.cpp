/*
 * Switches scene nodes so that the building matches its stored level, its construction and the
 * hour. BuildStateShow sets the look at start, ConstructionDone follows a completion, and
 * InitBuildInsideState follows the opening hours. Level and waiter count are read afresh from the
 * records, so these must be up to date before a call; buildState keeps the level last shown.
 */
#include "game/building/outside_build.h"

#include "engine/render/particle_emitter.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/building/all_build_ui.h"
#include "game/building/public_build_time.h"
#include "game/building/public_records.h"
#include "game/clock/time_controll.h"
#include "game/clock/timetable.h"
#include "game/core/game_manager.h"
#include "game/ui/canvas_controll.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::Node>& node, bool isShown) {
    if (engine::Node* n = node.Get()) n->SetActive(isShown);
}

}  // namespace

OutsideBuild* OutsideBuild::Instance(const engine::Scene& scene) {
    return scene.Instance<OutsideBuild>();
}

void OutsideBuild::Awake() {
    GetScene().RegisterInstance(*this);
}

void OutsideBuild::Start() {
    BuildStateShow();
}

void OutsideBuild::CheckWiring(WiringCheck& check) const {
    check.NeedAll(buildStateSprite, "OutsideBuild.buildStateSprite");
    check.Need(building[1], "OutsideBuild.building[1]");
    check.Need(building[2], "OutsideBuild.building[2]");
    check.NeedAll(buildCloseDoor, "OutsideBuild.buildCloseDoor");
    check.NeedAll(waitersCafe, "OutsideBuild.waitersCafe");
    check.NeedAll(waitersDining, "OutsideBuild.waitersDining");
    check.Need(buildFinished, "OutsideBuild.buildFinished");
    check.Need(buildTime, "OutsideBuild.buildTime");
}

// Clears the lot, construction and building looks together, so that a caller can then show exactly
// one.
void OutsideBuild::HideLooks() {
    for (const auto& look : buildStateSprite)
        Show(look, false);
    for (const auto& look : building)
        Show(look, false);
}

void OutsideBuild::BuildStateShow() {
    HideLooks();
    // Returning here leaves buildState at its earlier value while the construction look is up.
    if (IsPublicBuilding(*this)) {
        Show(buildStateSprite[1], true);
        return;
    }
    buildState = PublicLevel(*this);
    // Level 0 has its look in buildStateSprite, so building is used from index 1: level 2 shows
    // building[2].
    Show(buildState == 0 ? buildStateSprite[0] : building[buildState], true);
}

void OutsideBuild::BuildComplete() {
    HideLooks();
    // The records must already hold the raised level, since it is read here without asking whether
    // a construction is still under way.
    buildState = PublicLevel(*this);
    if (buildState == 0) {
        Show(buildStateSprite[0], true);
        return;
    }
    Show(building[buildState], true);
    if (engine::ParticleEmitter* effect = buildFinished.Get()) effect->Play();
}

void OutsideBuild::ShowStaff(bool isOpen) {
    for (const auto& door : buildCloseDoor)
        Show(door, !isOpen);
    const int waiters = WaiterCount(*this);
    // With nobody hired the doors are shut even at an open hour, overriding the loop above.
    if (waiters == 0) {
        for (const auto& door : buildCloseDoor)
            Show(door, true);
        return;
    }
    for (int k = 0; k < waiters; ++k)
        ShowWaiter(k, isOpen);
}

void OutsideBuild::ShowWaiter(int index, bool isShown) {
    // The cafe's figures also stand for the empty lot, as the shop's other readers count it.
    const auto& figures = PublicLevel(*this) == 2 ? waitersDining : waitersCafe;
    // An index past the wired figures is ignored, so a larger waiter count just shows fewer
    // figures.
    if (index >= 0 && index < static_cast<int>(figures.size())) Show(figures[index], isShown);
}

void OutsideBuild::InitBuildInsideState(bool isOpen) {
    ShowStaff(isOpen);
    // A place a customer kept past closing (the hour-23 walk home) is free again.
    if (GameManager* hub = GameManager::Instance(GetScene()))
        hub->RestartServingTable(WaiterCount(*this), isOpen);
}

void OutsideBuild::ConstructionDone() {
    BuildComplete();
    // The hour is passed as minutes of the day: 07:30 gives 450. ShowStaff alone is called, so the
    // serving table is not restarted by a completion.
    if (const TimeControll* clock = TimeControll::Instance(GetScene()))
        ShowStaff(IsShopOpenAt(clock->hours * 60 + clock->minute));
    if (CanvasControll* canvas = CanvasControll::Instance(GetScene())) {
        canvas->BuildPublicDetailPanel(false);
        if (canvas->allBuildUi) canvas->allBuildUi->RefreshBuildState();
    }
    if (GameManager* hub = GameManager::Instance(GetScene()))
        hub->NotifyTasks(TasksType::BuildFacility);
}

}  // namespace game
