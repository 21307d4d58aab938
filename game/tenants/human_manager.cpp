/*
 * Walks a tenant's figure along waypoint paths outside its room and takes it through a visit to
 * the shop. Each walk fills targetPoint, runs a path tween and goes on from the tween's
 * completion: the check-in walk leads to cleaning and then to the roster, the walk out leads to
 * Shopping, which ends at a counter, in the queue or on the way onward. Tables keyed by waypoint
 * switch the looks shown and the way they face. All figures share the hub's nowTradeList and
 * lineList, so a figure must give up its entries there when it leaves early.
 */
#include "game/tenants/human_manager.h"

#include <algorithm>

#include "engine/platform/random.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/world_drawable.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/scene/templates.h"
#include "engine/store/preference_store.h"
#include "engine/tween/tweens.h"
#include "game/building/camera_move.h"
#include "game/building/public_records.h"
#include "game/building/room_manager.h"
#include "game/clock/time_controll.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/save_keys.h"
#include "game/tenants/human_move.h"
#include "game/tenants/human_opnion.h"
#include "game/tenants/init_human_move.h"
#include "game/tenants/tenant_names.h"
#include "game/ui/canvas_controll.h"

namespace game {

namespace {

namespace names = tenant_names;

// --- Timings, seconds ---
constexpr float kMoveIn = 10;       // cleaning up after the check-in walk
constexpr float kToQueue = 3;       // to a queue place
// Both the tween to the counter and the wait in WaiterTrade use this, so the figure has arrived
// when serving starts.
constexpr float kToCounter = 4;     // to a serving place
constexpr float kHandOver = 2.6f;   // the sale at the counter
constexpr float kToWork = 15;       // from the shop to work
constexpr float kBubbleShrink = 1;  // the bubble goes when a walk starts
constexpr float kTutorialGlide = 0.5f;
constexpr int kClosingHour = 23;  // the counter sends its customers home unserved

// Check-in walks by unit, and shop walks by unit, last longer further up.
struct Duration {
    float min, max;
};
// Indexed by unit, so units run from 0 to 2; a tenant of unit 1 walks in for 18 to 22 seconds.
constexpr Duration kCheckInWalk[] = {{15, 18}, {18, 22}, {21, 25}};
// SetShopRoad takes its range of valid units from the length of this table.
constexpr Duration kShopWalk[] = {{20, 26}, {30, 40}, {35, 45}};

// Sorting order of a tenant's slot during its check-in walk: the lower floors, the others.
constexpr int kCheckInOrderLow = 7;
constexpr int kCheckInOrderHigh = 13;
// Rooms 0 to 3 are low, room 4 is the first upstairs. The same limit picks the check-in sorting
// order and the look changes on the way to the shop.
constexpr int kLowRooms = 4;

// --- What the looks do at the waypoints of each walk ---

enum class CheckInStep { BagOn, BagOff, Right, Left };  // Right: x scale +1, Left: -1

// A row applies only when unit, path length and waypoint all match.
struct CheckInChange {
    int unit;
    int points;  // in the whole check-in path
    int waypoint;
    CheckInStep step;
};

// The path length is part of the key, so adding or removing a waypoint node in a road or a room's
// path silences its rows until they are changed too. A unit 0 path of 10 points puts the bag look
// on at waypoint 2 and off at 4, then faces right at 6, left at 7 and right at 8.
constexpr CheckInChange kCheckInChanges[] = {
    {0, 10, 2, CheckInStep::BagOn},  {0, 10, 4, CheckInStep::BagOff},
    {0, 10, 6, CheckInStep::Right},  {0, 10, 7, CheckInStep::Left},
    {0, 10, 8, CheckInStep::Right},  {0, 14, 2, CheckInStep::BagOn},
    {0, 14, 4, CheckInStep::BagOff}, {0, 14, 6, CheckInStep::Right},
    {0, 14, 8, CheckInStep::Left},   {0, 14, 12, CheckInStep::Right},
    {1, 10, 3, CheckInStep::Right},  {1, 10, 6, CheckInStep::Right},
    {1, 10, 7, CheckInStep::Left},   {1, 10, 8, CheckInStep::Right},
    {1, 14, 3, CheckInStep::Right},  {1, 14, 6, CheckInStep::Right},
    {1, 14, 8, CheckInStep::Left},   {1, 14, 12, CheckInStep::Right},
    {2, 10, 2, CheckInStep::Right},  {2, 10, 6, CheckInStep::Right},
    {2, 10, 7, CheckInStep::Left},   {2, 10, 8, CheckInStep::Right},
    {2, 14, 2, CheckInStep::Right},  {2, 14, 6, CheckInStep::Right},
    {2, 14, 8, CheckInStep::Left},   {2, 14, 12, CheckInStep::Right},
};

enum class Walk { ToShopUpstairs, ToShopDownstairs, Home, ShopToWork };

// 0 leaves a look as it is; for shown, +1 shows and -1 hides; for faces, the new x scale.
struct LookChange {
    Walk walk;
    int waypoint;
    int walkBackShown, straightShown;
    int walkBackFace, straightFace;
};

// A face can be set while its look is hidden, for a later row to show. Going to the shop from
// upstairs, waypoint 2 hides the straight look and turns it right; waypoint 6 shows it without a
// new face, so it appears facing right.
constexpr LookChange kLookChanges[] = {
    {Walk::ToShopUpstairs, 0, -1, +1, 0, -1},
    {Walk::ToShopUpstairs, 2, +1, -1, +1, +1},
    {Walk::ToShopUpstairs, 6, -1, +1, 0, 0},
    {Walk::ToShopUpstairs, 9, +1, -1, -1, 0},
    {Walk::ToShopDownstairs, 0, -1, +1, 0, -1},
    {Walk::ToShopDownstairs, 3, 0, 0, 0, +1},
    {Walk::ToShopDownstairs, 6, +1, -1, -1, 0},
    {Walk::Home, 0, 0, 0, +1, 0},
    {Walk::Home, 7, 0, 0, -1, 0},
    {Walk::ShopToWork, 0, -1, +1, 0, +1},
    {Walk::ShopToWork, 1, +1, -1, +1, 0},
    {Walk::ShopToWork, 2, -1, +1, -1, 0},
};

void ShowLook(const engine::Ref<engine::Node>& look, bool isShown) {
    if (engine::Node* n = look.Get()) n->SetActive(isShown);
}

// A look faces right with x scale +1 and left with -1.
void Face(const engine::Ref<engine::Node>& look, float xScale) {
    if (engine::Node* n = look.Get()) {
        // The x scale is replaced, not multiplied, so turning a look the way it already faces
        // changes nothing.
        const engine::Vec3 s = n->LocalScale();
        n->SetLocalScale({xScale, s.y, s.z});
    }
}

// Applies the rows for this walk and waypoint; a waypoint without a row leaves both looks as they
// are.
void ChangeLooks(Walk walk, int k, const engine::Ref<engine::Node>& walkBack,
                 const engine::Ref<engine::Node>& straight) {
    for (const LookChange& c : kLookChanges) {
        if (c.walk != walk || c.waypoint != k) continue;
        if (c.walkBackShown != 0) ShowLook(walkBack, c.walkBackShown > 0);
        if (c.straightShown != 0) ShowLook(straight, c.straightShown > 0);
        if (c.walkBackFace != 0) Face(walkBack, static_cast<float>(c.walkBackFace));
        if (c.straightFace != 0) Face(straight, static_cast<float>(c.straightFace));
    }
}

// The positions of the path's children in child order, which is therefore the walking order. No
// path gives no points, and Append then adds nothing.
std::vector<engine::Vec3> Waypoints(const engine::Node* path) {
    std::vector<engine::Vec3> points;
    if (!path) return points;
    for (int i = 0; i < path->ChildCount(); ++i)
        points.push_back(path->Child(i)->Position());
    return points;
}

// The points are taken by value, so the reversal never touches a list the caller keeps.
void Append(std::vector<engine::Vec3>& to, std::vector<engine::Vec3> points, bool reversed) {
    if (reversed) std::reverse(points.begin(), points.end());
    to.insert(to.end(), points.begin(), points.end());
}

// Gives null for an index outside the list as well as for an empty entry, so callers can pass type
// - 1 with type 0 and test only the result.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].Get() : nullptr;
}

}  // namespace

