#pragma once
// CheckIn: the check-in page, opened at the end of a recruitment. It shows one random candidate
// of the recruited kind (portrait, name, job, the kind's picture) and what signing pays: twice
// the room's hourly rent. Signing moves the candidate into the room the room panel shows: the
// contract action writes the room, the record, the coins and the counters; the page then tells
// the tasks, creates the tenant's figure in the room's slot of the tenant roster, from where it
// walks in, and in the tutorial lets the camera follow it.

#include <string>

#include "engine/i18n/change_notice.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/wiring.h"
#include "game/tenants/tenant_actions.h"
#include "game/ui/panel_contents.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class ConstManager;
class Recruit;
class RoomManager;

class CheckIn : public engine::Component, public PanelContents, public Wired {
public:
    static constexpr float kSignPause = 1;  // seconds the contract button rests after signing

    // The page is shown: a new candidate of the recruited range.
    void Refill() override;
    // Signs the candidate into the selected room (the contract button).
    void CheckInContractBtn();
    // Enables the contract button again.
    void ShowCheckInBtn();
    // The candidate on show.
    Candidate ShownCandidate() const { return {rangeNum, randomSex, randomName}; }
    void CheckWiring(WiringCheck& check) const override;

    float rentSingle = 0;
    engine::Ref<engine::Text> checkInJob;
    engine::Ref<engine::Image> checkInDetail;
    engine::Ref<engine::Text> checkInRentNum;
    engine::Ref<engine::Image> checkInHead;
    engine::Ref<engine::Text> checkInName;
    int rangeNum = 0;
    int humanNum = 0;
    engine::Ref<engine::Node> human;
    engine::Ref<RoomManager> roomManager;
    engine::Ref<ConstManager> variable;
    engine::Ref<Recruit> recruit;
    int randomSex = 0;
    int randomName = 0;
    engine::Ref<engine::Button> isClick;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int Room() const;
    void DrawCandidate();
    void ShowContract();
    void MakeFigure(int room);
    void FollowNewcomer();

    bool resting_ = false;  // the contract button rests after a signing
    engine::Subscription changes_;
};

}  // namespace game
