#pragma once
// TimeControll: the game clock. One game minute passes every 0.5 s of scaled time (a game hour
// every 30 s, a day every 12 minutes; three times as fast during a speed-up), saved as
// "GameTime". It shows the time as text and two hands and drives everything that happens at
// fixed times: the hourly rent payout, day and night, the public building's hours, the
// full-screen adverts and the tenants' daily schedule. It also catches up the time the game
// was closed and offers the offline earnings.

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"
#include "engine/time/routine.h"
#include "game/clock/timetable.h"
#include "game/core/ports.h"
#include "game/core/wiring.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class AdaptUi;
class ConstManager;

class TimeControll : public engine::Component, public Wired {
public:
    static TimeControll* Instance(const engine::Scene& scene);

    static constexpr int kMaxOfflineSeconds = 14400;  // 4 hours
    static constexpr int kMinOfflineSeconds = 300;    // shorter absences offer nothing

    // Puts tenants, light, music and the public building into the state of the current hour.
    void InitSleepTime();
    // Collects the offline earnings; isAd triples them (a watched advert).
    void ReceiveOfflineReward(bool isAd);
    // The clock text of a time (and everything due then).
    std::string UpdateTime(int inputTime, bool isInit);
    int GameTime() const { return gameTime; }
    float OfflineReward() const { return offlineReward; }
    void CheckWiring(WiringCheck& check) const override;

    int minute = 0;
    int hours = 0;
    int seconds = 0;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Node> hourHand, minHand;
    std::vector<engine::Ref<AdaptUi>> allOutsidePanel;
    engine::Ref<ConstManager> variable;
    PortRef<TenantRoster> initHumanMove;  // the tenant roster
    PortRef<ShopSchedule> outsideBuild;   // the public building
    PortRef<InterstitialAds> adsManager;  // the adverts
    // Payouts.
    bool satisfyCount = false;
    bool salaryCount = false;
    float satisfyNum = 0;
    float salaryCountNum = 0;
    engine::Ref<engine::Image> rentUi, satisfyUi, salaryUi;
    engine::Ref<engine::Text> rentText, satisfyText, salaryText;
    engine::Color textColor = engine::Color::FromBytes(133, 61, 21);
    engine::Color fadeColor = engine::Color::FromBytes(133, 61, 21, 0);
    // Offline earnings.
    engine::Ref<engine::Text> offlineTimeText, offlineRewardText;
    std::array<engine::Ref<engine::Node>, 2> coinsFly;  // [0] with the advert, [1] plain

protected:
    void Awake() override;
    void Start() override;

private:
    void TimeShow();
    void SetOfflineTime();
    void SetEventStart();
    void OfflineTimeCount();
    void Timetable();
    void Tell(BuildingNotice notice, bool isInit);
    void Tell(HumanJob job, TenantNotice notice, bool isInit);
    int MinuteOfDay() const { return hours * 60 + minute; }
    void TurnHands(bool isInit);
    engine::Routine CountRentSalarySatisfy();
    engine::Routine GuideJudge();
    void ShowPayoutLabel(engine::Image& label, float height);
    void CountUiFade(engine::Image& moveUi, engine::Text& countText);
    void CountUiMove(engine::Image& moveUi, engine::Text& countText);
    void CloseOffLine();

    int gameTime = 0;
    float offlineReward = 0;
    bool isOfflineReceived = false;
};

}  // namespace game
