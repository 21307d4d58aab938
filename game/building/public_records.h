#pragma once
// The public building's stored state, and its one writer: its level ("BuildLevel"), whether it
// is under construction ("isBuilding") and since when ("PublicBuildingTime"), the shop's
// waiters ("HasWaiterNum") and its three upgrade levels ("FoodsLevel"). The construction steps
// are the only place the level changes: a start does nothing while something is being built,
// and the completion runs only once per start, whoever comes first (the countdown, the diamond
// button, an advert's reward).

#include <array>

#include "game/building/construction.h"

namespace engine {
class Component;
}

namespace game {

struct PublicBuildingData;

inline constexpr int kPublicTopLevel = 2;  // the dining hall

// The three upgrades of the shop, in the order "FoodsLevel" keeps them.
enum class ShopAttribute { Food = 0, Efficiency = 1, Line = 2 };
inline constexpr int kShopAttributes = 3;
using ShopLevels = std::array<int, kShopAttributes>;

// --- The building ---
// Its level, 0 (the empty lot) to 2; a stored level above 2 reads as 2 and is stored back so.
int PublicLevel(const engine::Component& context);
bool IsPublicBuilding(const engine::Component& context);
// The time left of the construction under way, by the wall clock, for a build of `minutes`
// (a missing or unreadable start reads as now).
ConstructionTime PublicConstructionTime(const engine::Component& context, int minutes);
// Marks the next level under construction from now. False, writing nothing, while a
// construction is under way or at the top level.
bool StartPublicConstruction(const engine::Component& context);
// The one completion of a construction: only while one is under way; clears the flag first,
// then raises the level by one (never past the top). True when it completed.
bool CompletePublicConstruction(const engine::Component& context);

// --- The shop ---
int WaiterCount(const engine::Component& context);
void SetWaiterCount(const engine::Component& context, int waiters);
// The three levels, each at most its top level in a shop of this level (a stored level past
// it reads as the top), so every reader indexes its tables safely.
ShopLevels LoadShopLevels(const engine::Component& context, const PublicBuildingData& data,
                          int buildLevel);
void SaveShopLevels(const engine::Component& context, const ShopLevels& levels);
// The highest level of an attribute in a shop of this level: its cap value + 1.
int ShopTopLevel(const PublicBuildingData& data, ShopAttribute attribute, int buildLevel);

}  // namespace game
