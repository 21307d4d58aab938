/*
 * Runs each action through one sequence: Assess sets the price, the resources held are compared
 * with it, and only an allowed verdict reaches Spend and then Apply.
 */
#include "game/core/player_action.h"

#include "game/core/const_manager.h"
#include "game/core/game_manager.h"

namespace game {

PlayerAction::PlayerAction(GameManager& hub) : hub_(hub), resources_(hub.variable.Get()) {}

const DataManager& PlayerAction::Data() const {
    return hub_.dataManager;
}

Verdict PlayerAction::Check() const {
    if (!resources_) return Refuse(Refusal::NoSuchTarget);
    Verdict verdict = Assess();
    if (!verdict.Allowed()) return verdict;
    verdict.shortfall = resources_->ShortOf(verdict.price);
    if (verdict.shortfall.Any()) verdict.refusal = Refusal::Unaffordable;
    return verdict;
}

Verdict PlayerAction::Run() {
    const Verdict verdict = Check();
    if (!verdict.Allowed()) return verdict;
    // Must stay alive past Apply: ended sooner, it would let views refresh with the price gone but
    // the writes missing.
    const ConstManager::ChangeBatch batch(*resources_);
    resources_->Spend(verdict.price);
    Apply();
    return verdict;
}

}  // namespace game
