/*
 * Checks the hub that relays schedule, random-event and task notices to its listeners, together
 * with its language lookup and its per-scene instance. Probe components append one line to a
 * shared log for each notice, so a single comparison shows who was reached, in which order and
 * with which arguments. A probe can also run a one-shot action in the middle of a notice, which is
 * how the tests change the hub's lists while it walks them. Most tests share a fixture with two
 * hubs in one scene; the table of mid-notice changes builds a fresh world for each row.
 */
#include "game/core/game_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/i18n/localization.h"
#include "engine/scene/scene.h"
#include "engine/time/world.h"
#include "game/core/language.h"
#include "tests/harness/harness.h"

namespace game {
namespace {

using testing_support::Harness;

// The enum value is the array index, so kHumanJobNames has to keep its names in the order of
// HumanJob.
std::string JobName(HumanJob job) {
    return kHumanJobNames[static_cast<int>(job)];
}

// A tenant's schedule as the hub sees it: writes "<name> <notice> <job>" for every notice and
// may act on the hub while it handles one.
class ProbeObserver : public engine::Component, public game::SleepObserver {
public:
    void SleepNotify(HumanJob job) override { Note("Sleep " + JobName(job)); }
    void WakeUp(HumanJob job) override { Note("WakeUp " + JobName(job)); }
    void GoShopping(HumanJob job) override { Note("GoShopping " + JobName(job)); }
    // The suffix makes both values of isInit visible in the log: Model with true gives "GoToWork
    // Model init", Worker with false gives "GoToWork Worker".
    void GoToWork(HumanJob job, bool isInit) override {
        Note("GoToWork " + JobName(job) + (isInit ? " init" : ""));
    }
    void GetOffWork(HumanJob job) override { Note("GetOffWork " + JobName(job)); }
    void SetRandomEvent() override { Note("Event"); }

