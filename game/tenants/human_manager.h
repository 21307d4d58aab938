#pragma once
// HumanManager: how a tenant figure walks. A newly signed tenant walks in from the street along
// its unit's paths and spends ten seconds moving in; a resident walks to the shop when it sets
// off, is served by a free waiter, queues, or leaves when the queue is full, pays the player
// per sale and walks on to work (or home, for a Gourmet); at the end of its day it walks home.
// The figure's looks swap and turn at fixed waypoints of each walk.
//
// The shop's queue and serving places are shared by every tenant and live in the hub.

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"
#include "engine/time/routine.h"
#include "game/core/types.h"
#include "game/core/wiring.h"

namespace engine {
class Animator;
class Node;
}  // namespace engine

namespace game {

class ConstManager;
class GameManager;
class HumanMove;
class HumanOpnion;

class HumanManager : public engine::Component, public Wired {
public:
    // Walks to the shop (isWork) or home from wherever the figure stands.
    void SetShopRoad(bool isWork, int unit, int roomNum);
    // Starts shopping: served, queued or turned away. Also how a queued tenant is called.
    void Shopping();
    // Takes the figure out of the shop: its serving, its moves and its queue place go, and
    // the place it frees calls the next one in the queue (unless told not to: a fired
    // waiter's place is gone, not free). Safe when it is not at the shop.
    void LeaveShop(bool callsQueue = true);
    // The shop closes on this queued figure: it gives its place up and walks home unserved.
    void ShopClosed();
    // Hides every look of the figure (its opinion canvas stays) and shows `look`.
    void ShowOnly(engine::Node* look);
    void CheckWiring(WiringCheck& check) const override;

    engine::Ref<engine::Animator> anima;  // the walking look's counter animations
    HumanState humanState = HumanState::CheckIn;
    engine::Ref<engine::Node> stand, walkBack, checkIn, clean, straight;
    engine::Ref<engine::Node> bag;  // straight's "hand1/bag"
    engine::Ref<engine::Node> allRoomPoint, outsideRoad;
    std::vector<engine::Vec3> targetPoint;  // the path being built
    bool isCheck = false;
    int nowRoom = 0;
    engine::Ref<ConstManager> variable;
    engine::Ref<GameManager> gameManager;
    engine::Ref<engine::Node> workRoad;
    bool isWorking = false;
    int roomNumber = 0;
    int unitNum = 0;
    bool isUpStair = false;
    std::array<int, 3> foodsLevel{1, 1, 1};  // food, efficiency, queue
    int waiters = 0;
    engine::Ref<HumanOpnion> opnion;
    engine::Ref<HumanMove> move;
    int tradeNum = 0;
    int buildState = 0;
    engine::Vec3 tutorialView;  // where the camera goes once a tutorial tenant has arrived

protected:
    void Awake() override;
    void Start() override;

private:
    void SwitchState();
    void SetRoadMove(bool isCheckIn);
    void EndCheckInWalk(int noticedOrder);
    engine::Routine CheckInPathMove();
    void SetRode();
    void ShopOpen(int type);
    void JoinQueue(int type, int place);
    engine::Routine WaiterTrade(int type);
    void FreeServingPlace();
    void ReleaseWaiter();
    void WalkHomeUnserved();
    void LeaveTheShop();
    void ShopToWorkRoad();
    void OnWaypointChange(int k);
    void WorkWayPointChange(int k);
    void ShopToWorkPointChange(int k);
    engine::Animator* Waiter(int type, int place) const;
    engine::Node* ShopPlace(const std::vector<engine::Ref<engine::Node>>& shops, int type,
                            int place) const;
    float Draw(float minInclusive, float maxInclusive) const;

    int servedType_ = 0;  // the stage of the shop serving this figure at tradeNum, 0 when none
};

}  // namespace game