void HumanManager::Awake() {
    gameManager = GameManager::Instance(GetScene());
    // The resources are taken from the hub once, here; without a hub both stay unset and the walks
    // return early.
    if (GameManager* hub = gameManager.Get()) variable = hub->variable;
    opnion = GetNode().GetComponent<HumanOpnion>();
}

void HumanManager::Start() {
    SwitchState();
}

// --- The check-in walk ---

void HumanManager::SwitchState() {
    // A figure in another state stays where it is until something else, such as SetShopRoad, moves
    // it.
    if (humanState != HumanState::CheckIn) return;
    InitHumanMove* roster = InitHumanMove::Instance(GetScene());
    ConstManager* resources = variable.Get();
    GameManager* hub = gameManager.Get();
    if (!roster || !resources || !hub) return;
    // The room is the one selected at this moment, so it must still be the room the tenant signed
    // for when Start runs.
    nowRoom = resources->roomNum;
    HumanMove* slot = roster->Slot(nowRoom);
    if (!slot) return;
    // The slot has to be the parent before SetRoadMove, which changes the sorting group on the
    // figure's parent.
    GetNode().SetParent(slot->GetNode());
    slot->human = GetNode();
    if (engine::Node* start = hub->checkInPoint.Get()) GetNode().SetPosition(start->Position());
    ShowOnly(checkIn.Get());
    SetRoadMove(true);
}

