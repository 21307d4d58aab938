#pragma once
// The ranges the numbers of "Data" are read in: anything outside is a typo that would break the
// game, and stops the start with a message naming the field.

#include "engine/content/content_reader.h"

namespace game::content {

inline constexpr int kMaxCoins = 1'000'000'000;       // no price or rent comes near this
inline constexpr int kMaxBuildMinutes = 7 * 24 * 60;  // a week; its seconds fit an int with room
inline constexpr int kMaxUnits = 1'000'000;           // water and electricity

inline constexpr engine::IntRange kPrice{1, kMaxCoins};
// A price of 0 is how the panels hide an upgrade button.
inline constexpr engine::IntRange kUpgradePrice{1, kMaxCoins, "a price of 0 hides the upgrade"};
// The entry of a level no upgrade starts from, never charged.
inline constexpr engine::IntRange kUnusedPrice{0, kMaxCoins};
inline constexpr engine::IntRange kBuildMinutes{1, kMaxBuildMinutes, "minutes a build takes"};
inline constexpr engine::IntRange kUnits{0, kMaxUnits};
inline constexpr engine::IntRange kWholeRent{0, kMaxCoins};
inline constexpr engine::FloatRange kRent{0, kMaxCoins};
inline constexpr engine::FloatRange kServingSeconds{0.01f, 3600, "seconds a waiter takes per sale"};
inline constexpr engine::IntRange kQueuePlaces{1, 100, "queue places per queue level"};
inline constexpr engine::IntRange kPriceStep{0, kMaxCoins, "coins a price grows by per tenant"};
inline constexpr engine::IntRange kPercent{0, 100, "a room's completion in percent"};

}  // namespace game::content