    std::string name;
    // Not owned, and must be set before the first notice, because Note dereferences it without a
    // check.
    std::vector<std::string>* log = nullptr;
    std::function<void()> during;  // runs inside the next notice only

private:
    void Note(const std::string& what) {
        log->push_back(name + " " + what);
        // The action is moved out before it runs, so it fires once even if it sets off another
        // notice, and it may assign a new action without overwriting the function being executed.
        // The line above is logged first, so the probe's own entry precedes whatever the action
        // causes.
        if (auto action = std::exchange(during, {})) action();
    }
};

// A task entry on screen that writes "<name> <type>" for what it was told.
class ProbeTask : public engine::Component, public TaskEntry {
public:
    void ReceiveCondition(TasksType type) override {
        // The enum is logged as its number, and the expectations rely on that: Upgrade appears as
        // 0, Recruit as 1.
        log->push_back(name + " " + std::to_string(static_cast<int>(type)));
        if (auto action = std::exchange(during, {})) action();
    }
    std::string name;
    std::vector<std::string>* log = nullptr;
    std::function<void()> during;
};

class GameManagerTest : public ::testing::Test {
protected:
    // The order of the two hubs matters: hub is added before second, and the tests expect the
    // scene's instance to be hub.
    GameManagerTest() {
        engine::Scene& scene = harness.World().CreateScene("Main");
        hub = &scene.Root().AddChild("GameManager").AddComponent<GameManager>();
        second = &scene.Root().AddChild("SecondHub").AddComponent<GameManager>();
        harness.World().ActivateScene(scene);
        scene_ = &scene;
    }
    // Creates a probe on a node of its own and points it at the fixture's log, but does not
    // register it. Each test calls AddObserver itself, since the order and number of registrations
    // are what it checks.
    ProbeObserver& Observer(const std::string& name) {
        auto& o = scene_->Root().AddChild(name).AddComponent<ProbeObserver>();
        o.name = name;
        o.log = &log;
        return o;
    }
    // Hands over the lines and leaves the log empty, so each check sees only what was sent since
    // the one before.
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    Harness harness;
    // Neither pointer owns its hub; both hubs belong to nodes of a scene in the harness's world.
    GameManager* hub = nullptr;
    GameManager* second = nullptr;
    std::vector<std::string> log;

private:
    engine::Scene* scene_ = nullptr;
};

TEST_F(GameManagerTest, FirstHubIsTheInstanceAndEveryHubLoadsTheContent) {
    EXPECT_EQ(GameManager::Instance(hub->GetScene()), hub);
    EXPECT_EQ(hub->dataManager.bedTexts[0].size(), 24u);
    EXPECT_EQ(second->dataManager.bedTexts[9].size(), 24u) << "a second hub still loads Data";
    EXPECT_FLOAT_EQ(hub->speed, 1);
    EXPECT_FALSE(hub->isGuide);
    EXPECT_EQ(hub->ObserverCount(), 0);

    engine::Scene& other = harness.World().CreateScene("Other");
    EXPECT_EQ(GameManager::Instance(other), nullptr) << "each scene keeps its own hub";
}

// A key only has to contain a language name, so the order of the tests decides when several names
// match: "ArabicChinese" contains two and gives 1. A key that matches nothing gives 0.
TEST(GameManagerLanguageTest, LanguageIndexOfTestsSubstringsInOrder) {
    struct Case {
        std::string_view key;
        int index;
    };
    const Case cases[] = {
        {"ChineseTraditional", 6},  // also contains "Chinese"
        {"Chinese", 1},
        {"XChineseTraditionalX", 6},
        {"ArabicChinese", 1},  // "Chinese" is tested before "Arabic"
        {"SpanishId", 3},      // "Id" before "Spanish"
        {"Idaho", 3},
        {"id", 0},  // case-sensitive
        {"german", 0},
        {"Klingon", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameManager::LanguageIndexOf(c.key), c.index) << '"' << c.key << '"';
    }
    // Each key must map back to its own index. A new key that contains another one breaks this
    // unless the longer one is tested first, as "ChineseTraditional" is before "Chinese".
    for (int i = 0; i < kLanguageCount; ++i) {
        EXPECT_EQ(GameManager::LanguageIndexOf(kLanguageKeys[i]), i) << kLanguageKeys[i];
    }
}

TEST_F(GameManagerTest, LanguageJudgeFollowsTheCurrentLanguage) {
    engine::Localization& localization = harness.Services().Localization();
    // Counting down leaves index 0 for last. The lookup also gives 0 for an unknown key, and here
    // every earlier step expects a non-zero index, so neither a stale answer nor that fallback can
    // pass unnoticed.
    for (int i = kLanguageCount - 1; i >= 0; --i) {
        localization.SetLanguage(std::string(kLanguageKeys[i]));
        EXPECT_EQ(hub->LanguageJudge(), i) << kLanguageKeys[i];
    }
}

TEST_F(GameManagerTest, EveryBroadcastReachesEveryObserverOnceInRegistrationOrder) {
    struct Case {
        std::function<void(GameManager&)> broadcast;
        std::string notice;
    };
    const Case cases[] = {
        {[](GameManager& h) { h.SleepObserver(HumanJob::Student); }, "Sleep Student"},
        {[](GameManager& h) { h.WakeUpObserver(HumanJob::Gourmet); }, "WakeUp Gourmet"},
        {[](GameManager& h) { h.GoToWorkObserver(HumanJob::Model, true); }, "GoToWork Model init"},
        {[](GameManager& h) { h.GoToWorkObserver(HumanJob::Worker, false); }, "GoToWork Worker"},
        {[](GameManager& h) { h.GetOffWorkObserver(HumanJob::Worker); }, "GetOffWork Worker"},
        {[](GameManager& h) { h.SetRandomEventStartObserver(); }, "Event"},
    };
    for (const Case& c : cases)
        c.broadcast(*hub);  // nobody listens yet
    EXPECT_TRUE(log.empty());

    // The hub does not filter by job: the observers stand for tenants of other kinds.
    hub->AddObserver(Observer("c"));
    // The names are registered out of alphabetical order, so a hub that sorted its observers by
    // name would fail.
    hub->AddObserver(Observer("a"));
    hub->AddObserver(Observer("b"));
    for (const Case& c : cases) {
        c.broadcast(*hub);
        EXPECT_EQ(TakeLog(),
                  (std::vector<std::string>{"c " + c.notice, "a " + c.notice, "b " + c.notice}));
    }
}

// The list keeps duplicates: a, b, a makes three calls. Removing a takes out the first entry and
// leaves b, a, so b is told first from then on and the count drops from 3 to 2.
TEST_F(GameManagerTest, TwiceRegisteredIsNotifiedTwiceUntilOneRegistrationIsRemoved) {
    ProbeObserver& a = Observer("a");
    ProbeObserver& b = Observer("b");
    ProbeObserver& absent = Observer("absent");
    hub->AddObserver(a);
    hub->AddObserver(b);
    hub->AddObserver(a);
    hub->WakeUpObserver(HumanJob::Model);
    EXPECT_EQ(TakeLog(),
              (std::vector<std::string>{"a WakeUp Model", "b WakeUp Model", "a WakeUp Model"}));

    hub->RemoveObserver(absent);  // ignored
    hub->RemoveObserver(a);       // the first occurrence only
    hub->WakeUpObserver(HumanJob::Model);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"b WakeUp Model", "a WakeUp Model"}));
    EXPECT_EQ(hub->ObserverCount(), 2);
}

