/*
 * Advances the game clock and sets off whatever is due at the new time. Start restores the saved
 * time, adds the time away and schedules the repeating calls; from then on TimeShow steps one game
 * minute and UpdateTime splits it into hours, minutes and seconds, which the payouts, hands and
 * timetable all read. Full hours also start two routines, for the payout labels and for the
 * tutorial. The timetable reacts only to exact times, so InitSleepTime separately sets the state
 * that should already hold when the game opens.
 */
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
#include "game/core/sound_names.h"
#include "game/core/utils.h"
#include "game/ui/adapt_ui.h"
#include "game/ui/canvas_controll.h"
#include "game/ui/sound_manager.h"

namespace game {

static_assert(keys::kDaySeconds == kDayMinutes * 60, "one day, in the key and in the timetable");

namespace {

constexpr float kLabelTop = 200;  // payout labels start above the bar and drop in
// The resting heights lie 82 units apart, giving rent, satisfaction and salary a row each.
constexpr float kRentHeight = -147;
constexpr float kSatisfyHeight = -229;
constexpr float kSalaryHeight = -311;

std::string TwoDigits(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

}  // namespace

TimeControll* TimeControll::Instance(const engine::Scene& scene) {
    return scene.Instance<TimeControll>();
}

void TimeControll::Awake() {
    GetScene().RegisterInstance(*this);
}

void TimeControll::CheckWiring(WiringCheck& check) const {
    check.Need(timeText, "TimeControll.timeText");
    check.Need(hourHand, "TimeControll.hourHand");
    check.Need(minHand, "TimeControll.minHand");
    check.Need(variable, "TimeControll.variable");
    check.Need(rentUi, "TimeControll.rentUi");
    check.Need(satisfyUi, "TimeControll.satisfyUi");
    check.Need(salaryUi, "TimeControll.salaryUi");
    check.Need(rentText, "TimeControll.rentText");
    check.Need(satisfyText, "TimeControll.satisfyText");
    check.Need(salaryText, "TimeControll.salaryText");
    check.Need(offlineTimeText, "TimeControll.offlineTimeText");
    check.Need(offlineRewardText, "TimeControll.offlineRewardText");
    check.NeedAll(coinsFly, "TimeControll.coinsFly");
}

void TimeControll::Start() {
    GameManager* hub = GameManager::Instance(GetScene());
    // Set before OfflineTimeCount, which reads the current rent through it.
    if (hub) variable = hub->variable;
    if (SatisfactionRating* rating = hub ? hub->satisfy.Get() : nullptr) rating->CalculateSatisfy();
    // Must run before the clock is shown, as it sets gameTime, and before SetOfflineTime is
    // scheduled, as that overwrites the stored time the absence is measured from.
    OfflineTimeCount();
    UpdateTime(gameTime, true);
    InvokeRepeating("TimeShow", 0, 0.5f, [this] { TimeShow(); });
    InvokeRepeating("SetOfflineTime", 0, 60, [this] { SetOfflineTime(); });
    // The first event comes after 180 seconds, then one every 1800.
    InvokeRepeating("SetEventStart", 180, 1800, [this] { SetEventStart(); });
    Invoke("InitSleepTime", 0.1f, [this] { InitSleepTime(); });
}

// The time is stored after the step, so a step past midnight stores the wrapped time.
void TimeControll::TimeShow() {
    gameTime += 60;
    const std::string text = UpdateTime(gameTime, false);
    Write(*GetServices().prefs, keys::kGameTime, gameTime);
    if (auto* label = timeText.Get()) label->SetText(text);
}

// Stores the parts of the time in the public fields before anything due is triggered. For example,
// 47130 becomes 13 hours, 5 minutes and 30 seconds, returned as "13:05". A time at or past the
// day's end becomes zero in both the local value and gameTime, with any excess dropped.
std::string TimeControll::UpdateTime(int inputTime, bool isInit) {
    if (inputTime >= keys::kDaySeconds) {  // midnight wraps to exactly 00:00:00
        inputTime = 0;
        gameTime = 0;
    }
    hours = inputTime / 3600;
    minute = inputTime / 60 - hours * 60;
    seconds = inputTime - hours * 3600 - minute * 60;
    if (minute == 0) {
        // The rent is worked out before the payout routine starts, because that routine pays
        // currentRent.
        if (auto* resources = variable.Get()) resources->CalculateRent();
        StartRoutine("CountRentSalarySatisfy", CountRentSalarySatisfy());
        PlaySound(*this, sound::kGetCheckCoin);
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
        // The hour hand moves 30 degrees an hour plus half a degree a minute, so it creeps between
        // the numerals: 3:30 gives 90 + 15 = 105 degrees, negated. The minute hand moves 6 degrees
        // a minute, so the same time puts it at 180.
        engine::Rotate(*hand, -(hours * 30.f + minute * 0.5f + seconds / 120.f), duration);
    }
    if (auto* hand = minHand.Get()) {
        engine::Rotate(*hand, -(minute * 6.f), duration).SetEase(engine::Ease::Linear);
    }
}

void TimeControll::Timetable() {
    // Rows match one exact minute. The clock moves in single minutes, so it lands on each row's
    // minute as it comes round; a larger step would miss rows.
    for (const BuildingRow& row : kBuildingTimetable) {
        if (row.minuteOfDay == MinuteOfDay()) Tell(row.notice, false);
    }
    TenantRoster* roster = initHumanMove.Get();
    // Tenant rows name only an hour, so without this test they would fire on every minute of it.
    if (!roster || minute != 0) return;
    // The kinds in order of arrival, each once however many of it live here.
    const std::vector<HumanJob> jobs = roster->JobList();
    for (HumanJob job : jobs) {
        for (const TenantRow& row : kTenantTimetable) {
            if (row.kind == job && row.hour == hours) Tell(job, row.notice, false);
        }
    }
}

// Passes a building notice to the music, the lighting, the shop or the adverts. Each receiver is
// optional and skipped when absent. Only the lighting is told whether this is the start-up call.
void TimeControll::Tell(BuildingNotice notice, bool isInit) {
    BGMManager* music = BGMManager::Instance(GetScene());
    TurnNight* look = TurnNight::Instance(GetScene());
    ShopSchedule* shop = outsideBuild.Get();
    switch (notice) {
        case BuildingNotice::Night:
            if (music) music->AudioManager(1);
            if (look) look->DayAndNight(true, isInit);
            break;
        case BuildingNotice::Day:
            // At start the look comes first, then the music; at 06:00 the other way round.
            if (isInit && look) look->DayAndNight(false, isInit);
            if (music) music->AudioManager(0);
            if (!isInit && look) look->DayAndNight(false, isInit);
            break;
        case BuildingNotice::ShopOpen:
        case BuildingNotice::ShopClose:
            if (shop) shop->InitBuildInsideState(notice == BuildingNotice::ShopOpen);
            break;
        case BuildingNotice::Advert:
            if (InterstitialAds* ads = adsManager.Get()) ads->ShowInterstitialAd();
            break;
    }
}

// Passes a tenant notice to the hub for a whole kind of tenant, not for one person. Going to work
// and a shop trip share one observer call, the only one that also carries isInit.
void TimeControll::Tell(HumanJob job, TenantNotice notice, bool isInit) {
    GameManager* hub = GameManager::Instance(GetScene());
    if (!hub) return;
    switch (notice) {
        case TenantNotice::Advert:
            if (InterstitialAds* ads = adsManager.Get()) ads->ShowInterstitialAd();
            break;
        case TenantNotice::Sleep:
            hub->SleepObserver(job);
            break;
        case TenantNotice::WakeUp:
            hub->WakeUpObserver(job);
            break;
        case TenantNotice::GoToWork:
        case TenantNotice::ShopTrip:
            hub->GoToWorkObserver(job, isInit);
            break;
        case TenantNotice::GetOffWork:
            hub->GetOffWorkObserver(job);
            break;
    }
}

// Everything as the timetable's rows leave it at this minute of the day.
void TimeControll::InitSleepTime() {
    // The states are derived from the time of day instead of looked up in the rows, because the
    // game rarely opens on the exact minute of a row.
    Tell(IsNightAt(MinuteOfDay()) ? BuildingNotice::Night : BuildingNotice::Day, true);
    Tell(IsShopOpenAt(MinuteOfDay()) ? BuildingNotice::ShopOpen : BuildingNotice::ShopClose, true);
    TenantRoster* roster = initHumanMove.Get();
    if (!roster) return;
    // Each resident is told, so a kind with k residents is told k times.
    for (HumanJob job : roster->ResidentJobs())
        Tell(job, StartUpNotice(job, MinuteOfDay()), true);
}

void TimeControll::SetEventStart() {
    if (GameManager* hub = GameManager::Instance(GetScene())) hub->SetRandomEventStartObserver();
}

// --- Payouts ---

void TimeControll::ShowPayoutLabel(engine::Image& label, float height) {
    // Puts the label back at the top before showing it, so each drop starts from the same height;
    // x is kept as laid out.
    engine::Node& node = label.GetNode();
    node.SetLocalPosition({node.LocalPosition().x, kLabelTop, 0});
    node.SetActive(true);
    engine::MoveLocalY(node, height, 1).SetEase(engine::Ease::Linear);
}

// Adds the hour's coins at once and then plays the labels in three steps: they drop for one
// second, fade for one second, then are hidden and reset. Coins are credited before the first
// wait, so the payout doesn't depend on the animation finishing.
engine::Routine TimeControll::CountRentSalarySatisfy() {
    ConstManager* resources = variable.Get();
    const float rent = resources ? resources->currentRent : 0;
    if (rent > 0 && resources) {
        resources->SetCoin(rent);
        if (auto* t = rentText.Get()) t->SetText(engine::FormatShortest(rent));
        if (auto* ui = rentUi.Get()) ShowPayoutLabel(*ui, kRentHeight);
    }
    if (satisfyCount && resources) {
        // The bonus is a share of this hour's rent: a rent of 200 with satisfyNum at 0.1 gives 20.
        const float bonus = rent * satisfyNum;
        resources->SetCoin(bonus);
        if (auto* t = satisfyText.Get()) t->SetText(engine::FormatShortest(bonus));
        if (auto* ui = satisfyUi.Get()) ShowPayoutLabel(*ui, kSatisfyHeight);
    }
    const int waiters = Read(*GetServices().prefs, keys::kHasWaiterNum);
    // Salary is worked out only at midnight and only with waiters hired. The rate is 200 each at
    // build level 2 and 500 otherwise, so three waiters make 600 or 1500.
    if (waiters >= 1 && hours == 0 && minute == 0) {
        salaryCount = true;
        const int level = Read(*GetServices().prefs, keys::kBuildLevel);
        salaryCountNum = static_cast<float>(waiters * (level == 2 ? 200 : 500));
        if (auto* t = salaryText.Get()) t->SetText(engine::FormatShortest(salaryCountNum));
        if (auto* ui = salaryUi.Get()) ShowPayoutLabel(*ui, kSalaryHeight);
    } else {
        // Cleared in other hours so the fade and reset steps below skip the salary label.
        salaryCount = false;
    }
    // As long as the drop in ShowPayoutLabel, so fading starts once the labels have landed.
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
    // Hidden before it is moved and made opaque again, so the jump back to the top isn't seen. The
    // text colour returns too, ready for the next payout.
    node.SetActive(false);
    node.SetLocalPosition({node.LocalPosition().x, kLabelTop, 0});
    moveUi.SetAlpha(1);
    engine::TweenColor(countText, textColor, 1).SetEase(engine::Ease::Linear);
}

// --- Offline earnings ---

void TimeControll::SetOfflineTime() {
    // Repeated while the game runs, so an absence is counted from the last of these writes and
    // needs no call on closing.
    Write(*GetServices().prefs, keys::kOfflineTime, GetServices().clock->Now());
}

void TimeControll::OfflineTimeCount() {
    const engine::PreferenceStore& prefs = *GetServices().prefs;
    gameTime = Read(prefs, keys::kGameTime);
    if (isOfflineReceived) return;
    const engine::Moment now = GetServices().clock->Now();
    // With no stored time, as on a first start, the absence is zero.
    const engine::Moment last = Read(prefs, keys::kOfflineTime).value_or(now);
    // Six hours away, 21600 seconds, count as 14400. The cap limits both the clock's advance and
    // the earnings.
    const int away = std::min(Utils::GetSubSeconds(now, last), kMaxOfflineSeconds);
    gameTime += away;
    const float rent = variable ? variable->currentRent : 0;
    // The clock has already moved on by now; only the offer is dropped. Exactly 300 seconds still
    // offers nothing.
    if (away <= kMinOfflineSeconds || rent <= 0) return;
    if (CanvasControll* canvas = CanvasControll::Instance(GetScene()))
        canvas->FindChildPanel(NamedPanel::Offline, true);
    const int minutes = away / 60;
    if (auto* t = offlineTimeText.Get()) t->SetText(std::to_string(minutes));
    // A fifth of the rent for each whole minute away: 1000 seconds are 16 minutes, and a rent of
    // 50 then gives 50 * 16 * 0.2 = 160.
    offlineReward =
        engine::RoundTo2(static_cast<double>(rent * static_cast<float>(minutes) * 0.2f));
    if (auto* t = offlineRewardText.Get()) t->SetText("+" + engine::FormatShortest(offlineReward));
}

void TimeControll::ReceiveOfflineReward(bool isAd) {
    CanvasControll* canvas = CanvasControll::Instance(GetScene());
    engine::Node* board =
        canvas ? canvas->namedPanels[static_cast<int>(NamedPanel::Offline)].Get() : nullptr;
    engine::Node* panel = board ? board->Parent() : nullptr;  // the dimmed holder
    // The reward is paid once per run of this component; a further call just closes the panel.
    if (isOfflineReceived) {
        if (panel) panel->SetActive(false);
        return;
    }
    // Stops a running panel animation before the holder is hidden.
    if (board) engine::KillTweensOf(*board);
    if (panel) panel->SetActive(false);
    PlaySound(*this, sound::kGetCoinDiamond);
    if (variable) variable->SetCoin(isAd ? offlineReward * 3 : offlineReward);
    if (engine::Node* coins = coinsFly[isAd ? 0 : 1].Get()) {
        coins->SetActive(true);
        if (canvas && canvas->coinEffect) {
            engine::Move(*coins, canvas->coinEffect->Position(), 1).SetEase(engine::Ease::Linear);
        }
    }
    // Set only after paying, as the test above would otherwise end this very call.
    isOfflineReceived = true;
    // The coins fly for one second, so 1.2 seconds lets them arrive before they are hidden.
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
    // The tutorial's second phase needs isNewGuide at exactly 1, at least 350 coins and no guide
    // under way. It is tried on each full hour, so a player who is short now gets another chance
    // later.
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
    // Skips the first and last child: of five children, those at 1, 2 and 3 are closed.
    for (int i = 1; i + 1 < own.ChildCount(); ++i) {
        engine::Node* child = own.Child(i);
        if (!child->ActiveSelf()) continue;
        engine::KillTweensOf(*child);
        // These two panels are recognised by part of their node name and closed through the
        // canvas; other children are simply switched off.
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
            // These pages stay open, the same three that count as busy above.
            case PanelName::checkIn:
            case PanelName::eventChat:
            case PanelName::eventConfirm:
                break;
            // Closed as a pair, list and letter, instead of through PagePanel like the other
            // pages.
            case PanelName::eventDetail:
                canvas->EventListPanel(false);
                canvas->EventLetterPanel(false);
                break;
            default:
                canvas->PagePanel(page->panelName, false);
                break;
        }
    }
    // Moves the counter to 2, so the test at the top fails from now on and this phase doesn't
    // start again.
    canvas->isNewGuide += 1;
}

}  // namespace game
