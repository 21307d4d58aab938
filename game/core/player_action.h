#pragma once
// PlayerAction: the one way the player changes the game.
//
// Every player action (build a room, finish it now, upgrade a piece, kick a tenant out, recruit,
// sign, hire, fire, upgrade the shop or a facility, claim a reward) is a small class derived
// from PlayerAction, made on the spot for its target and thrown away:
//
//     const Verdict done = UpgradeFurnitureAction(hub, room, kind).Run();
//     if (!done.Allowed()) return;  // nothing was charged or written
//
// - Check() says what Run() would do now, without changing anything: whether it is allowed, the
//   price it charges and, when refused, why and which resources are short. A view asks Check()
//   to enable its button and to show the price, so a button is enabled exactly when its action
//   would succeed and a label shows what will be charged.
// - Run() checks again at the moment it runs (the view may be stale: the coins fell, the room
//   changed state, an ad reward arrived late), and only when allowed spends the price and
//   writes the records. Buttons, ad rewards and the tutorial call Run(); none of them touches
//   the stores or ConstManager's lists behind it.
// - The price is checked and spent here, never by the action: an action only says what it
//   costs (Assess) and what it writes (Apply). Apply runs after the price is spent and may
//   rely on everything Assess found.
// - All writes of one Run() land in the stores at once and reach the disk in the frame's one
//   commit, so a change of several records is saved whole or not at all. ConstManager holds
//   its change notice until Run() returns, so views refresh once, on the finished change.
//
// Writing a new action: derive, take the hub and the target in the constructor, implement
// Assess() (state, caps, then Charge(price) or Refuse(reason)) and Apply() (the writes, through
// the record owners). The component's method the button is bound to (UpgradeFurniture,
// BuildingBtn, SpeedFinishedBtn, ...) stays the entry point: it calls Run() and, when that
// succeeds, does the presentation (sounds, panels, effects).

#include "game/core/price.h"

namespace game {

class ConstManager;
class GameManager;
struct DataManager;

// How a construction is finished at once: for its diamonds, or by a watched advert.
enum class FinishPayment { Diamonds, Advert };

class PlayerAction {
public:
    virtual ~PlayerAction() = default;

    // What Run() would do now; changes nothing.
    Verdict Check() const;
    // Checks, then, when allowed, spends the price and writes. Returns what it found.
    Verdict Run();

protected:
    explicit PlayerAction(GameManager& hub);

    GameManager& Hub() const { return hub_; }
    ConstManager& Resources() const { return *resources_; }
    const DataManager& Data() const;

    // Verdicts for Assess().
    static Verdict Charge(Price price) { return Verdict{Refusal::None, price, {}}; }
    static Verdict Refuse(Refusal why, Price price = {}) { return Verdict{why, price, {}}; }

private:
    // The state, caps and price of the action, before the wallet is looked at. Only called
    // with the resources present.
    virtual Verdict Assess() const = 0;
    // The writes, after the price was spent.
    virtual void Apply() = 0;

    GameManager& hub_;
    ConstManager* resources_;
};

}  // namespace game
