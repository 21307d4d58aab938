/*
 * Decides whether a waiter can be hired or let go, or a shop attribute raised, and at what coin
 * price, then changes the stored records. Assess only reads: it turns the shop's level, waiter
 * count and attribute levels into a refusal or a charge. Apply reads the records afresh and tests
 * nothing, so it must follow an Assess that allowed the same action.
 */
#include "game/building/shop_actions.h"

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"

namespace game {

namespace {

// A level outside the table gives 0 instead of an invalid read: with three entries, 2 reads the
// last and 3 gives 0.
int Entry(const std::vector<int>& table, int index) {
    return index >= 0 && index < static_cast<int>(table.size()) ? table[index] : 0;
}

}  // namespace

int ShopUpgradePrice(const DataManager& data, ShopAttribute attribute, int level) {
    switch (attribute) {
        case ShopAttribute::Food:
            return Entry(data.foodUpPrice, level);
        case ShopAttribute::Efficiency:
            return Entry(data.efficientUpPrice, level);
        case ShopAttribute::Line:
            return Entry(data.lineUpPrice, level);
    }
    return 0;
}

// --- Hire ---

Verdict HireWaiterAction::Assess() const {
    const int level = PublicLevel(Hub());
    if (level == 0) return Refuse(Refusal::WrongState);  // no shop to work in
    const std::vector<int>& prices = Data().publicBuilding.HirePrices(level);
    const int waiters = WaiterCount(Hub());
    // The waiters already hired index the next one's price: with three prices, two waiters pay
    // prices[2], and a third waiter ends hiring.
    if (waiters >= static_cast<int>(prices.size())) return Refuse(Refusal::AtLimit);
    return Charge({static_cast<float>(prices[waiters]), 0, 0, 0});
}

void HireWaiterAction::Apply() {
    const int waiters = WaiterCount(Hub()) + 1;
    SetWaiterCount(Hub(), waiters);
    Hub().NowWaiterTradeRefresh(waiters, false);
}

// --- Fire ---

Verdict FireWaiterAction::Assess() const {
    // Keeps Apply from taking the count below zero.
    if (WaiterCount(Hub()) == 0) return Refuse(Refusal::AtLimit);
    return Charge({});
}

void FireWaiterAction::Apply() {
    const int waiters = WaiterCount(Hub()) - 1;
    SetWaiterCount(Hub(), waiters);
    Hub().NowWaiterTradeRefresh(waiters, true);
}

// --- Upgrade ---

Verdict UpgradeShopAction::Assess() const {
    const int level = PublicLevel(Hub());
    if (level == 0) return Refuse(Refusal::WrongState);
    const PublicBuildingData& data = Data().publicBuilding;
    const int at = LoadShopLevels(Hub(), data, level)[static_cast<int>(attribute_)];
    if (at >= ShopTopLevel(data, attribute_, level)) return Refuse(Refusal::AtLimit);
    // Priced by the level being left: going from 2 to 3 reads entry 2.
    return Charge({static_cast<float>(ShopUpgradePrice(Data(), attribute_, at)), 0, 0, 0});
}

void UpgradeShopAction::Apply() {
    const int level = PublicLevel(Hub());
    // The levels are loaded and saved as one set, so the other attributes keep their values.
    ShopLevels levels = LoadShopLevels(Hub(), Data().publicBuilding, level);
    levels[static_cast<int>(attribute_)] += 1;
    SaveShopLevels(Hub(), levels);
}

}  // namespace game
