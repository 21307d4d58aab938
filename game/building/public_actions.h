#pragma once
// The player's actions on the public building, in the pattern of core/player_action.h: start
// building its next level, and finish the construction under way at once.

#include "game/core/player_action.h"

namespace game {

// Where a construction is started from: the build list builds whatever comes next; the
// dining-hall panel only turns the cafe into the dining hall.
enum class PublicBuildFrom { BuildList, DiningPanel };

// Starts building the next level for its coin, water and electricity. Refused while a
// construction is under way (Busy), at the dining hall (AtLimit), and from the dining-hall
// panel unless the cafe stands (WrongState).
class BuildPublicAction : public PlayerAction {
public:
    BuildPublicAction(GameManager& hub, PublicBuildFrom from) : PlayerAction(hub), from_(from) {}

private:
    Verdict Assess() const override;
    void Apply() override;

    PublicBuildFrom from_;
};

// Completes the construction under way now, exactly as its countdown would; refused when none
// is under way (an advert's reward after the countdown ended, a second tap).
class FinishPublicBuildAction : public PlayerAction {
public:
    FinishPublicBuildAction(GameManager& hub, FinishPayment payment)
        : PlayerAction(hub), payment_(payment) {}

private:
    Verdict Assess() const override;
    void Apply() override;

    FinishPayment payment_;
};

}  // namespace game