void HumanManager::SetRoadMove(bool isCheckIn) {
    GameManager* hub = gameManager.Get();
    if (!hub) return;
    unitNum = HumanMove::Unit(nowRoom);
    outsideRoad = hub->outsideRoad ? hub->outsideRoad->Child(unitNum) : nullptr;
    allRoomPoint = hub->allRoomPoint;
    // Lets OnWaypointChange act; with false the path is walked without look changes.
    isCheck = isCheckIn;
    targetPoint.clear();
    // The unit's road from the street comes first, then the room's own path, both in child order.
    // Their joint length is what kCheckInChanges is matched against.
    Append(targetPoint, Waypoints(outsideRoad.Get()), false);
    Append(targetPoint, Waypoints(allRoomPoint ? allRoomPoint->Child(nowRoom) : nullptr), false);
    // The slot's order before the walk travels in the completion's capture, and EndCheckInWalk
    // puts it back.
    int noticed = 0;
    if (auto* group = GetNode().Parent()->GetComponent<engine::SortingGroup>()) {
        noticed = group->SortingOrder();
        // Room 3 gets order 7 and room 4 gets 13; without resources the room counts as high.
        const bool low = variable && variable->roomNum < kLowRooms;
        group->SetSortingOrder(low ? kCheckInOrderLow : kCheckInOrderHigh);
    }
    // There is no range check here: the unit worked out from the room must be 0 to 2.
    const Duration d = kCheckInWalk[unitNum];
    engine::Path(GetNode(), targetPoint, Draw(d.min, d.max), false)
        .SetEase(engine::Ease::Linear)
        .OnWaypoint([this](int k) { OnWaypointChange(k); })
        .OnComplete([this, noticed] { EndCheckInWalk(noticed); });
}

void HumanManager::EndCheckInWalk(int noticedOrder) {
    GameManager* hub = gameManager.Get();
    if (hub && hub->isGuide) {
        // The camera followed the newcomer in; it is the player's again.
        if (CameraMove* camera = CameraMove::Instance(GetScene())) {
            // Undoes what CheckIn::FollowNewcomer set up. The camera is a child of the figure
            // until now and has to leave it first, or it would go on moving with the figure during
            // its glide back.
            engine::Node& view = camera->GetNode();
            view.SetParent(GetScene().Root());
            camera->SetEnabled(true);
            engine::Move(view, tutorialView, kTutorialGlide).SetEase(engine::Ease::Linear);
        }
        if (CanvasControll* canvas = CanvasControll::Instance(GetScene())) {
            if (canvas->clickRoomBtn) canvas->clickRoomBtn->SetActive(true);
            if (canvas->leadTalk) canvas->leadTalk->SetActive(true);
            if (canvas->checkInMask) canvas->checkInMask->SetActive(false);
        }
    }
    // The raised order was for the walk only; the slot has its former one again before the
    // cleaning shows.
    if (auto* group = GetNode().Parent()->GetComponent<engine::SortingGroup>())
        group->SetSortingOrder(noticedOrder);
    StartRoutine("CheckInPathMove", CheckInPathMove());
}

