/*
 * Decides whether the public building's construction may start or be finished at once, and at what
 * price; Assess gives the verdict from the stored records and Apply changes them.
 */
#include "game/building/public_actions.h"

#include "game/building/public_records.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"

namespace game {

Verdict BuildPublicAction::Assess() const {
    const int level = PublicLevel(Hub());
    // Tested before the price is looked up, because the top level has no next one to build.
    if (level >= kPublicTopLevel) return Refuse(Refusal::AtLimit);
    const Price& price = Data().publicBuilding.BuildPrice(level);
    if (IsPublicBuilding(Hub())) return Refuse(Refusal::Busy, price);
    if (from_ == PublicBuildFrom::DiningPanel && level != 1)
        return Refuse(Refusal::WrongState, price);
    return Charge(price);
}

void BuildPublicAction::Apply() {
    StartPublicConstruction(Hub());
}

Verdict FinishPublicBuildAction::Assess() const {
    if (!IsPublicBuilding(Hub())) return Refuse(Refusal::WrongState);
    const int level = PublicLevel(Hub());
    if (level >= kPublicTopLevel) return Refuse(Refusal::AtLimit);
    // Priced by the level standing: finishing the dining hall over a level 1 cafe costs
    // diamondPrice[1], an advert 0.
    const int diamonds =
        payment_ == FinishPayment::Diamonds ? Data().publicBuilding.diamondPrice[level] : 0;
    return Charge({0, diamonds, 0, 0});
}

void FinishPublicBuildAction::Apply() {
    CompletePublicConstruction(Hub());
}

}  // namespace game
