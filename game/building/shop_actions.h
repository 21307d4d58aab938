#pragma once
// The player's actions in the cafe and the dining hall, in the pattern of core/player_action.h:
// hire a waiter, fire one, and upgrade the food, the efficiency or the line.

#include "game/building/public_records.h"
#include "game/core/player_action.h"

namespace game {

// Hires the next waiter for its price, up to the most the shop has places for.
class HireWaiterAction : public PlayerAction {
public:
    explicit HireWaiterAction(GameManager& hub) : PlayerAction(hub) {}

private:
    Verdict Assess() const override;
    void Apply() override;
};

// Lets the last waiter go; refused with nobody left to fire.
class FireWaiterAction : public PlayerAction {
public:
    explicit FireWaiterAction(GameManager& hub) : PlayerAction(hub) {}

private:
    Verdict Assess() const override;
    void Apply() override;
};

// Raises one of the shop's three levels by one for its price, up to its top level.
class UpgradeShopAction : public PlayerAction {
public:
    UpgradeShopAction(GameManager& hub, ShopAttribute attribute)
        : PlayerAction(hub), attribute_(attribute) {}

private:
    Verdict Assess() const override;
    void Apply() override;

    ShopAttribute attribute_;
};

// The coins to raise an attribute from a level, from the content's price tables; 0 past them.
int ShopUpgradePrice(const DataManager& data, ShopAttribute attribute, int level);

}  // namespace game