// Shows the cleaning look for ten seconds, then the standing one, and finally asks the roster for
// the room's figure, using the look number in the room's record.
engine::Routine HumanManager::CheckInPathMove() {
    ShowOnly(clean.Get());
    if (auto* animator = clean ? clean->GetComponent<engine::Animator>() : nullptr)
        animator->SetInteger(names::kWalkState, names::kCleaning);
    co_await engine::Wait{kMoveIn};
    // Looked up again, since the look may have gone during the wait.
    if (auto* animator = clean ? clean->GetComponent<engine::Animator>() : nullptr)
        animator->SetInteger(names::kWalkState, names::kCleaned);
    ShowOnly(stand.Get());
    InitHumanMove* roster = InitHumanMove::Instance(GetScene());
    if (!roster) co_return;
    roster->InstantiateHumanAction(nowRoom, roster->Record(nowRoom).humanNum);
}

void HumanManager::OnWaypointChange(int k) {
    if (!isCheck) return;
    // The length of the path being walked, compared with each row's points to tell a short room
    // path from a long one.
    const int points = static_cast<int>(targetPoint.size());
    for (const CheckInChange& c : kCheckInChanges) {
        if (c.unit != unitNum || c.points != points || c.waypoint != k) continue;
        switch (c.step) {
            case CheckInStep::BagOn:
            // The check-in look is swapped for the straight look with its bag, or back, so the
            // three change together. The Right and Left steps turn only the check-in look.
            case CheckInStep::BagOff: {
                const bool on = c.step == CheckInStep::BagOn;
                ShowLook(checkIn, !on);
                ShowLook(straight, on);
                ShowLook(bag, on);
                break;
            }
            case CheckInStep::Right:
                Face(checkIn, 1);
                break;
            case CheckInStep::Left:
                Face(checkIn, -1);
                break;
        }
    }
}

// --- The walks to the shop and home ---

void HumanManager::SetShopRoad(bool isWork, int unit, int roomNum) {
    GameManager* hub = gameManager.Get();
    // Refuses before anything is changed: without a HumanMove the arrival would have nobody to
    // report to, and a unit above 2 has no duration.
    if (!hub || !move || unit < 0 || unit >= static_cast<int>(std::size(kShopWalk))) return;
    allRoomPoint = hub->allRoomPoint;
    unitNum = unit;
    if (opnion && opnion->opnionPop) {
        engine::Scale(*opnion->opnionPop, 0, kBubbleShrink).SetEase(engine::Ease::InBack);
    }
    // Room, road and direction must be set before SetRode, which builds the path from them.
    roomNumber = roomNum;
    workRoad = At(hub->workingToShopPoint, unit);
    isWorking = isWork;
    SetRode();
    GetNode().SetActive(true);
    ShowLook(stand, false);
    ShowLook(checkIn, false);
    ShowLook(straight, false);
    // Walks begin in this look. Going out, the row for waypoint 0 soon swaps it for the straight
    // one; going home it stays and only turns.
    ShowLook(walkBack, true);
    isUpStair = roomNumber >= kLowRooms;
    const Duration d = kShopWalk[unit];
    // The completion serves both directions and reads isWorking on arrival: going out ends in
    // Shopping, going home hands the tenant back to its HumanMove.
    engine::Path(GetNode(), targetPoint, Draw(d.min, d.max), false)
        .SetEase(engine::Ease::Linear)
        .OnWaypoint([this](int k) { WorkWayPointChange(k); })
        .OnComplete([this, roomNum] {
            HumanMove* home = move.Get();
            if (!home) return;
            if (isWorking) {
                home->humanState = HumanState::Shop;
                Shopping();
                return;
            }
            Face(walkBack, 1);
            home->humanState = HumanState::RoomMove;
            home->SetTarget();
            // The tenant is home and awake, so the shadow over its room goes; a room without one
            // is passed over.
            if (RoomManager* rooms = RoomManager::Instance(GetScene())) {
                if (engine::Node* shadow = At(rooms->sleepShadow, roomNum))
                    shadow->SetActive(false);
            }
        });
}

void HumanManager::SetRode() {
    std::vector<engine::Vec3> room =
        Waypoints(allRoomPoint ? allRoomPoint->Child(roomNumber) : nullptr);
    std::vector<engine::Vec3> shop = Waypoints(workRoad.Get());
    targetPoint.clear();
    // With a room path 1, 2, 3 and a shop road A, B, the way out is 3, 2, 1, A, B and the way home
    // B, A, 1, 2, 3.
    if (isWorking) {
        Append(targetPoint, std::move(room), true);
        Append(targetPoint, std::move(shop), false);
        return;
    }
    // The state changes when the walk home begins, not on arrival.
    if (HumanMove* home = move.Get()) home->humanState = HumanState::RoomMove;
    Append(targetPoint, std::move(shop), true);
    Append(targetPoint, std::move(room), false);
    Face(walkBack, 1);
}

