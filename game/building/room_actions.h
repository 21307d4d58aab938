#pragma once
// The player's actions on a room, in the pattern of core/player_action.h: build it, finish its
// construction now, upgrade a piece of its furniture, kick its tenant out. Each is made for one
// room and run (or only checked, by a view) at once.

#include "game/core/player_action.h"

namespace game {

// Starts building a room from the build list: the room must be unlocked and never built; it
// costs its coin price and the water and electricity every room takes.
class BuildRoomAction : public PlayerAction {
public:
    BuildRoomAction(GameManager& hub, int room) : PlayerAction(hub), room_(room) {}

private:
    Verdict Assess() const override;
    void Apply() override;

    int room_;
};

// Finishes a room under construction at once, for the diamond price of the time it has left
// or for a watched advert.
class FinishConstructionAction : public PlayerAction {
public:
    FinishConstructionAction(GameManager& hub, int room, FinishPayment payment)
        : PlayerAction(hub), room_(room), payment_(payment) {}

    // The diamonds that finish a build of `total` seconds with `remaining` left: one per minute
    // of the whole build, falling to the started minutes still to go whenever the progress the
    // panel shows reaches a fifth of the way with more than a minute left; it never rises.
    static int DiamondPrice(int total, int remaining);

private:
    Verdict Assess() const override;
    void Apply() override;

    int room_;
    FinishPayment payment_;
};

// How an upgrade is paid: with coins, or not at all (the tutorial's first upgrade).
enum class Payment { Coins, Free };

// Raises one piece of a built room's furniture by a level, up to its kind's cap.
class UpgradeFurnitureAction : public PlayerAction {
public:
    UpgradeFurnitureAction(GameManager& hub, int room, int kind, Payment payment = Payment::Coins)
        : PlayerAction(hub), room_(room), kind_(kind), payment_(payment) {}

private:
    Verdict Assess() const override;
    void Apply() override;
    int Level() const;

    int room_;
    int kind_;
    Payment payment_;
};

// Sends an occupied room's tenant away: the tenant roster marks the record gone and removes
// the tenant, a pending event of that room is dropped and the room is empty again. Refused
// without a roster.
class KickOutTenantAction : public PlayerAction {
public:
    KickOutTenantAction(GameManager& hub, int room) : PlayerAction(hub), room_(room) {}

private:
    Verdict Assess() const override;
    void Apply() override;

    int room_;
};

}  // namespace game
