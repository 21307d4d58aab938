#include "game/clock/time_controll.h"

#include <algorithm>
#include <cstdio>

#include "engine/platform/moment.h"
#include "engine/platform/numbers.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/store/preference_store.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/clock/bgm_manager.h"
#include "game/clock/turn_night.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/ports.h"
#include "game/core/save_keys.h"
#include "game/core/utils.h"
#include "game/ui/adapt_ui.h"
#include "game/ui/canvas_controll.h"
#include "game/ui/sound_manager.h"

namespace game {

namespace {

constexpr float kLabelTop = 200;  // payout labels start above the bar and drop in
constexpr float kRentHeight = -147;
constexpr float kSatisfyHeight = -229;
constexpr float kSalaryHeight = -311;

std::string TwoDigits(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

bool At(int hours, int minute, int h, int m) {
    return hours == h && minute == m;
}

}  // namespace

TimeControll* TimeControll::Instance(const engine::Scene& scene) {
    return scene.Instance<TimeControll>();
}

void TimeControll::Awake() {
    GetScene().RegisterInstance(*this);
}

void TimeControll::Start() {
    GameManager* hub = GameManager::Instance(GetScene());
    if (hub) variable = hub->variable;
    if (hub) {
        if (auto* rating = As<SatisfactionRating>(hub->satisfy)) rating->CalculateSatisfy();
    }
    OfflineTimeCount();
    UpdateTime(gameTime, true);
    InvokeRepeating("TimeShow", 0, 0.5f, [this] { TimeShow(); });
    InvokeRepeating("SetOfflineTime", 0, 60, [this] { SetOfflineTime(); });
    InvokeRepeating("SetEventStart", 180, 1800, [this] { SetEventStart(); });
    Invoke("InitSleepTime", 0.1f, [this] { InitSleepTime(); });
}

void TimeControll::TimeShow() {
    gameTime += 60;
    GetServices().prefs->SetInt(keys::kGameTime, gameTime);
    const std::string text = UpdateTime(gameTime, false);
    if (auto* label = timeText.Get()) label->SetText(text);
}

std::string TimeControll::UpdateTime(int inputTime, bool isInit) {
    if (inputTime >= kDaySeconds) {  // midnight wraps to exactly 00:00:00
        inputTime = 0;
        gameTime = 0;
    }
    hours = inputTime / 3600;
    minute = inputTime / 60 - hours * 60;
    seconds = inputTime - hours * 3600 - minute * 60;
    if (minute == 0) {
        if (auto* resources = variable.Get()) resources->CalculateRent();
        StartRoutine("CountRentSalarySatisfy", CountRentSalarySatisfy());
        PlaySound(*this, "getCheckCoin");
        StartRoutine("GuideJudge", GuideJudge());
    }
    Timetable();
    TurnHands(isInit);
    return TwoDigits(hours) + ":" + TwoDigits(minute);
}

void TimeControll::TurnHands(bool isInit) {
    const float duration = isInit ? 0.f : 1.f;
    // Clockwise from twelve o'clock is negative about z.
    if (auto* hand = hourHand.Get()) {
        engine::Rotate(*hand, -(hours * 30.f + minute * 0.5f + seconds / 120.f), duration);
    }
    if (auto* hand = minHand.Get()) {
        engine::Rotate(*hand, -(minute * 6.f), duration).SetEase(engine::Ease::Linear);
    }
}

void TimeControll::Timetable() {
    BGMManager* music = BGMManager::Instance(GetScene());
    TurnNight* look = TurnNight::Instance(GetScene());
    auto* shop = As<ShopSchedule>(outsideBuild);
    auto* ads = As<InterstitialAds>(adsManager);
    if (At(hours, minute, 19, 30)) {
        if (music) music->AudioManager(1);
        if (look) look->DayAndNight(true, false);
    }
    if (At(hours, minute, 6, 0)) {
        if (music) music->AudioManager(0);
        if (look) look->DayAndNight(false, false);
    }
    if (At(hours, minute, 7, 0) && shop) shop->InitBuildInsideState(true);
    if (At(hours, minute, 23, 0)) {
        if (ads) ads->ShowInterstitialAd();
        if (shop) shop->InitBuildInsideState(false);
    }
    GameManager* hub = GameManager::Instance(GetScene());
    auto* roster = As<TenantRoster>(initHumanMove);
    if (!hub || !roster || minute != 0) return;
    const std::vector<std::string> jobs = roster->JobNames();
    for (const std::string& job : jobs) {
        const int h = hours;
        if (job == "Gourmet") {
            if (h == 6) {
                if (ads) ads->ShowInterstitialAd();
                hub->SleepObserver(HumanJob::Gourmet);
            }
            if (h == 15) hub->WakeUpObserver(HumanJob::Gourmet);
            if (h == 17 || h == 21) hub->GoToWorkObserver(HumanJob::Gourmet, false);
        } else if (job == "Model") {
            if (h == 7) hub->WakeUpObserver(HumanJob::Model);
            if (h == 8) hub->GoToWorkObserver(HumanJob::Model, false);
            if (h == 14) hub->GetOffWorkObserver(HumanJob::Model);
            if (h == 23) hub->SleepObserver(HumanJob::Model);
        } else if (job == "Student") {
            if (h == 1) hub->SleepObserver(HumanJob::Student);
            if (h == 8) hub->WakeUpObserver(HumanJob::Student);
            if (h == 10) hub->GoToWorkObserver(HumanJob::Student, false);
            if (h == 22) hub->GetOffWorkObserver(HumanJob::Student);
        } else if (job == "Worker") {
            if (h == 8) hub->WakeUpObserver(HumanJob::Worker);
            if (h == 9) hub->GoToWorkObserver(HumanJob::Worker, false);
            if (h == 17) hub->GetOffWorkObserver(HumanJob::Worker);
            if (h == 22) hub->SleepObserver(HumanJob::Worker);
        }
    }
}

void TimeControll::InitSleepTime() {
    BGMManager* music = BGMManager::Instance(GetScene());
    TurnNight* look = TurnNight::Instance(GetScene());
    if (hours < 6 || hours > 19) {
        if (music) music->AudioManager(1);
        if (look) look->DayAndNight(true, true);
    } else {
        if (look) look->DayAndNight(false, true);
        if (music) music->AudioManager(0);
    }
    if (auto* shop = As<ShopSchedule>(outsideBuild))
        shop->InitBuildInsideState(hours >= 7 && hours <= 23);
    GameManager* hub = GameManager::Instance(GetScene());
    auto* roster = As<TenantRoster>(initHumanMove);
    if (!hub || !roster) return;
    const int h = hours;
    for (HumanJob job : roster->ResidentJobs()) {
        switch (job) {
            case HumanJob::Gourmet:
                if (h >= 6 && h <= 14) {
                    hub->SleepObserver(job);
                } else {
                    hub->WakeUpObserver(job);
                }
                break;
            case HumanJob::Model:
                if (h <= 6 || h == 23) {
                    hub->SleepObserver(job);
                } else if (h >= 8 && h <= 13) {
                    hub->GoToWorkObserver(job, true);
                } else {
                    hub->WakeUpObserver(job);
                }
                break;
            case HumanJob::Student:
                if (h >= 4 && h <= 7) {
                    hub->SleepObserver(job);
                } else if (h >= 10 && h <= 21) {
                    hub->GoToWorkObserver(job, true);
                } else {
                    hub->WakeUpObserver(job);
                }
                break;
            case HumanJob::Worker:
                if (h <= 7 || h >= 22) {
                    hub->SleepObserver(job);
                } else if (h >= 9 && h <= 16) {
                    hub->GoToWorkObserver(job, true);
                } else {
                    hub->WakeUpObserver(job);
                }
                break;
        }
    }
}

void TimeControll::SetEventStart() {
    if (GameManager* hub = GameManager::Instance(GetScene())) hub->SetRandomEventStartObserver();
}

// --- Payouts ---

void TimeControll::ShowPayoutLabel(engine::Image& label, float height) {
    engine::Node& node = label.GetNode();
    node.SetLocalPosition({node.LocalPosition().x, kLabelTop, 0});
    node.SetActive(true);
    engine::MoveLocalY(node, height, 1).SetEase(engine::Ease::Linear);
}

engine::Routine TimeControll::CountRentSalarySatisfy() {
    ConstManager* resources = variable.Get();
    const float rent = resources ? resources->currentRent : 0;
    if (rent > 0 && resources) {
        resources->SetCoin(rent);
        if (auto* t = rentText.Get()) t->SetText(engine::FormatShortest(rent));
        if (auto* ui = rentUi.Get()) ShowPayoutLabel(*ui, kRentHeight);
    }
    if (satisfyCount && resources) {
        const float bonus = rent * satisfyNum;
        resources->SetCoin(bonus);
        if (auto* t = satisfyText.Get()) t->SetText(engine::FormatShortest(bonus));
        if (auto* ui = satisfyUi.Get()) ShowPayoutLabel(*ui, kSatisfyHeight);
    }
    const int waiters = GetServices().prefs->GetInt(keys::kHasWaiterNum, 0);
    if (waiters >= 1 && hours == 0 && minute == 0) {
        salaryCount = true;
        const int level = GetServices().prefs->GetInt(keys::kBuildLevel, keys::kBuildLevelForShop);
        salaryCountNum = static_cast<float>(waiters * (level == 2 ? 200 : 500));
        if (auto* t = salaryText.Get()) t->SetText(engine::FormatShortest(salaryCountNum));
        if (auto* ui = salaryUi.Get()) ShowPayoutLabel(*ui, kSalaryHeight);
    } else {
        salaryCount = false;
    }
    co_await engine::Wait{1};
    if (rentUi && rentText) CountUiFade(*rentUi, *rentText);
    if (satisfyCount && satisfyUi && satisfyText) CountUiFade(*satisfyUi, *satisfyText);
    if (salaryCount && salaryUi && salaryText) CountUiFade(*salaryUi, *salaryText);
    co_await engine::Wait{1};
    if (rentUi && rentText) CountUiMove(*rentUi, *rentText);
    if (satisfyCount && satisfyUi && satisfyText) CountUiMove(*satisfyUi, *satisfyText);
    if (salaryCount && salaryUi && salaryText) CountUiMove(*salaryUi, *salaryText);
}

void TimeControll::CountUiFade(engine::Image& moveUi, engine::Text& countText) {
    engine::Fade(moveUi, 0, 1).SetEase(engine::Ease::Linear);
    engine::TweenColor(countText, fadeColor, 1).SetEase(engine::Ease::Linear);
}

void TimeControll::CountUiMove(engine::Image& moveUi, engine::Text& countText) {
    engine::Node& node = moveUi.GetNode();
    node.SetActive(false);
    node.SetLocalPosition({node.LocalPosition().x, kLabelTop, 0});
    moveUi.SetAlpha(1);
    engine::TweenColor(countText, textColor, 1).SetEase(engine::Ease::Linear);
}

// --- Offline earnings ---

void TimeControll::SetOfflineTime() {
    GetServices().prefs->SetString(keys::kOfflineTime,
                                   engine::FormatMoment(GetServices().clock->Now()));
}

void TimeControll::OfflineTimeCount() {
    engine::PreferenceStore& prefs = *GetServices().prefs;
    gameTime = prefs.GetInt(keys::kGameTime, keys::kGameTimeDefault);
    if (isOfflineReceived) return;
    const engine::Moment now = GetServices().clock->Now();
    const engine::Moment last =
        engine::ParseMoment(prefs.GetString(keys::kOfflineTime, "")).value_or(now);
    const int away = std::min(Utils::GetSubSeconds(now, last), kMaxOfflineSeconds);
    gameTime += away;
    const float rent = variable ? variable->currentRent : 0;
    if (away <= kMinOfflineSeconds || rent <= 0) return;
    if (CanvasControll* canvas = CanvasControll::Instance(GetScene())) {
        canvas->FindChildPanel("OfflinePanel/Offline", true);
    }
    const int minutes = away / 60;
    if (auto* t = offlineTimeText.Get()) t->SetText(std::to_string(minutes));
    offlineReward =
        engine::RoundTo2(static_cast<double>(rent * static_cast<float>(minutes) * 0.2f));
    if (auto* t = offlineRewardText.Get()) t->SetText("+" + engine::FormatShortest(offlineReward));
}

void TimeControll::ReceiveOfflineReward(bool isAd) {
    CanvasControll* canvas = CanvasControll::Instance(GetScene());
    engine::Node* panel = canvas ? canvas->GetNode().Find("OfflinePanel") : nullptr;
    if (isOfflineReceived) {
        if (panel) panel->SetActive(false);
        return;
    }
    if (canvas) {
        if (engine::Node* board = canvas->GetNode().Find("OfflinePanel/Offline"))
            engine::KillTweensOf(*board);
    }
    if (panel) panel->SetActive(false);
    PlaySound(*this, "getCoinDiamond");
    if (variable) variable->SetCoin(isAd ? offlineReward * 3 : offlineReward);
    if (engine::Node* coins = coinsFly[isAd ? 0 : 1].Get()) {
        coins->SetActive(true);
        if (canvas && canvas->coinEffect) {
            engine::Move(*coins, canvas->coinEffect->Position(), 1).SetEase(engine::Ease::Linear);
        }
    }
    isOfflineReceived = true;
    Invoke("CloseOffLine", 1.2f, [this] { CloseOffLine(); });
}

void TimeControll::CloseOffLine() {
    for (const auto& coins : coinsFly) {
        if (engine::Node* n = coins.Get()) n->SetActive(false);
    }
}

// --- The tutorial's second phase ---

engine::Routine TimeControll::GuideJudge() {
    CanvasControll* canvas = CanvasControll::Instance(GetScene());
    GameManager* hub = GameManager::Instance(GetScene());
    if (!canvas || !hub || canvas->isNewGuide != 1 || !variable || variable->coin < 350 ||
        hub->isGuide)
        co_return;
    for (const auto& ref : allOutsidePanel) {
        AdaptUi* page = ref.Get();
        if (!page) continue;
        const PanelName name = page->panelName;
        const bool busy = name == PanelName::checkIn || name == PanelName::eventChat ||
                          name == PanelName::eventConfirm;
        if (busy && page->GetNode().ActiveInHierarchy()) co_await engine::NextFrame{};
    }
    engine::Node& own = GetNode();
    for (int i = 1; i + 1 < own.ChildCount(); ++i) {
        engine::Node* child = own.Child(i);
        if (!child->ActiveSelf()) continue;
        engine::KillTweensOf(*child);
        if (child->Name().find("Task") != std::string::npos) {
            canvas->TaskPanel(false);
        } else if (child->Name().find("DiamondAd") != std::string::npos) {
            canvas->DiamondAdPanel(false);
        } else {
            child->SetActive(false);
        }
    }
    if (canvas->leadTalk) canvas->leadTalk->SetActive(true);
    for (const auto& ref : allOutsidePanel) {
        AdaptUi* page = ref.Get();
        if (!page || !page->GetNode().ActiveSelf()) continue;
        switch (page->panelName) {
            case PanelName::checkIn:
            case PanelName::eventChat:
            case PanelName::eventConfirm:
                break;
            case PanelName::eventDetail:
                canvas->EventListPanel(false);
                canvas->EventLetterPanel(false);
                break;
            default:
                canvas->PagePanel(page->panelName, false);
                break;
        }
    }
    canvas->isNewGuide += 1;
}

}  // namespace game