void HumanManager::WorkWayPointChange(int k) {
    // The way home has one set of rows for all floors; only the way out differs between upstairs
    // and downstairs.
    ChangeLooks(!isWorking  ? Walk::Home
                : isUpStair ? Walk::ToShopUpstairs
                            : Walk::ToShopDownstairs,
                k, walkBack, straight);
}

void HumanManager::ShopToWorkRoad() {
    GameManager* hub = gameManager.Get();
    if (!hub) return;
    // All units share this one road, entry 0. It replaces the shop road in workRoad, which
    // SetShopRoad sets again for the next walk.
    workRoad = At(hub->workingToEndPoint, 0);
    targetPoint = Waypoints(workRoad.Get());
    // No end: the tenant stays at work until its day ends.
    engine::Path(GetNode(), targetPoint, kToWork, false)
        .SetEase(engine::Ease::Linear)
        .OnWaypoint([this](int k) { ShopToWorkPointChange(k); });
}

void HumanManager::ShopToWorkPointChange(int k) {
    ChangeLooks(Walk::ShopToWork, k, walkBack, straight);
}

// --- Shopping ---

void HumanManager::Shopping() {
    GameManager* hub = gameManager.Get();
    if (!hub) return;
    engine::PreferenceStore& prefs = *GetServices().prefs;
    buildState = Read(prefs, keys::kBuildLevel);
    waiters = Read(prefs, keys::kHasWaiterNum);
    // Being served takes a hired waiter, a shop that is built and no construction under way. If
    // one is missing, the tenant gives its opinion and moves on at once.
    if (waiters > 0 && Read(prefs, keys::kIsBuilding) != 1 && buildState != 0) {
        Face(walkBack, 1);
        ShopOpen(buildState);
        return;
    }
    if (opnion) opnion->ShopOpnion(false, buildState, roomNumber);
    LeaveTheShop();
}

void HumanManager::ShopOpen(int type) {
    // Used without a test because Shopping has already checked the hub. The figure tries a serving
    // place first, then the queue, and leaves when both are full.
    GameManager& hub = *gameManager;
    foodsLevel = LoadShopLevels(*this, hub.dataManager.publicBuilding, type);
    // One serving place per hired waiter: the serving table has them (the shop's hours and its
    // waiters' changes keep it so), as far as the shop has counters for them.
    const engine::Node* counters = At(hub.shopWaiterPoint, type - 1);
    // The smallest number wins: 3 waiters, a table of 2 places and 4 counters serve 2.
    const int serving = std::min({waiters, static_cast<int>(hub.nowTradeList.size()),
                                  counters ? counters->ChildCount() : 0});
    for (int k = 0; k < serving; ++k) {
        if (hub.nowTradeList[k]) continue;  // a place whose tenant is gone counts as free
        tradeNum = k;
        ShowLook(stand, false);
        ShowLook(walkBack, true);
        // Taken before the walk to the counter, so a figure arriving meanwhile sees the place as
        // occupied. servedType_ then tells ReleaseWaiter which shop's waiter to free.
        hub.nowTradeList[k] = this;
        servedType_ = type;
        StartRoutine("WaiterTrade", WaiterTrade(type));
        return;
    }
    // Tenants that are gone are dropped before counting, or they would use up the queue's
    // capacity.
    std::erase_if(hub.lineList, [](const engine::Ref<HumanManager>& r) { return !r; });
    const engine::Node* queue = At(hub.shopLinePoint, type - 1);
    // A lineValue of 2 at level 3 allows 6, but 5 spots in the scene limit the queue to 5.
    const int capacity =
        std::min(hub.dataManager.lineValue * foodsLevel[2], queue ? queue->ChildCount() : 0);
    const int queued = static_cast<int>(hub.lineList.size());
    if (queued < capacity) {
        // The count is also the next free index: with 3 waiting, the newcomer takes place 3, the
        // fourth spot.
        JoinQueue(type, queued);
        return;
    }
    buildState = Read(*GetServices().prefs, keys::kBuildLevel);
    if (opnion) opnion->ShopOpnion(true, buildState, roomNumber);
    LeaveTheShop();
}

