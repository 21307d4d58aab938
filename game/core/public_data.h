#pragma once
// PublicBuildingData: the numbers of the public building and its shop, read from "Data": what
// building each level costs and takes, the waiters' prices and wages, the shop's level caps and
// what a sale pays. Levels: 0 the empty lot, 1 the cafe, 2 the dining hall.

#include <array>
#include <vector>

#include "engine/content/content_error.h"
#include "game/core/price.h"

namespace engine {
class ContentReader;
}

namespace game {

struct DataManager;

inline constexpr int kPublicLevels = 2;  // the cafe and the dining hall

struct PublicBuildingData {
    // Building the next level, by the current level (0: the cafe, 1: the dining hall).
    std::array<Price, kPublicLevels> buildPrice{};
    std::array<int, kPublicLevels> buildMinutes{};  // real minutes the construction takes
    std::array<int, kPublicLevels> diamondPrice{};  // finishing it at once
    // The price of the k-th waiter at index k - 1; as many entries as waiters can be hired.
    std::vector<int> hirePriceCafe, hirePriceDin;
    std::array<int, kPublicLevels> salary{};  // per waiter per day: cafe, dining hall (shown only)
    // Upgrades are offered while a level is at or below its cap, so the top level is cap + 1.
    int maxPayLevel = 0;
    int maxEffLevel = 0;
    std::array<int, kPublicLevels> maxlineLevel{};  // cafe, dining hall
    int payPerFoodLevel = 0;                        // coins a sale pays per food level
    int diningFirstFoodPay = 0;  // but the dining hall's first food level pays this

    // The price of building level+1 from `level` (0 or 1).
    const Price& BuildPrice(int level) const { return buildPrice[level]; }
    // The hire prices of the cafe (level 1) or the dining hall (level 2).
    const std::vector<int>& HirePrices(int level) const {
        return level == 2 ? hirePriceDin : hirePriceCafe;
    }
    // The waiters a shop of this level can hire.
    int MaxWaiters(int level) const { return static_cast<int>(HirePrices(level).size()); }
    // The line's cap value in the cafe (1) or the dining hall (2).
    int MaxLineLevel(int level) const { return maxlineLevel[level == 2 ? 1 : 0]; }
    int Salary(int level) const { return salary[level == 2 ? 1 : 0]; }
    // What one sale pays at a food level in a shop of this level.
    int SalePay(int foodLevel, int level) const {
        return foodLevel == 1 && level == 2 ? diningFirstFoodPay : payPerFoodLevel * foodLevel;
    }
};

// Reads the public building's fields of "Data" into data.publicBuilding, checking each against
// what the shop relies on; every problem is added, reading goes on.
void ReadPublicBuilding(const engine::ContentReader& reader, DataManager& data,
                        engine::ContentProblems& problems);

// Each facility's top volume must cover every build still possible after its last upgrade
// (an upgrade sets the amount to the facility's volume, so nothing refills it after that):
// every room a new game has not built yet and both levels of the public building.
void CheckFacilityCoverage(const engine::ContentReader& reader, const DataManager& data,
                           engine::ContentProblems& problems);

}  // namespace game