// A notice walks the list as it stood when the notice began: changes made by an observer during
// a notice take effect from the next notice, except that an observer whose component is gone
// is skipped.
TEST(GameManagerBroadcastTest, RegistrationChangedDuringANoticeCountsFromTheNextNotice) {
    struct Case {
        std::string what;
        std::function<void(GameManager&, ProbeObserver& a, ProbeObserver& b, ProbeObserver& c)>
            duringA;  // run while "a" (the first) handles the notice
        // The log after the broadcast in which "a" acts, and after a second broadcast sent one
        // frame later.
        std::vector<std::string> thisNotice, nextNotice;
    };
    const Case cases[] = {
        {"a registers c",
         [](GameManager& h, ProbeObserver&, ProbeObserver&, ProbeObserver& c) { h.AddObserver(c); },
         {"a Event", "b Event"},
         {"a Event", "b Event", "c Event"}},
        {"a unregisters itself",
         [](GameManager& h, ProbeObserver& a, ProbeObserver&, ProbeObserver&) {
             // Erasing "a" from a list walked in place would shift b into the slot already
             // visited, and b would be missed. Walking a copy keeps b in this notice.
             h.RemoveObserver(a);
         },
         {"a Event", "b Event"},
         {"b Event"}},
        {"a unregisters b, which is later in the walked copy",
         [](GameManager& h, ProbeObserver&, ProbeObserver& b, ProbeObserver&) {
             // Unregistering does not end b's life: the component still exists, so its entry in
             // the copy is still told once.
             h.RemoveObserver(b);
         },
         {"a Event", "b Event"},
         {"a Event"}},
        // A destroy lands at the end of the frame: until then b is alive and still told.
        {"a destroys b",
         [](GameManager&, ProbeObserver&, ProbeObserver& b, ProbeObserver&) { engine::Destroy(b); },
         {"a Event", "b Event"},
         {"a Event"}},
        {"a destroys b's node at once",
         [](GameManager&, ProbeObserver&, ProbeObserver& b, ProbeObserver&) {
             // Here b is gone before the walk gets to it, so this notice has one line only. Nobody
             // calls RemoveObserver, yet the next notice passes over b as well.
             engine::DestroyImmediate(b.GetNode());
         },
         {"a Event"},
         {"a Event"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row changes the hub's list and some destroy a probe, so no row can reuse the world
        // of the one before.
        Harness fresh;
        engine::Scene& scene = fresh.World().CreateScene("Main");
        auto& h = scene.Root().AddChild("GameManager").AddComponent<GameManager>();
        std::vector<std::string> notes;
        auto make = [&](const std::string& name) -> ProbeObserver& {
            auto& o = scene.Root().AddChild(name).AddComponent<ProbeObserver>();
            o.name = name;
            o.log = &notes;
            return o;
        };
        ProbeObserver& a = make("a");
        ProbeObserver& b = make("b");
        // Created but not registered; it is there for the row that adds it during the notice.
        ProbeObserver& third = make("c");
        fresh.World().ActivateScene(scene);
        h.AddObserver(a);
        h.AddObserver(b);
        // Capturing by reference works because the action runs inside the next call, while all of
        // these are in scope. It runs once, so the second broadcast shows only its lasting effect.
        a.during = [&] { c.duringA(h, a, b, third); };
        h.SetRandomEventStartObserver();
        EXPECT_EQ(std::exchange(notes, {}), c.thisNotice);
        fresh.StepFrames(1);  // a deferred destroy lands
        h.SetRandomEventStartObserver();
        EXPECT_EQ(notes, c.nextNotice);
    }
}

TEST_F(GameManagerTest, AnObserverRemovingAnEarlierOneLeavesThisNoticeWhole) {
    ProbeObserver& a = Observer("a");
    ProbeObserver& b = Observer("b");
    hub->AddObserver(a);
    hub->AddObserver(b);
    // "a" has already been told when b moves it, and must not be told again in this notice. The
    // list goes from a, b to b and then to b, a, an order that only the second broadcast shows.
    b.during = [&] {
        hub->RemoveObserver(a);
        hub->AddObserver(a);  // moves a behind b
    };
    hub->GetOffWorkObserver(HumanJob::Student);
    EXPECT_EQ(TakeLog(),
              (std::vector<std::string>{"a GetOffWork Student", "b GetOffWork Student"}));
    hub->GetOffWorkObserver(HumanJob::Student);
    EXPECT_EQ(TakeLog(),
              (std::vector<std::string>{"b GetOffWork Student", "a GetOffWork Student"}));
}

TEST_F(GameManagerTest, TaskNoticeReachesEveryLiveTaskEntryOnScreen) {
    engine::Scene& scene = hub->GetScene();
    auto task = [&](const std::string& name) -> ProbeTask& {
        auto& t = scene.Root().AddChild(name).AddComponent<ProbeTask>();
        t.name = name;
        t.log = &log;
        return t;
    };
    ProbeTask& first = task("t0");
    ProbeTask& gone = task("t1");
    ProbeTask& last = task("t2");
    // Task entries have no registration call as observers do; the list is assigned directly.
    hub->taskUiList = {first, gone, last};
    hub->NotifyTasks(TasksType::Upgrade);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"t0 0", "t1 0", "t2 0"}));

    // The destroyed entry stays in taskUiList, so the next notice has to recognise it as dead and
    // skip it. The frame step is needed because Destroy takes effect only at the end of a frame.
    engine::Destroy(gone);
    harness.StepFrames(1);
    // The panel rebuilds its entries while the first one is told: the rest of this notice
    // still reaches the entries that were on screen when it began.
    first.during = [&] { hub->taskUiList.clear(); };
    hub->NotifyTasks(TasksType::Recruit);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"t0 1", "t2 1"}));
    hub->NotifyTasks(TasksType::Recruit);
    EXPECT_TRUE(log.empty()) << "the list is empty now";
}

}  // namespace
}  // namespace game
