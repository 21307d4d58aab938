#pragma once
// The player's actions on a room's tenancy, in the pattern of core/player_action.h: recruit a
// candidate for a built, empty room, and sign the candidate's contract. Each is made for one
// room and run (or only checked, by a view) at once. The kick-out is a room action
// (building/room_actions.h).

#include "game/building/room_actions.h"
#include "game/core/player_action.h"

namespace game {

class ConstManager;

// The completion percentage of a room's furniture, as the room panel shows it.
float RoomCompletion(const ConstManager& resources, int room);
// Whether a recruitment range (0..3) is open to a room at this completion percentage.
bool RangeUnlocked(const DataManager& data, float completion, int range);
// What recruiting in a range costs while its counter ("range"+n: 1 + tenants signed) holds
// `times`.
int RecruitPriceOf(const DataManager& data, int range, int times);

// Pays for a recruitment in one range for a built, empty room whose furniture unlocks the
// range; free (Payment::Free) for a watched advert and during the tutorial. It writes nothing
// else: the candidate is drawn by the check-in page.
class RecruitTenantAction : public PlayerAction {
public:
    RecruitTenantAction(GameManager& hub, int room, int range, Payment payment)
        : PlayerAction(hub), room_(room), range_(range), payment_(payment) {}

private:
    Verdict Assess() const override;
    void Apply() override {}

    int room_;
    int range_;
    Payment payment_;
};

// The candidate a check-in page shows.
struct Candidate {
    int kind = 0;     // TenantType, the recruitment range
    int variant = 0;  // look variant 0..3: even a boy, odd a girl
    int name = 0;     // index into the name lists
};

// Signs a candidate into a built, empty room: the room is occupied, the tenant's record is
// saved, the range's price counter and the kind's check-in counter move on, and the player is
// paid twice the room's hourly rent, once.
class SignContractAction : public PlayerAction {
public:
    SignContractAction(GameManager& hub, int room, Candidate candidate)
        : PlayerAction(hub), room_(room), candidate_(candidate) {}

    // The coins signing pays (twice the room's hourly furniture rent).
    float Pay() const;

private:
    Verdict Assess() const override;
    void Apply() override;

    int room_;
    Candidate candidate_;
};

}  // namespace game