void HumanManager::JoinQueue(int type, int place) {
    GameManager* hub = gameManager.Get();
    if (engine::Node* spot = ShopPlace(hub->shopLinePoint, type, place)) {
        engine::Move(GetNode(), spot->Position(), kToQueue)
            .SetEase(engine::Ease::Linear)
            .OnComplete([this] {
                ShowLook(walkBack, false);
                ShowLook(stand, true);
                Face(stand, -1);
            });
    }
    // Joins at once, not on arrival, so the next figure gets the following place. It also joins
    // when the scene has no spot for it.
    hub->lineList.emplace_back(this);
}

// One sale from start to end: 4 seconds to the counter, the serving time, then 2.6 seconds of
// handing over. A serving time of 5 makes 11.6 seconds. The hub and the waiter are looked up again
// after waits, as they may have gone.
engine::Routine HumanManager::WaiterTrade(int type) {
    if (engine::Node* counter = ShopPlace(gameManager->shopWaiterPoint, type, tradeNum)) {
        engine::Move(GetNode(), counter->Position(), kToCounter).SetEase(engine::Ease::Linear);
    }
    co_await engine::Wait{kToCounter};
    GameManager* hub = gameManager.Get();
    if (!hub) co_return;
    const std::vector<float>& serving = hub->dataManager.food1Value;
    // The level is held inside the list: with 5 entries, level 7 uses entry 4 and level -1 entry
    // 0. The empty case comes first because size() - 1 would wrap around.
    const float t =
        serving.empty()
            ? 0
            : serving[std::clamp<std::size_t>(static_cast<std::size_t>(std::max(0, foodsLevel[1])),
                                              0, serving.size() - 1)];
    if (engine::Animator* waiter = Waiter(type, tradeNum)) waiter->SetInteger(names::kWait, 1);
    if (anima) anima->SetInteger(names::kWalkState, names::kAtCounter);
    const TimeControll* clock = TimeControll::Instance(GetScene());
    // Tested once, on reaching the counter: a sale begun at 22 is finished even if the hour turns
    // 23 meanwhile. The waiter is already waiting by now, which WalkHomeUnserved undoes.
    if (clock && clock->hours == kClosingHour) {
        // Closing time: the place stays taken until the shop's table is rebuilt.
        WalkHomeUnserved();
        co_return;
    }
    co_await engine::Wait{t};
    if (engine::Animator* waiter = Waiter(type, tradeNum)) {
        waiter->SetInteger(names::kWait, 0);
        waiter->SetTrigger(names::kTrade);
    }
    if (anima) {
        anima->SetInteger(names::kWalkState, names::kAccepting);
        anima->SetTrigger(names::kAccept);
    }
    co_await engine::Wait{kHandOver};
    hub = gameManager.Get();
    if (!hub) co_return;
    // Coins and the counter change only after the handing over, so a sale that LeaveShop stops
    // earlier pays nothing and is not counted.
    if (ConstManager* resources = variable.Get())
        resources->SetCoin(
            static_cast<float>(hub->dataManager.publicBuilding.SalePay(foodsLevel[0], type)));
    ++hub->tenantsServed;
    // The coins fly up at the counter, where the sale was made.
    engine::TemplateLibrary* templates = GetServices().templates;
    if (engine::Node* counter = ShopPlace(hub->shopWaiterPoint, type, tradeNum);
        templates && counter)
        templates->Instantiate(hub->moneyFly, *counter);
    if (opnion) opnion->ShopOpnion(false, buildState, roomNumber);
    // The place is given up before the queue is called, so the table already shows it free.
    FreeServingPlace();
    hub->CallQueueHead();
    if (anima) anima->SetInteger(names::kWalkState, names::kWalking);
    ShowLook(walkBack, true);
    LeaveTheShop();
}

// Only this figure's own place: a table rebuilt meanwhile may have given it to another.
void HumanManager::FreeServingPlace() {
    GameManager* hub = gameManager.Get();
    if (!hub) return;
    for (auto& place : hub->nowTradeList) {
        if (place.Get() == this) place = nullptr;
    }
    ReleaseWaiter();
}

