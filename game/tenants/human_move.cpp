/*
 * Runs one room's tenant as a small state machine: schedule notices, filtered by job, lead to
 * changes of humanState, and only RoomMove lets a pose or an event start. One pass of the pose
 * routine draws a pose, fits it to the furniture level, glides the figure there and plays it; the
 * routine does not loop, so a further pass needs another SetTarget. An event is at first just a
 * flag, starts when the next pose is reached, and ends through SetEventState(true), which asks for
 * a new pose. The hub and the preference store carry the event beyond this room and across
 * restarts.
 */
#include "game/tenants/human_move.h"

#include <string_view>

#include "engine/platform/random.h"
#include "engine/render/animator.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/store/preference_store.h"
#include "engine/tween/tweens.h"
#include "game/building/room_manager.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/save_keys.h"
#include "game/tenants/animation_set.h"
#include "game/tenants/human_manager.h"
#include "game/tenants/human_opnion.h"
#include "game/tenants/init_human_move.h"
#include "game/tenants/tenant_names.h"

namespace game {

namespace {

namespace names = tenant_names;

constexpr int kStandPoses = 3;  // the first three poses stand, in any room
constexpr int kToiletPose = 3;  // pose objects 3 and 4 are the two toilet poses
constexpr int kToilet2Pose = 4;
constexpr int kUnplacedChildren = 2;    // the "sleep" pose and the figure are never chosen
constexpr int kStandingComment = 999;   // the level passed with an idle remark
constexpr float kPoseApproach = 0.3f;   // seconds to reach a pose
constexpr float kEventButtonSway = 60;  // reference units the event button sways by
constexpr float kEventButtonSwayTime = 0.5f;

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

void HumanMove::Start() {
    if (GameManager* hub = GameManager::Instance(GetScene())) variables = hub->variable;
    if (HasTenant()) {
        humanManager = human->GetComponent<HumanManager>();
        // An event that was pending when the game stopped resumes at the next pose.
        if (Read(*GetServices().prefs, keys::kEventHappened) == roomNum) {
            if (GameManager* hub = GameManager::Instance(GetScene())) hub->eventRoomNum = roomNum;
            SetRandomEvent();
        }
    }
    // The button's resting place is taken before any sway moves it; ShowEventButtons puts it back
    // here each time.
    if (engine::Node* button = eventBtn.Get()) initEventBtnPos = button->AnchoredPosition();
}

// --- Notices ---

void HumanMove::SleepNotify(HumanJob job) {
    if (job == humanJob && HasTenant()) SetSleep(true);
}

void HumanMove::WakeUp(HumanJob job) {
    if (job == humanJob && HasTenant()) SetSleep(false);
}

void HumanMove::GoShopping(HumanJob) {}

void HumanMove::GoToWork(HumanJob job, bool isInit) {
    if (job == humanJob && HasTenant()) ToShopping(isInit);
}

void HumanMove::GetOffWork(HumanJob job) {
    if (job != humanJob || !HasTenant()) return;
    HumanManager* walker = human->GetComponent<HumanManager>();
    if (!walker) return;
    // A tenant still queuing at the end of its day gives its place up before it walks home.
    walker->LeaveShop();
    ShowSleepShadow(false);
    walker->SetShopRoad(false, Unit(roomNum), roomNum);
}

// --- Sleeping and setting off ---

void HumanMove::SetSleep(bool isSleep) {
    if (!HasTenant()) return;
    // Done for sleeping and waking alike, so the figure holds no queue or serving place once its
    // state changes.
    if (HumanManager* walker = human->GetComponent<HumanManager>()) walker->LeaveShop();
    engine::Node* sleep = SleepPose();
    if (isSleep) {
        humanState = HumanState::Sleep;
        // Must precede the hiding: a routine still waiting out its approach would otherwise resume
        // and show its pose beside the sleeping one.
        StopRoutine("SetTargetAnima");
        HidePoses(false);
        if (sleep) {
            sleep->SetActive(true);  // showing resets the animator: set it afterwards
            if (auto* animator = sleep->GetComponent<engine::Animator>())
                animator->SetInteger(names::kSleep, 1);
        }
    } else {
        // Set before SetTarget below, which does nothing in any other state.
        humanState = HumanState::RoomMove;
        human->SetActive(true);
        if (sleep && sleep->ActiveSelf()) {
            if (auto* animator = sleep->GetComponent<engine::Animator>())
                animator->SetInteger(names::kSleep, 0);
            sleep->SetActive(false);
        }
        SetTarget();
    }
    ShowSleepShadow(isSleep);
}

// The routine is stopped and the poses are hidden even in a slot without a figure; everything
// after that needs one.
void HumanMove::ToShopping(bool isInit) {
    if (HasTenant()) humanManager = human->GetComponent<HumanManager>();
    if (HumanManager* walker = humanManager.Get()) walker->LeaveShop();
    StopRoutine("SetTargetAnima");
    HidePoses(false);
    if (!HasTenant()) return;
    // HidePoses(false) has just hidden the figure along with the poses, so it is shown again for
    // the walk.
    human->SetActive(true);
    ShowSleepShadow(true);  // the room stays dark while its tenant is away
    GameManager* hub = GameManager::Instance(GetScene());
    if (isInit) {
        // Already at work: not at home, so no pose and no event starts there.
        humanState = HumanState::Shop;
        // The walk home starts from wherever the figure stands, so a tenant already at work is put
        // at the work point first.
        if (hub && hub->workPoint) human->SetPosition(hub->workPoint->Position());
    } else if (HumanManager* walker = humanManager.Get()) {
        walker->SetShopRoad(true, Unit(roomNum), roomNum);
    }
}

// --- Poses ---

void HumanMove::SetTarget() {
    if (!HasTenant() || humanState != HumanState::RoomMove) return;
    StopRoutine("SetTargetAnima");
    // The name is the handle by which SetSleep, ToShopping and Vacate stop this routine, so all of
    // them must use the same string.
    StartRoutine("SetTargetAnima", SetTargetAnima());
}

engine::Routine HumanMove::SetTargetAnima() {
    engine::Node* poses = animationParent.Get();
    HumanManager* walker = HasTenant() ? human->GetComponent<HumanManager>() : nullptr;
    if (!poses || !walker) co_return;
    HidePoses(true);
    // The upper bound is exclusive: with 12 children the draw gives 0 to 9, leaving out the last
    // two. An event draws 0 to 2, a standing pose that needs no furniture.
    num = isEvent ? Draw(0, kStandPoses) : Draw(0, poses->ChildCount() - kUnplacedChildren);
    engine::Node* chosen = Pose(num);
    if (!chosen) co_return;
    animaNames = chosen->Name();
    if (!isEvent) ChooseFurniturePose(*chosen);
    // Fetched again because ChooseFurniturePose may have changed num, for instance from a locked
    // kitchen to a standing pose.
    engine::Node* target = Pose(num);
    if (!target) co_return;
    // A substring test, so "sit2" counts as seated too. Seated poses are approached with the
    // walkBack look, the others with stand.
    const bool seated = Contains(animaNames, "bed") || Contains(animaNames, "sit");
    const engine::Ref<engine::Node> approach = seated ? walker->walkBack : walker->stand;
    walker->ShowOnly(approach.Get());
    // The figure and the poses are children of the same node, so the pose's local position can be
    // used directly as the figure's goal. The wait below lasts as long as the glide.
    engine::MoveLocal(*human, target->LocalPosition(), kPoseApproach).SetEase(engine::Ease::Linear);
    co_await engine::Wait{kPoseApproach};

    // The slot may have been emptied meanwhile: only what is still there goes on.
    target = Pose(num);
    if (!target || !HasTenant()) co_return;
    // Only the approach look is hidden; the figure's node stays active, so an opinion can still
    // appear over the pose.
    if (engine::Node* look = approach.Get()) look->SetActive(false);
    target->SetActive(true);
    if (isEvent) {
        // An event pose ends the pass here, with no trigger and no opinion; SetEventState(true)
        // later starts the next one.
        SetEventState(false);
        co_await engine::NextFrame{};
        co_return;
    }
    if (!Contains(animaNames, "stand")) {
        if (engine::Node* effect = target->Find(names::kSwitchEffect)) {
            if (auto* emitter = effect->GetComponent<engine::ParticleEmitter>()) emitter->Play();
        }
    }
    if (auto* animator = target->GetComponent<engine::Animator>()) animator->SetTrigger(animaNames);
    // Only a 9 out of 0 to 9 passes, so one pose in ten brings an opinion.
    if (Draw(0, 10) > 8) {
        if (auto* opinion = human->GetComponent<HumanOpnion>())
            opinion->AddOpnion(chatName, furniLevel, roomNum);
    }
}

// The pose the furniture allows, and what the tenant would talk about.
void HumanMove::ChooseFurniturePose(engine::Node& pose) {
    // A pose without an AnimationSet keeps its node name as the trigger and leaves num, chatName
    // and furniLevel untouched.
    const AnimationSet* set = pose.GetComponent<AnimationSet>();
    if (!set) return;
    switch (set->animaType) {
        case AnimaType::Table: {
            // Level 0 turns the pose into a standing one, levels 1 and 2 keep the pose's own name
            // as trigger, and 3 or more plays "sit2". The opinion is about the table in every
            // case, even at level 0.
            const int level = FurnitureLevel(FurnitureTypes::Table);
            isUnlock = level > 0;
            if (level >= 3) {
                animaNames = "sit2";
            } else if (!isUnlock) {
                animaNames = "stand";
                num = Draw(0, kStandPoses);
            }
            chatName = "Table";
            furniLevel = level;
            break;
        }
        case AnimaType::Toilet: {
            const int level = FurnitureLevel(FurnitureTypes::Toilet);
            // There is no locked case here: levels 0 to 2 use pose 3 with "toilet", and level 3
            // upwards uses pose 4 with "toilet2". Trigger and pose index must change together.
            const bool fine = level > 2;
            animaNames = fine ? "toilet2" : "toilet";
            num = fine ? kToilet2Pose : kToiletPose;
            chatName = "Toilet";
            furniLevel = level;
            break;
        }
        case AnimaType::BathRoom:
        case AnimaType::Kitchen: {
            const bool bath = set->animaType == AnimaType::BathRoom;
            const int level = FurnitureLevel(bath ? FurnitureTypes::Bath : FurnitureTypes::Kitchen);
            isUnlock = level > 0;
            if (!isUnlock) {
                animaNames = "stand";
                num = Draw(0, kStandPoses);
            }
            chatName = bath ? "BathRoom" : "Kitchen";
            furniLevel = level;
            break;
        }
        case AnimaType::Stand: {
            // Of the ten values, 8 and 9 give an idle remark, 4 to 7 talk about the bed and 0 to 3
            // about the decoration.
            const int r = Draw(0, 10);
            if (r >= 8) {
                chatName = "Stand";
                furniLevel = kStandingComment;
            } else if (r >= 4) {
                chatName = "Bed";
                furniLevel = FurnitureLevel(FurnitureTypes::Bed);
            } else {
                chatName = "Deco";
                furniLevel = FurnitureLevel(FurnitureTypes::Deco);
            }
            break;
        }
        default:
            break;
    }
}

// --- Events ---

void HumanMove::SetRandomEvent() {
    GameManager* hub = GameManager::Instance(GetScene());
    // The hub's flag admits one event at a time across rooms, and a tenant who is asleep or out is
    // passed over.
    if (!hub || !HasTenant() || humanState != HumanState::RoomMove || hub->isEvent) return;
    engine::PreferenceStore& prefs = *GetServices().prefs;
    const bool stored = Read(prefs, keys::kEventHappened) == roomNum;
    // A draw of 7, 8 or 9 starts an event; a stored event for this room starts whatever the draw.
    // This only marks it as pending: the buttons wait for the next pose.
    isEvent = Draw(0, 10) > 6 || stored;
    hub->isEvent = isEvent;
    hub->eventHuman = this;
    Write(prefs, keys::kEventHappened, isEvent ? roomNum : keys::kNoEvent);
}

void HumanMove::SetEventState(bool isEnd) {
    if (!HasTenant()) return;
    isEvent = !isEnd;
    GameManager* hub = GameManager::Instance(GetScene());
    // num still points at the pose the routine stopped on, so start and end set the flag on the
    // same animator.
    engine::Node* pose = Pose(num);
    engine::Animator* animator = pose ? pose->GetComponent<engine::Animator>() : nullptr;
    if (!isEnd) {
        if (animator) animator->SetInteger(names::kEventStand, 1);
        // No schedule while the event waits for its chat.
        Unregister();
        eventStarted_ = true;
        if (hub) {
            // The cast carries the number over unchanged, so both enums must give the same value
            // to the same kind of tenant.
            hub->jobEvent = static_cast<TenantType>(humanJob);
            if (InitHumanMove* roster = InitHumanMove::Instance(GetScene()))
                hub->humanSexNum = roster->Record(roomNum).humanSex;
            hub->eventRoomNum = roomNum;
        }
    } else {
        Write(*GetServices().prefs, keys::kEventHappened, keys::kNoEvent);
        Register();
        eventStarted_ = false;
        if (animator) animator->SetInteger(names::kEventStand, 0);
    }
    ShowEventButtons(!isEnd);
    // Comes last because isEvent is already false by now, so the new pass draws from all the poses
    // instead of the standing ones.
    if (isEnd) SetTarget();
}

void HumanMove::ShowEventButtons(bool isPending) {
    if (HasTenant()) {
        if (auto* opinion = human->GetComponent<HumanOpnion>()) {
            if (engine::Node* own = opinion->EventButtonNode()) own->SetActive(isPending);
        }
    }
    engine::Node* button = eventBtn.Get();
    if (!button) return;
    // Every start and end kills the sway, or the endless loops would pile up.
    engine::KillTweensOf(*button);
    // A killed sway can leave the button partway. Resetting it first keeps each new sway starting
    // from the same x, so the offset never adds up.
    button->SetAnchoredPosition(initEventBtnPos);
    button->SetActive(isPending);
    if (isPending) {
        // Moves 60 units in half a second and back in the next half, endlessly, until the next
        // call kills it.
        engine::MoveLocalX(*button, button->LocalPosition().x + kEventButtonSway,
                           kEventButtonSwayTime)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

// --- The roster's side ---

bool HumanMove::HasTenant() const {
    return human.Get() != nullptr;
}

void HumanMove::Register() {
    GameManager* hub = GameManager::Instance(GetScene());
    // The flag changes only once the hub is found, so a call made without a hub can simply be
    // repeated later.
    if (registered_ || !hub) return;
    hub->AddObserver(*this);
    registered_ = true;
}

void HumanMove::Unregister() {
    GameManager* hub = GameManager::Instance(GetScene());
    if (!registered_ || !hub) return;
    hub->RemoveObserver(*this);
    registered_ = false;
}

void HumanMove::Vacate() {
    StopRoutine("SetTargetAnima");
    if (HasTenant()) {
        // The shop is left while human still points at the figure; the references are cleared at
        // the very end for this reason.
        if (HumanManager* walker = human->GetComponent<HumanManager>()) walker->LeaveShop();
    }
    // A pending event has shown no buttons yet, so only a started one has any to hide.
    if (isEvent && eventStarted_) ShowEventButtons(false);
    isEvent = false;
    eventStarted_ = false;
    // Another room's tenant may be the hub's event figure, and that one must stay.
    if (GameManager* hub = GameManager::Instance(GetScene()); hub && hub->eventHuman == this)
        hub->eventHuman = nullptr;
    Unregister();
    // Keeps SetTarget and SetRandomEvent idle until the slot is given a new state.
    humanState = HumanState::CheckIn;
    human = nullptr;
    animationParent = nullptr;
    humanManager = nullptr;
}

void HumanMove::CheckWiring(WiringCheck& check) const {
    check.Need(eventBtn, "HumanMove.eventBtn");
}

int HumanMove::Unit(int room) {
    return room < 8 ? 0 : room < 16 ? 1 : 2;
}

// --- Helpers ---

engine::Node* HumanMove::Pose(int index) const {
    engine::Node* poses = animationParent.Get();
    return poses ? poses->Child(index) : nullptr;
}

engine::Node* HumanMove::SleepPose() const {
    engine::Node* poses = animationParent.Get();
    return poses ? poses->Find(names::kSleepPose) : nullptr;
}

void HumanMove::HidePoses(bool keepFigure) {
    engine::Node* poses = animationParent.Get();
    if (!poses) return;
    // Hiding the figure also hides its opinion canvas, so a running opinion is cut short first.
    // With keepFigure the figure stays visible and its opinion runs on.
    if (!keepFigure && HasTenant()) {
        if (auto* opinion = human->GetComponent<HumanOpnion>()) opinion->CutShort();
    }
    for (int i = 0; i < poses->ChildCount(); ++i) {
        engine::Node* child = poses->Child(i);
        if (!(keepFigure && child == human.Get())) child->SetActive(false);
    }
}

void HumanMove::ShowSleepShadow(bool isShown) const {
    RoomManager* rooms = RoomManager::Instance(GetScene());
    if (!rooms || roomNum < 0 || roomNum >= static_cast<int>(rooms->sleepShadow.size())) return;
    if (engine::Node* shadow = rooms->sleepShadow[roomNum].Get()) shadow->SetActive(isShown);
}

int HumanMove::FurnitureLevel(FurnitureTypes kind) const {
    ConstManager* resources = variables.Get();
    // Missing data and a room beyond the list read as level 0, which the pose choice treats as
    // furniture not yet unlocked.
    if (!resources) return 0;
    const std::vector<int>& levels = resources->LevelList(static_cast<int>(kind));
    return roomNum >= 0 && roomNum < static_cast<int>(levels.size()) ? levels[roomNum] : 0;
}

int HumanMove::Draw(int minInclusive, int maxExclusive) const {
    return GetServices().random->Range(minInclusive, maxExclusive);
}

}  // namespace game
