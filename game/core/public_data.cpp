#include "game/core/public_data.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/content/content_reader.h"
#include "game/core/content_ranges.h"
#include "game/core/data_manager.h"
#include "game/core/save_keys.h"

namespace game {

namespace {

using engine::CollectProblem;
using engine::ContentProblems;
using engine::ContentReader;

using namespace content;

// The stored shop levels are read up to 100: a cap leaves room for its top level.
constexpr engine::IntRange kCap{1, 99, "an upgrade's cap value"};
constexpr engine::IntRange kDiamonds{1, kMaxCoins, "diamonds to finish at once"};

// One number per level of the public building, each in range.
std::array<int, kPublicLevels> PerLevel(const ContentReader& r, const char* field,
                                        engine::IntRange range, ContentProblems& problems) {
    std::array<int, kPublicLevels> out{};
    CollectProblem(problems, [&] {
        const std::vector<int> values = r.IntArray(field, kPublicLevels, range);
        if (values.size() != kPublicLevels) {
            r.Fail(field, "needs exactly " + std::to_string(kPublicLevels) +
                              " entries: the cafe, then the dining hall");
        }
        std::copy_n(values.begin(), kPublicLevels, out.begin());
    });
    return out;
}

// The hire prices: one per waiter, each above 0 (a price of 0 would hire for free), no more
// waiters than the stores keep.
std::vector<int> HirePrices(const ContentReader& r, const char* field, ContentProblems& problems) {
    std::vector<int> prices;
    CollectProblem(problems, [&] {
        prices = r.IntArray(field, 1, kPrice);
        if (prices.size() > static_cast<std::size_t>(keys::kMaxWaiters)) {
            r.Fail(field, "lists " + std::to_string(prices.size()) + " waiters; at most " +
                              std::to_string(keys::kMaxWaiters) + " can be kept");
        }
    });
    return prices;
}

int Number(const ContentReader& r, const char* field, engine::IntRange range,
           ContentProblems& problems) {
    int value = 0;
    CollectProblem(problems, [&] { value = r.Int(field, range); });
    return value;
}

// A table read at every index up to `top` needs an entry there. One that did not read at all
// was reported where it was read.
bool Reaches(const ContentReader& r, const char* table, std::size_t size, int top, const char* cap,
             ContentProblems& problems) {
    if (size == 0 || size > static_cast<std::size_t>(top)) return true;
    CollectProblem(problems, [&] {
        r.Fail(table, "has " + std::to_string(size) + " entries but is read at " +
                          std::to_string(top) + " (" + cap + ")");
    });
    return false;
}

void CheckCaps(const ContentReader& r, const DataManager& d, ContentProblems& problems) {
    const PublicBuildingData& p = d.publicBuilding;
    const int topLine = std::max(p.maxlineLevel[0], p.maxlineLevel[1]);
    Reaches(r, "foodUpPrice", d.foodUpPrice.size(), p.maxPayLevel, "maxPayLevel", problems);
    Reaches(r, "efficientUpPrice", d.efficientUpPrice.size(), p.maxEffLevel, "maxEffLevel",
            problems);
    Reaches(r, "lineUpPrice", d.lineUpPrice.size(), topLine, "maxlineLevel", problems);
    Reaches(r, "food1Value", d.food1Value.size(), p.maxEffLevel + 1, "maxEffLevel + 1", problems);
    // The food texts are read at entry level - 1, up to the top food level.
    const std::pair<const char*, const LanguageTexts*> foods[] = {
        {"cafeFood_en", &d.cafeFood},
        {"diningFood_en", &d.diningFood},
        {"cafeFoodLevel_en", &d.cafeFoodLevel},
        {"diningFoodLevel_en", &d.diningFoodLevel}};
    for (const auto& [field, texts] : foods) {
        // One short family stands for the others: they are read together.
        if (!Reaches(r, field, (*texts)[0].size(), p.maxPayLevel, "maxPayLevel", problems)) break;
    }
}

// The facility's volume with every unit at the top level; nothing when a table lacks it (it
// was reported where it was read).
std::optional<int> TopVolume(const std::vector<int>* const (&tables)[4]) {
    int total = 0;
    for (const std::vector<int>* table : tables) {
        if (table->size() < 4) return std::nullopt;
        total += table->back();
    }
    return total;
}

}  // namespace

void ReadPublicBuilding(const ContentReader& r, DataManager& data, ContentProblems& problems) {
    PublicBuildingData& p = data.publicBuilding;
    const auto coin = PerLevel(r, "publicBuildPrice", kPrice, problems);
    const auto water = PerLevel(r, "publicWaterPrice", kUnits, problems);
    const auto electric = PerLevel(r, "publicElecPrice", kUnits, problems);
    for (int level = 0; level < kPublicLevels; ++level)
        p.buildPrice[level] = {static_cast<float>(coin[level]), 0, water[level], electric[level]};
    p.buildMinutes = PerLevel(r, "publicBuildTime", kBuildMinutes, problems);
    p.diamondPrice = PerLevel(r, "publicDiamondPrice", kDiamonds, problems);
    p.hirePriceCafe = HirePrices(r, "hirePriceCafe", problems);
    p.hirePriceDin = HirePrices(r, "hirePriceDin", problems);
    // Waiters stay when the cafe becomes the dining hall: it must have room for all of them.
    if (!p.hirePriceDin.empty() && p.hirePriceDin.size() < p.hirePriceCafe.size()) {
        CollectProblem(problems, [&] {
            r.Fail("hirePriceDin",
                   "lists fewer waiters than hirePriceCafe; the cafe's waiters "
                   "stay when it becomes the dining hall");
        });
    }
    p.salary = PerLevel(r, "waiterSalary", kUnusedPrice, problems);
    p.maxPayLevel = Number(r, "maxPayLevel", kCap, problems);
    p.maxEffLevel = Number(r, "maxEffLevel", kCap, problems);
    p.maxlineLevel = PerLevel(r, "maxlineLevel", kCap, problems);
    p.payPerFoodLevel = Number(r, "payPerFoodLevel", kPrice, problems);
    p.diningFirstFoodPay = Number(r, "diningFirstFoodPay", kPrice, problems);
    CheckCaps(r, data, problems);
}

void CheckFacilityCoverage(const ContentReader& r, const DataManager& d,
                           ContentProblems& problems) {
    const int roomsLeft = kRoomCount - kRoomsBuiltAtStart;
    const Price& cafe = d.publicBuilding.buildPrice[0];
    const Price& dining = d.publicBuilding.buildPrice[1];
    struct Supply {
        const char* resource;
        const char* table;  // named in the message
        std::optional<int> top;
        int needed;
    };
    const std::vector<int>* const water[4] = {&d.waterMachineVolume, &d.waterBox0Volume,
                                              &d.waterBox1Volume, &d.waterBox2Volume};
    const std::vector<int>* const electric[4] = {&d.electricMachineVolume, &d.electricBox0Volume,
                                                 &d.electricBox1Volume, &d.electricBox2Volume};
    const Supply supplies[] = {
        {"water", "waterMachineVolume", TopVolume(water),
         roomsLeft * d.roomWaterPrice + cafe.water + dining.water},
        {"electricity", "electricMachineVolume", TopVolume(electric),
         roomsLeft * d.roomElectricPrice + cafe.electric + dining.electric},
    };
    for (const Supply& s : supplies) {
        if (!s.top || *s.top >= s.needed) continue;
        CollectProblem(problems, [&] {
            r.Fail(s.table, std::string("the ") + s.resource + " facility's top volume is " +
                                std::to_string(*s.top) + " but building the " +
                                std::to_string(roomsLeft) +
                                " rooms a new game lacks and the public building after its "
                                "last upgrade takes " +
                                std::to_string(s.needed));
        });
    }
}

}  // namespace game
