#pragma once
// GameManager: the hub of the main scene. Every part of the game reaches the shared objects
// through it: the content, the resources, the room and satisfaction panels, the task entries
// on screen, the scene's walking paths and the one pending tenant event. It relays the clock's
// life-cycle notices to the tenants and maps the interface language to the language index.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/data_manager.h"
#include "game/core/ports.h"
#include "game/core/sleep_observer.h"
#include "game/core/types.h"

namespace engine {
class Animator;
class Node;
class Scene;
class Text;
}  // namespace engine

namespace game {

class ConstManager;
class FurnitureInformation;
class HumanManager;
class HumanMove;

class GameManager : public engine::Component {
public:
    // The scene's hub: the first one created.
    static GameManager* Instance(const engine::Scene& scene);

    // The language index (0..9) of a localization key: ordinal substring tests, so a key with
    // "ChineseTraditional" is 6 although it also contains "Chinese"; anything else is English.
    static int LanguageIndexOf(std::string_view languageKey);
    // The language index of the interface's current language.
    int LanguageJudge() const;

    // --- Life-cycle broadcast (observers in registration order; a copy is walked) ---
    void AddObserver(game::SleepObserver& observer);     // no duplicate check
    void RemoveObserver(game::SleepObserver& observer);  // the first occurrence
    void SleepObserver(HumanJob job);
    void WakeUpObserver(HumanJob job);
    void GoToWorkObserver(HumanJob job, bool isInit);
    void GetOffWorkObserver(HumanJob job);
    void SetRandomEventStartObserver();
    int ObserverCount() const { return static_cast<int>(sleepObserver_.size()); }

    // Tells every task entry on screen that something of this type changed.
    void NotifyTasks(TasksType type) const;
    // Resizes the serving table to one place per waiter when waiters are hired or fired; the
    // customers who keep their places keep them, a fired waiter's customer chooses again, and
    // a free place calls the first in the queue.
    void NowWaiterTradeRefresh(int waiters, bool isFire);
    // Sends the first in the queue to shop when a serving place is free.
    void CallQueueHead();
    // The shop's opening (07:00) and closing (23:00) start the serving table afresh with one
    // free place per waiter. Closing sends the queue home unserved; opening calls the queue to
    // the free places, so nobody waits through a night for a place.
    void RestartServingTable(int waiters, bool isOpen);

    // --- Shared state ---
    float speed = 1;       // the time multiplier: 1, or 3 while the speed-up is held
    bool isGuide = false;  // the tutorial's guided steps are running
    DataManager dataManager;
    engine::Ref<ConstManager> variable;
    engine::Ref<FurnitureInformation> furnitureUi;
    PortRef<SatisfactionRating> satisfy;   // the satisfaction panel
    PortRef<TenantEviction> tenantRoster;  // the tenant roster
    std::vector<PortRef<TaskEntry>> taskUiList;
    // Scene anchors of the tenants' walks.
    engine::Ref<engine::Node> checkInPoint;
    engine::Ref<engine::Node> allRoomPoint;
    engine::Ref<engine::Node> outsideRoad;
    std::vector<engine::Ref<engine::Node>> workingToShopPoint;
    std::vector<engine::Ref<engine::Node>> workingToEndPoint;
    engine::Ref<engine::Node> workPoint;
    std::vector<engine::Ref<engine::Node>> shopWaiterPoint;  // [0] cafe, [1] dining hall
    std::vector<engine::Ref<engine::Node>> shopLinePoint;
    std::vector<engine::Ref<engine::Animator>> waiterAniCafe;
    std::vector<engine::Ref<engine::Animator>> waiterAniDining;
    std::vector<engine::Ref<HumanManager>> lineList;      // tenants queuing at the shop
    std::vector<engine::Ref<HumanManager>> nowTradeList;  // per serving place, who is served
    std::string moneyFly;                                 // template of the sale's coins
    int tenantsServed = 0;                                // sales since the scene loaded
    engine::Ref<engine::Node> humanContent;
    engine::Ref<engine::Text> roomText;
    // The one pending tenant event.
    bool isEvent = false;
    TenantType jobEvent = TenantType::Gourmet;
    int humanSexNum = 0;
    int eventRoomNum = 0;
    engine::Ref<HumanMove> eventHuman;

protected:
    void Awake() override;

private:
    struct Registration {
        game::SleepObserver* observer;
        engine::Ref<engine::Component> owner;  // skips observers whose component is gone
        bool isComponent;
    };
    template <class Notice>
    void Broadcast(Notice notice);

    std::vector<Registration> sleepObserver_;
};

}  // namespace game
