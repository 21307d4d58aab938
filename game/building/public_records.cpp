/*
 * Keeps the public building's records in two stores: level, construction flag, start time and
 * waiter count in the preferences, the shop's levels in the save. A construction passes through
 * the flag: StartPublicConstruction sets it with the start time, PublicConstructionTime measures
 * from that time, and CompletePublicConstruction clears it and raises the level. Values are read
 * from the store on each call, so nothing is cached between callers.
 */
#include "game/building/public_records.h"

#include <algorithm>

#include "engine/platform/wall_clock.h"
#include "engine/scene/component.h"
#include "engine/scene/services.h"
#include "engine/store/preference_store.h"
#include "game/core/public_data.h"
#include "game/core/save_keys.h"
#include "game/core/utils.h"

namespace game {

namespace {

engine::PreferenceStore& Prefs(const engine::Component& context) {
    return *context.GetServices().prefs;
}

}  // namespace

int PublicLevel(const engine::Component& context) {
    engine::PreferenceStore& prefs = Prefs(context);
    // Read gives a level within range while GetInt gives the raw number, and a difference means
    // the stored one was bad: a stored 5 reads as 2 and is written back as 2. The HasKey test
    // keeps a new game from storing a level just by being read.
    const int level = Read(prefs, keys::kBuildLevel);
    // A damaged level reads as the nearest one and is repaired, so it is reported only once.
    if (prefs.HasKey(keys::kBuildLevel.name) &&
        prefs.GetInt(keys::kBuildLevel.name, level) != level)
        Write(prefs, keys::kBuildLevel, level);
    return level;
}

bool IsPublicBuilding(const engine::Component& context) {
    return Read(Prefs(context), keys::kIsBuilding) == 1;
}

ConstructionTime PublicConstructionTime(const engine::Component& context, int minutes) {
    ConstructionTime t;
    t.total = std::max(0, minutes) * 60;
    const engine::Moment now = context.GetServices().clock->Now();
    const engine::Moment start = Read(Prefs(context), keys::kPublicBuildingTime).value_or(now);
    // Capping the elapsed time at the total stops the rest from going below 0. For 10 minutes the
    // total is 600: after 150 seconds 450 remain, after 700 seconds 0.
    t.remaining = t.total - std::min(Utils::GetSubSeconds(now, start), t.total);
    return t;
}

bool StartPublicConstruction(const engine::Component& context) {
    if (IsPublicBuilding(context) || PublicLevel(context) >= kPublicTopLevel) return false;
    engine::PreferenceStore& prefs = Prefs(context);
    Write(prefs, keys::kIsBuilding, 1);
    Write(prefs, keys::kPublicBuildingTime, context.GetServices().clock->Now());
    return true;
}

bool CompletePublicConstruction(const engine::Component& context) {
    // A second call finds the flag cleared and returns false, so one construction can't raise the
    // level twice.
    if (!IsPublicBuilding(context)) return false;
    engine::PreferenceStore& prefs = Prefs(context);
    Write(prefs, keys::kIsBuilding, 0);
    Write(prefs, keys::kBuildLevel, std::min(PublicLevel(context) + 1, kPublicTopLevel));
    return true;
}

int WaiterCount(const engine::Component& context) {
    return Read(Prefs(context), keys::kHasWaiterNum);
}

void SetWaiterCount(const engine::Component& context, int waiters) {
    Write(Prefs(context), keys::kHasWaiterNum, waiters);
}

// Levels count from 1, so a cap value of 4 gives a top level of 5. Only the line's cap depends on
// the building's level.
int ShopTopLevel(const PublicBuildingData& data, ShopAttribute attribute, int buildLevel) {
    switch (attribute) {
        case ShopAttribute::Food:
            return data.maxPayLevel + 1;
        case ShopAttribute::Efficiency:
            return data.maxEffLevel + 1;
        case ShopAttribute::Line:
            return data.MaxLineLevel(buildLevel) + 1;
    }
    return 1;
}

ShopLevels LoadShopLevels(const engine::Component& context, const PublicBuildingData& data,
                          int buildLevel) {
    const std::vector<int> stored = Read(*context.GetServices().save, keys::kFoodsLevel);
    ShopLevels levels{};
    for (int i = 0; i < kShopAttributes; ++i) {
        // The loop index doubles as the attribute, so the enum order must stay the order of the
        // stored list.
        const int top = ShopTopLevel(data, static_cast<ShopAttribute>(i), buildLevel);
        // With a top of 5, a stored 7 reads as 5. Unlike the building's level, the lowered value
        // is not written back here. The clamp needs a top of at least 1.
        levels[i] = std::clamp(stored[i], 1, top);  // the key holds three, each at least 1
    }
    return levels;
}

void SaveShopLevels(const engine::Component& context, const ShopLevels& levels) {
    Write(*context.GetServices().save, keys::kFoodsLevel,
          std::vector<int>(levels.begin(), levels.end()));
}

}  // namespace game
