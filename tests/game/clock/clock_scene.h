#pragma once
// A small scene around the game clock: the hub with the resources, the sound and music
// managers, the day/night look with its two materials, the clock with its label and hands,
// and stand-ins for the tenant roster, the public building and the adverts that write what
// they are asked into one log, stamped with the clock's time.

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/time/world.h"
#include "engine/ui/text.h"
#include "game/clock/bgm_manager.h"
#include "game/clock/time_controll.h"
#include "game/clock/turn_night.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/ports.h"
#include "game/core/sleep_observer.h"
#include "game/ui/sound_manager.h"
#include "tests/harness/harness.h"

namespace game::testing_clock {

// Uses the enum's value as the index into the names, so the job must be one that has a name there.
inline std::string JobName(HumanJob job) {
    return kHumanJobNames[static_cast<int>(job)];
}

// Lines such as "23:00 ad" or "08:00 WakeUp Worker", stamped with the clock's hour and minute.
struct ClockLog {
    // Null until BuildClockScene sets it; Note reads through it without a check.
    const TimeControll* clock = nullptr;
    std::vector<std::string> lines;

    void Note(const std::string& what) {
        // Room for the usual six characters, such as "08:00 ", and the end mark; snprintf would
        // cut a longer stamp short rather than overrun.
        char stamp[16];
        std::snprintf(stamp, sizeof stamp, "%02d:%02d ", clock->hours, clock->minute);
        lines.push_back(stamp + what);
    }
    // Hands over the lines and leaves the log empty, so each call returns just what was noted
    // since the one before.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// The two lists are set independently, so a test can make the roster's jobs differ from those of
// its residents.
class FakeRoster : public engine::Component, public TenantRoster {
public:
    const std::vector<HumanJob>& JobList() const override { return jobs; }
    std::vector<HumanJob> ResidentJobs() const override { return residents; }
    std::vector<HumanJob> jobs;
    std::vector<HumanJob> residents;
};

class FakeShop : public engine::Component, public ShopSchedule {
public:
    void InitBuildInsideState(bool isOpen) override {
        open = isOpen;
        // Counts each call, including one that repeats the state the shop is already in.
        ++calls;
        log->Note(isOpen ? "open" : "close");
    }
    ClockLog* log = nullptr;
    bool open = false;
    int calls = 0;
};

class FakeAds : public engine::Component, public InterstitialAds {
public:
    void ShowInterstitialAd() override { log->Note("ad"); }
    ClockLog* log = nullptr;
};

// A tenant's schedule: notes every notice with its job.
class LogObserver : public engine::Component, public SleepObserver {
public:
    void SleepNotify(HumanJob job) override { log->Note("Sleep " + JobName(job)); }
    void WakeUp(HumanJob job) override { log->Note("WakeUp " + JobName(job)); }
    void GoShopping(HumanJob job) override { log->Note("GoShopping " + JobName(job)); }
    void GoToWork(HumanJob job, bool isInit) override {
        // The suffix tells the two kinds of call apart: "08:00 GoToWork Worker" against "08:00
        // GoToWork Worker init".
        log->Note("GoToWork " + JobName(job) + (isInit ? " init" : ""));
    }
    void GetOffWork(HumanJob job) override { log->Note("GetOffWork " + JobName(job)); }
    void SetRandomEvent() override {
        // A running total that, unlike the log's lines, is not reset by Take.
        ++events;
        log->Note("Event");
    }
    ClockLog* log = nullptr;
    int events = 0;
};

// The plain pointers are borrowed from the scene's nodes and are good as long as it lives; the two
// materials are shared with the day/night look.
struct ClockScene {
    GameManager* hub = nullptr;
    ConstManager* resources = nullptr;
    TimeControll* clock = nullptr;
    TurnNight* night = nullptr;
    BGMManager* music = nullptr;
    FakeRoster* roster = nullptr;
    FakeShop* shop = nullptr;
    FakeAds* ads = nullptr;
    LogObserver* observer = nullptr;
    engine::Text* timeText = nullptr;
    engine::Node* hourHand = nullptr;
    engine::Node* minHand = nullptr;
    std::shared_ptr<engine::Material> tint, lantern;
};

struct ClockSceneOptions {
    std::vector<HumanJob> jobs;
    std::vector<HumanJob> residents;
    // When false the roster is still built and returned, but the clock's link to it is left unset.
    bool withRoster = true;
};

// Builds and activates the scene and registers the observer; the first frame is the caller's.
inline ClockScene BuildClockScene(testing_support::Harness& harness, ClockLog& log,
                                  const ClockSceneOptions& options = {}) {
    ClockScene s;
    engine::Scene& scene = harness.World().CreateScene("Main");
    engine::Node& root = scene.Root();
    engine::Node& managers = root.AddChild("GameManager");
    s.hub = &managers.AddComponent<GameManager>();
    s.resources = &managers.AddComponent<ConstManager>();
    // The hub and the clock must share one set of resources, so the same object is given to both.
    s.hub->variable = s.resources;
    root.AddChild("SoundManager").AddComponent<SoundManager>();
    s.music = &root.AddChild("BGMManager").AddComponent<BGMManager>();

    s.tint = std::make_shared<engine::Material>();
    s.lantern = std::make_shared<engine::Material>(engine::Material{{1, 1, 1, 0}});
    s.night = &root.AddChild("World").AddComponent<TurnNight>();
    s.night->transitionColorMaterial = s.tint;
    s.night->lanternFadeMaterial = s.lantern;

    engine::Node& fakes = root.AddChild("Fakes");
    s.roster = &fakes.AddChild("Roster").AddComponent<FakeRoster>();
    s.roster->jobs = options.jobs;
    s.roster->residents = options.residents;
    s.shop = &fakes.AddChild("Shop").AddComponent<FakeShop>();
    s.shop->log = &log;
    s.ads = &fakes.AddChild("Ads").AddComponent<FakeAds>();
    s.ads->log = &log;
    s.observer = &fakes.AddChild("Tenant").AddComponent<LogObserver>();
    s.observer->log = &log;

    engine::Node& canvas = root.AddChild("Canvas");
    s.clock = &canvas.AddComponent<TimeControll>();
    s.clock->variable = s.resources;
    if (options.withRoster) s.clock->initHumanMove = s.roster;
    s.clock->outsideBuild = s.shop;
    s.clock->adsManager = s.ads;
    s.timeText = &canvas.AddChild("Time").AddComponent<engine::Text>();
    s.clock->timeText = s.timeText;
    s.hourHand = &canvas.AddChild("HourHand");
    s.minHand = &canvas.AddChild("MinuteHand");
    s.clock->hourHand = s.hourHand;
    s.clock->minHand = s.minHand;
    log.clock = s.clock;

    harness.World().ActivateScene(scene);
    // Registered after the activation, so notices the hub sends during it are not in the log.
    s.hub->AddObserver(*s.observer);
    return s;
}

// Seconds since midnight, with no wrap at the end of the day: At(10, 30) is 37800 and At(24, 0) is
// 86400, not 0.
inline int At(int h, int m, int sec = 0) {
    return h * 3600 + m * 60 + sec;
}

}  // namespace game::testing_clock
