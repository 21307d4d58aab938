#pragma once
// HumanMove: the life at home of one room's tenant. Every room slot of the roster carries one.
// It hears the clock's schedule notices for its tenant's kind and makes the tenant sleep, wake,
// set off for the shop and work, or come home; while the tenant is at home and up it runs the
// pose routine (walk to an activity of the room, play it, now and then voice an opinion about
// that furniture). It also decides when the tenant's random event starts and shows its buttons.
//
// The tenant's nodes: the pose set (animationParent), whose children are the pose objects, the
// "sleep" pose second to last and the figure (human) last. A slot without a live figure
// ignores every notice.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"
#include "engine/time/routine.h"
#include "game/core/sleep_observer.h"
#include "game/core/types.h"
#include "game/core/wiring.h"

namespace engine {
class Node;
}

namespace game {

class ConstManager;
class HumanManager;

class HumanMove : public engine::Component, public SleepObserver, public Wired {
public:
    // --- The clock's notices (each ignores other kinds) ---
    void SleepNotify(HumanJob job) override;
    void WakeUp(HumanJob job) override;
    void GoShopping(HumanJob job) override;  // never sent
    void GoToWork(HumanJob job, bool isInit) override;
    void GetOffWork(HumanJob job) override;
    // Whether this tenant's event starts (no kind filter; three chances in ten).
    void SetRandomEvent() override;

    // Starts the pose routine when the tenant is home and up; a running one stops first, so a
    // tenant never runs two pose chains.
    void SetTarget();
    // Starts (false) or ends (true) the tenant's event.
    void SetEventState(bool isEnd);
    void SetSleep(bool isSleep);
    void ToShopping(bool isInit);

    // --- The roster's side ---
    // Whether the slot has a live tenant figure.
    bool HasTenant() const;
    // Registers with the hub's broadcast unless already registered, and the reverse.
    void Register();
    void Unregister();
    bool IsRegistered() const { return registered_; }
    // Empties the slot for a kick-out: stops the pose routine, takes the figure out of the
    // shop, ends its event (pending or started) and unregisters. The roster destroys the nodes.
    void Vacate();
    // The unit of a room, which chooses its paths and walk times: 0 for rooms 0..7, 1 for
    // 8..15, 2 above.
    static int Unit(int room);
    void CheckWiring(WiringCheck& check) const override;

    int roomNum = 0;
    HumanState humanState = HumanState::CheckIn;
    HumanJob humanJob = HumanJob::Gourmet;
    engine::Ref<ConstManager> variables;
    engine::Ref<HumanManager> humanManager;
    int num = 0;             // the pose object chosen last
    std::string animaNames;  // the trigger played on it
    engine::Ref<engine::Node> human;
    bool isUnlock = false;
    engine::Ref<engine::Node> animationParent;
    bool isEvent = false;  // this tenant's event is pending or running
    engine::Vec2 initEventBtnPos;
    std::string chatName;                // talk type of the next opinion
    int furniLevel = 0;                  // and its furniture level (999 with "Stand")
    engine::Ref<engine::Node> eventBtn;  // the main screen's event button ("EventBtn")

protected:
    void Start() override;

private:
    engine::Routine SetTargetAnima();
    void ChooseFurniturePose(engine::Node& pose);
    void ShowEventButtons(bool isPending);
    engine::Node* Pose(int index) const;
    engine::Node* SleepPose() const;
    void HidePoses(bool keepFigure);
    void ShowSleepShadow(bool isShown) const;
    int FurnitureLevel(FurnitureTypes kind) const;
    int Draw(int minInclusive, int maxExclusive) const;

    bool registered_ = false;
    bool eventStarted_ = false;  // SetEventState(false) ran and the event has not ended
};

}  // namespace game
