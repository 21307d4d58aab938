/*
 * Works out a build's remaining seconds from its stored start and the wall clock, so the countdown
 * also advances while the game is closed.
 */
#include "game/building/construction.h"

#include <algorithm>

#include "engine/platform/wall_clock.h"
#include "engine/scene/component.h"
#include "engine/scene/services.h"
#include "game/core/game_manager.h"
#include "game/core/save_keys.h"
#include "game/core/utils.h"

namespace game {

ConstructionTime RemainingConstruction(const engine::Component& context, int room) {
    ConstructionTime t;
    GameManager* hub = GameManager::Instance(context.GetScene());
    // An unknown room reads as zero seconds in all and zero left.
    if (!hub || room < 0 || room >= static_cast<int>(hub->dataManager.roomBuildTime.size()))
        return t;
    // The table holds minutes.
    t.total = hub->dataManager.roomBuildTime[room] * 60;
    const engine::Moment now = context.GetServices().clock->Now();
    const engine::Moment start =
        Read(*context.GetServices().prefs, keys::kBuildTime, room).value_or(now);
    // Capped at the total, so 400 seconds into a 300-second build leaves 0, not -100.
    const int elapsed = std::min(Utils::GetSubSeconds(now, start), t.total);
    t.remaining = t.total - elapsed;
    return t;
}

void StoreBuildStart(const engine::Component& context, int room) {
    Write(*context.GetServices().prefs, keys::kBuildTime, room, context.GetServices().clock->Now());
}

}  // namespace game
