#pragma once
// Price and Verdict: what a player action costs in the four resources, and what checking it
// found (see player_action.h).

namespace game {

// What an action takes from the player. Coins are fractional like the coins held.
struct Price {
    float coin = 0;
    int diamond = 0;
    int water = 0;
    int electric = 0;

    bool operator==(const Price&) const = default;
};

// Which resources held now are below a price.
struct Shortfall {
    bool coin = false;
    bool diamond = false;
    bool water = false;
    bool electric = false;

    bool Any() const { return coin || diamond || water || electric; }
    bool operator==(const Shortfall&) const = default;
};

// Why an action cannot run now.
enum class Refusal {
    None,          // it can
    NoSuchTarget,  // no such room, piece or record, or no resources to charge
    WrongState,    // the target is not in the state the action needs (a room not built yet)
    AtLimit,       // a level cap, a most or a least (the top level, no waiter left to fire)
    Unaffordable,  // the price is more than what is held (see the shortfall)
    Busy,          // something the action waits for is still running
};

// What checking an action found: whether it may run, the price it charges (also when refused,
// so a view can show it) and what is short.
struct Verdict {
    Refusal refusal = Refusal::None;
    Price price;
    Shortfall shortfall;

    bool Allowed() const { return refusal == Refusal::None; }
};

}  // namespace game
