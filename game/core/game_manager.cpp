#include "game/core/game_manager.h"

#include <algorithm>

#include "engine/i18n/localization.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "game/tenants/human_manager.h"

namespace game {

GameManager* GameManager::Instance(const engine::Scene& scene) {
    return scene.Instance<GameManager>();
}

void GameManager::Awake() {
    GetScene().RegisterInstance(*this);
    dataManager = LoadDataManager(*GetServices().content);
}

int GameManager::LanguageIndexOf(std::string_view key) {
    auto has = [&](std::string_view part) { return key.find(part) != std::string_view::npos; };
    if (has("Chinese")) return has("ChineseTraditional") ? 6 : 1;
    if (has("Arabic")) return 2;
    if (has("Id")) return 3;
    if (has("Portuguese")) return 4;
    if (has("Spanish")) return 5;
    if (has("Korean")) return 7;
    if (has("Japanese")) return 8;
    if (has("German")) return 9;
    return 0;
}

int GameManager::LanguageJudge() const {
    const engine::Localization* l = GetServices().localization;
    return l ? LanguageIndexOf(l->Language()) : 0;
}

void GameManager::AddObserver(game::SleepObserver& observer) {
    auto* component = dynamic_cast<engine::Component*>(&observer);
    sleepObserver_.push_back(
        {&observer, engine::Ref<engine::Component>(component), component != nullptr});
}

void GameManager::RemoveObserver(game::SleepObserver& observer) {
    auto it = std::find_if(sleepObserver_.begin(), sleepObserver_.end(),
                           [&](const Registration& r) { return r.observer == &observer; });
    if (it != sleepObserver_.end()) sleepObserver_.erase(it);
}

// Observers may register or unregister while a notice runs (a tenant's event ends inside it):
// the notice walks the list as it was when the notice began, and skips an observer whose
// component has been destroyed since.
template <class Notice>
void GameManager::Broadcast(Notice notice) {
    const std::vector<Registration> snapshot = sleepObserver_;
    for (const Registration& r : snapshot) {
        if (!r.isComponent || r.owner.Get()) notice(*r.observer);
    }
}

void GameManager::SleepObserver(HumanJob job) {
    Broadcast([job](game::SleepObserver& o) { o.SleepNotify(job); });
}
void GameManager::WakeUpObserver(HumanJob job) {
    Broadcast([job](game::SleepObserver& o) { o.WakeUp(job); });
}
void GameManager::GoToWorkObserver(HumanJob job, bool isInit) {
    Broadcast([job, isInit](game::SleepObserver& o) { o.GoToWork(job, isInit); });
}
void GameManager::GetOffWorkObserver(HumanJob job) {
    Broadcast([job](game::SleepObserver& o) { o.GetOffWork(job); });
}
void GameManager::SetRandomEventStartObserver() {
    Broadcast([](game::SleepObserver& o) { o.SetRandomEvent(); });
}

void GameManager::NotifyTasks(TasksType type) const {
    const auto entries = taskUiList;
    for (const auto& ref : entries) {
        if (TaskEntry* entry = ref.Get()) entry->ReceiveCondition(type);
    }
}

// A fired waiter's customer is taken out of its service (which would otherwise go on past the
// table's end and be paid) and sent back to choose again; customers at the other places keep
// them. A place that is free calls the first in the queue.
void GameManager::NowWaiterTradeRefresh(int waiters, bool isFire) {
    const auto places = static_cast<std::size_t>(std::max(0, waiters));
    if (nowTradeList.empty()) {
        nowTradeList.assign(places, {});
        return;
    }
    std::vector<engine::Ref<HumanManager>> released;
    if (isFire) {
        for (std::size_t i = places; i < nowTradeList.size(); ++i) {
            if (nowTradeList[i]) released.push_back(nowTradeList[i]);
        }
    }
    std::vector<engine::Ref<HumanManager>> newTrade(places);
    for (std::size_t i = 0; i < places && i < nowTradeList.size(); ++i)
        newTrade[i] = nowTradeList[i];
    nowTradeList = newTrade;
    for (const engine::Ref<HumanManager>& customer : released) {
        if (HumanManager* h = customer.Get()) {
            h->LeaveShop(false);
            h->Shopping();
        }
    }
    CallQueueHead();
}

void GameManager::RestartServingTable(int waiters, bool isOpen) {
    nowTradeList.assign(static_cast<std::size_t>(std::max(0, waiters)), {});
    if (isOpen) {
        for (std::size_t k = 0; k < nowTradeList.size(); ++k)
            CallQueueHead();
        return;
    }
    const auto queued = lineList;  // each one leaves the list as it goes
    for (const engine::Ref<HumanManager>& customer : queued) {
        if (HumanManager* h = customer.Get()) h->ShopClosed();
    }
}

void GameManager::CallQueueHead() {
    std::erase_if(lineList, [](const engine::Ref<HumanManager>& r) { return !r; });
    const bool freePlace =
        std::any_of(nowTradeList.begin(), nowTradeList.end(), [](const auto& p) { return !p; });
    if (lineList.empty() || !freePlace) return;
    const engine::Ref<HumanManager> head = lineList.front();
    head->Shopping();
    // The head leaves the queue; the others keep their places.
    const auto it = std::find(lineList.begin(), lineList.end(), head);
    if (it != lineList.end()) lineList.erase(it);
}

}  // namespace game
