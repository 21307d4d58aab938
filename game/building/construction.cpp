#include "game/building/construction.h"

#include <algorithm>

#include "engine/platform/moment.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/component.h"
#include "engine/scene/services.h"
#include "engine/store/preference_store.h"
#include "engine/store/save_store.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/save_keys.h"
#include "game/core/utils.h"

namespace game {

ConstructionTime RemainingConstruction(const engine::Component& context, int room) {
    ConstructionTime t;
    GameManager* hub = GameManager::Instance(context.GetScene());
    if (!hub || room < 0 || room >= static_cast<int>(hub->dataManager.roomBuildTime.size()))
        return t;
    t.total = hub->dataManager.roomBuildTime[room] * 60;
    const engine::Moment now = context.GetServices().clock->Now();
    const std::string stored = context.GetServices().prefs->GetString(keys::BuildTime(room), "");
    const engine::Moment start = engine::ParseMoment(stored).value_or(now);
    const int elapsed = std::min(Utils::GetSubSeconds(now, start), t.total);
    t.remaining = t.total - elapsed;
    return t;
}

bool CompleteConstructionRecords(ConstManager& resources, int room) {
    if (room < 0 || room >= static_cast<int>(resources.roomUnlockList.size())) return false;
    if (resources.roomUnlockList[room] != static_cast<int>(RoomStates::Building)) return false;
    resources.roomUnlockList[room] = static_cast<int>(RoomStates::Nobody);
    resources.bedLevelAllList[room] = 1;
    resources.toiletLevelList[room] = 1;
    engine::SaveStore& save = *resources.GetServices().save;
    save.Save(keys::kRoomUnlockList, resources.roomUnlockList);
    save.Save(keys::kBedLevelAllList, resources.bedLevelAllList);
    save.Save(keys::kToiletLevelList, resources.toiletLevelList);
    return true;
}

}  // namespace game