// The waiter stops holding an order for this figure, whichever way its sale ends. A place the
// rebuilt table has given to another customer is that customer's waiter now: left alone.
void HumanManager::ReleaseWaiter() {
    // 0 means no order is held, which makes a second call do nothing.
    if (servedType_ == 0) return;
    const GameManager* hub = gameManager.Get();
    const HumanManager* holder = hub ? At(hub->nowTradeList, tradeNum) : nullptr;
    // An empty place, or one beyond the table, has no other customer, so its waiter may be reset;
    // the same holds while this figure still has it.
    if (!holder || holder == this) {
        if (engine::Animator* waiter = Waiter(servedType_, tradeNum))
            waiter->SetInteger(names::kWait, 0);
    }
    servedType_ = 0;
}

void HumanManager::WalkHomeUnserved() {
    // Frees the waiter but not the place in the table; LeaveShop or a rebuild does that.
    ReleaseWaiter();
    ShowLook(walkBack, true);
    if (anima) anima->SetInteger(names::kWalkState, names::kWalking);
    SetShopRoad(false, unitNum, roomNumber);
}

void HumanManager::ShopClosed() {
    // Nobody is called from the queue, as the shop is closing. The waiter is released here
    // already, so the release in WalkHomeUnserved finds nothing to do.
    LeaveShop(false);
    WalkHomeUnserved();
}

void HumanManager::LeaveTheShop() {
    HumanMove* home = move.Get();
    // A gourmet came only to eat and goes home; any other job, or no HumanMove, leads to the road
    // to work.
    if (home && home->humanJob == HumanJob::Gourmet) {
        SetShopRoad(false, unitNum, roomNumber);
    } else {
        ShopToWorkRoad();
    }
}

void HumanManager::LeaveShop(bool callsQueue) {
    // The trade and the walk stop before the lists are cleared; a trade left running would go on
    // to pay and call the queue itself.
    StopRoutine("WaiterTrade");
    engine::KillTweensOf(GetNode());
    GameManager* hub = gameManager.Get();
    if (!hub) return;
    std::erase_if(hub->lineList,
                  [this](const engine::Ref<HumanManager>& r) { return !r || r.Get() == this; });
    // Only a figure that held a serving place makes room for the next customer; leaving the queue
    // opens no counter.
    bool freed = false;
    for (auto& place : hub->nowTradeList) {
        if (place.Get() != this) continue;
        place = nullptr;
        freed = true;
    }
    ReleaseWaiter();
    if (anima) anima->SetInteger(names::kWalkState, names::kWalking);
    if (freed && callsQueue) hub->CallQueueHead();
}

// --- Helpers ---

engine::Animator* HumanManager::Waiter(int type, int place) const {
    const GameManager* hub = gameManager.Get();
    if (!hub || type < 1) return nullptr;
    // Type 1 uses the café's waiters, every higher type the dining ones.
    return At(type == 1 ? hub->waiterAniCafe : hub->waiterAniDining, place);
}

engine::Node* HumanManager::ShopPlace(const std::vector<engine::Ref<engine::Node>>& shops, int type,
                                      int place) const {
    // Types count from 1 and the list from 0, so type 0 has no shop and gives null.
    const engine::Node* places = At(shops, type - 1);
    return places ? places->Child(place) : nullptr;
}

void HumanManager::CheckWiring(WiringCheck& check) const {
    // gameManager and variable are not listed because Awake fills them, and SetShopRoad tests move
    // itself.
    check.Need(anima, "HumanManager.anima");
    check.Need(stand, "HumanManager.stand");
    check.Need(walkBack, "HumanManager.walkBack");
    check.Need(checkIn, "HumanManager.checkIn");
    check.Need(clean, "HumanManager.clean");
    check.Need(straight, "HumanManager.straight");
    check.Need(bag, "HumanManager.bag");
    check.Need(opnion, "HumanManager.opnion");
}

void HumanManager::ShowOnly(engine::Node* look) {
    engine::Node& figure = GetNode();
    // The last child is left as it is: of 7 children, 0 to 5 are hidden. Hiding comes before
    // showing because the look is one of them; a null look just hides.
    for (int i = 0; i + 1 < figure.ChildCount(); ++i)
        figure.Child(i)->SetActive(false);
    if (look) look->SetActive(true);
}

// Drawn anew for each walk, so two tenants on the same path can take different times.
float HumanManager::Draw(float minInclusive, float maxInclusive) const {
    return GetServices().random->Range(minInclusive, maxInclusive);
}

}  // namespace game
