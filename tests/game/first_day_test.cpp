// A new player's first day with a tenant, driven through the screen as a player would: answer
// the first-run question, build and finish the next room, furnish it, recruit a Gourmet and
// sign the contract; the tenant walks in from the street, moves in and lives a whole game day
// (asleep in the morning, up in the afternoon, off to the missing shop twice an evening, its
// rent paid every hour); then the player quits and comes back to the same tower.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/numbers.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/world.h"
#include "engine/ui/image.h"
#include "game/building/room_manager.h"
#include "game/clock/time_controll.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/room_detail.h"
#include "game/core/save_keys.h"
#include "game/scenes/main_scene.h"
#include "game/tenants/check_in.h"
#include "game/tenants/human_move.h"
#include "game/tenants/init_human_move.h"
#include "game/tenants/recruit.h"
#include "game/tenants/tenant_actions.h"
#include "tests/harness/harness.h"

namespace game {
namespace {

using testing_support::Harness;

constexpr const char* kCoin = "Canvas/Hud/TopBar/Coin/Amount";
constexpr const char* kDiamond = "Canvas/Hud/TopBar/Diamond/Amount";
constexpr const char* kWater = "Canvas/Hud/TopBar/Water/Amount";
constexpr const char* kElectric = "Canvas/Hud/TopBar/Electric/Amount";
constexpr const char* kEntries = "AllBuildPage/Bg/Board/List/Content/";
constexpr const char* kRoom3 = "World/Tower/Rooms/1#202/";
constexpr const char* kPanel = "Canvas/RoomPanel/";
constexpr const char* kRecruit = "RecruitPage/Bg/Board/";
constexpr const char* kCheckIn = "CheckInPage/Bg/Board/";
constexpr const char* kSatisfy = "SatisfyPage/Bg/Board/";
constexpr int kRoom = 3;
constexpr double kTenth = 0.1;  // long stretches pass in frames of a tenth of a second

class FirstDayTest : public ::testing::Test {
protected:
    void Load() {
        harness.LoadScene(kMainSceneIndex);
        harness.StepFrames(1);
    }
    engine::Scene& Scene() { return *harness.World().ActiveScene(); }
    GameManager& Hub() { return *GameManager::Instance(Scene()); }
    TimeControll& Clock() { return *TimeControll::Instance(Scene()); }
    ConstManager& Resources() { return *Hub().variable; }
    InitHumanMove& Roster() { return *InitHumanMove::Instance(Scene()); }
    HumanMove& Slot() { return *Roster().Slot(kRoom); }
    const DataManager& Data() { return Hub().dataManager; }
    bool Shown(const std::string& path) { return harness.Find(path).ActiveInHierarchy(); }
    std::string Panel(const char* child) { return harness.Label(std::string(kPanel) + child); }
    void Settle() { harness.StepRealSeconds(0.6); }
    // The player answers a tenant's event as soon as it starts, as the chat would end it.
    void AnswerEvent() {
        HumanMove* slot = Roster().Slot(kRoom);
        if (slot && slot->isEvent && !slot->IsRegistered() && slot->HasTenant())
            slot->SetEventState(true);
    }
    void StepTo(int hours, int minute) {
        for (int i = 0; i < 10 * 60 * 24 && !(Clock().hours == hours && Clock().minute == minute);
             ++i) {
            harness.StepFrames(1, kTenth);
            AnswerEvent();
        }
        ASSERT_EQ(Clock().hours, hours);
        ASSERT_EQ(Clock().minute, minute);
    }
    void ExpectBar(const std::string& coin, const char* diamond, const char* water,
                   const char* electric) {
        EXPECT_EQ(harness.Label(kCoin), coin);
        EXPECT_EQ(harness.Label(kDiamond), diamond);
        EXPECT_EQ(harness.Label(kWater), water);
        EXPECT_EQ(harness.Label(kElectric), electric);
    }
    std::string Coins() { return engine::FormatFixed(Resources().coin, 1); }
    int Pref(std::string_view key) { return harness.Prefs().GetInt(key, -1); }
    RoomDetail StoredRecord() {
        return harness.Saves().Load(keys::kRoomDetail.Name(kRoom), RoomDetail{});
    }
    bool Resident() {
        for (const auto& move : Roster().humanMoves) {
            if (move.Get() == &Slot()) return true;
        }
        return false;
    }
    // The room's panel with the tenant's card, opened by a tap on the room.
    void ExpectTenantShown(const RoomDetail& tenant) {
        harness.Tap(std::string(kRoom3) + "Occupied");
        Settle();
        ASSERT_TRUE(Shown(kPanel));
        EXPECT_EQ(Panel("RoomName"), "1#202");
        EXPECT_EQ(Panel("Completion"), "12%");
        EXPECT_EQ(Panel("Rent"), "13.5");
        EXPECT_TRUE(Shown(std::string(kPanel) + "Tenant"));
        EXPECT_FALSE(Shown(std::string(kPanel) + "Empty"));
        const auto& names = tenant.humanSex % 2 ? Data().girlName_en : Data().boyName_en;
        EXPECT_EQ(Panel("Tenant/Name"), names[tenant.humanName]);
        EXPECT_EQ(Panel("Tenant/Job"), Data().job[0][0]);
        const auto* head =
            harness.Find(std::string(kPanel) + "Tenant/Head").GetComponent<engine::Image>();
        EXPECT_EQ(head->Sprite(), Data().gourmetHead[tenant.humanSex]);
        harness.Tap(std::string(kPanel) + "Close");
        Settle();
    }

    Harness harness;
};

TEST_F(FirstDayTest, BuildRecruitSignLiveADayAndComeBack) {
    // A gift before the first start, as the first hour's script has: with the 200 for skipping
    // the guide, enough for the next room, a piece and a Gourmet.
    harness.Prefs().SetFloat(keys::kCoin.name, 349);
    harness.Prefs().SetInt(keys::kDiamond.name, 5);
    Load();
    harness.Tap("GuideTip/Board/Skip");
    ExpectBar("549.0", "5", "30", "40");

    // Build the next room and finish it with a diamond.
    harness.Tap("Canvas/Hud/BottomBar/Build");
    Settle();
    harness.Tap(std::string(kEntries) + "1#202/Price/Build");
    harness.StepRealSeconds(1);
    harness.Tap(std::string(kRoom3) + "Construction/Timer/Countdown");
    Settle();
    harness.Tap("BuildDetailPage/Bg/Board/Diamond");
    Settle();
    ExpectBar("249.0", "4", "20", "30");

    // Furnish it a little: a deco for 40 brings it to 12% and 13.5 an hour.
    harness.Tap("Canvas/Hud/BottomBar/Build");
    Settle();
    harness.Tap(std::string(kEntries) + "1#202/Empty/Open");
    Settle();
    harness.Tap(std::string(kPanel) + "Slotdeco");
    harness.Tap(std::string(kPanel) + "Upgrade");
    EXPECT_EQ(Panel("Completion"), "12%");
    EXPECT_EQ(Panel("Rent"), "13.5");
    ExpectBar("209.0", "4", "20", "30");

    // Recruit: at 12% only the Gourmets' range is open; it costs its base and one step.
    harness.Tap(std::string(kPanel) + "Empty/Recruit");
    Settle();
    EXPECT_FALSE(harness.Find(std::string(kRecruit) + "Range0/Locked").ActiveSelf());
    for (int range : {1, 2, 3}) {
        EXPECT_TRUE(
            harness.Find(std::string(kRecruit) + "Range" + std::to_string(range) + "/Locked")
                .ActiveSelf());
    }
    const int price = Data().recruitPrice[0] + Data().recruitPriceStep;
    EXPECT_EQ(harness.Label(std::string(kRecruit) + "Unlock/Price/Amount"), std::to_string(price));
    harness.Tap(std::string(kRecruit) + "Unlock/Recruit");
    const float afterRecruit = 209.f - static_cast<float>(price);
    EXPECT_EQ(harness.Label(kCoin), engine::FormatFixed(afterRecruit, 1));
    harness.StepGameSeconds(Recruit::kFillSeconds + 0.1);
    Settle();
    ASSERT_TRUE(Shown("CheckInPage"));

    // The contract shows and pays twice the room's rent.
    EXPECT_EQ(harness.Label(std::string(kCheckIn) + "Rent/Amount"), "27");
    const Candidate candidate = harness.Find(kCheckIn).GetComponent<CheckIn>()->ShownCandidate();
    harness.Tap(std::string(kCheckIn) + "Sign");
    const float afterSigning = afterRecruit + 27;
    EXPECT_EQ(harness.Label(kCoin), engine::FormatFixed(afterSigning, 1));
    const RoomDetail tenant = StoredRecord();
    EXPECT_TRUE(tenant.isFull);
    EXPECT_EQ(tenant.humanJob, 0);
    EXPECT_EQ(tenant.humanSex, candidate.variant);
    EXPECT_EQ(tenant.humanName, candidate.name);
    EXPECT_EQ(tenant.humanNum, LookNumber(0, candidate.variant));
    EXPECT_EQ(tenant.roomName, "1#202");
    EXPECT_EQ(Resources().roomUnlockList[kRoom], 4);
    EXPECT_EQ(Pref(keys::kRange.Name(0)), 2);
    EXPECT_EQ(Pref(keys::kCheckInMen.Name(0)), 1);

    // The newcomer walks in from the street (15 to 18 s) and moves in after its ten seconds
    // in the room; the room pays from the first full hour on.
    ASSERT_TRUE(Slot().human) << "the figure starts its walk in the room's slot";
    EXPECT_FALSE(Resident());
    double walked = 0;
    int fullHours = 0;
    for (int hour = Clock().hours; !Resident() && walked < 40; walked += kTenth) {
        harness.StepFrames(1, kTenth);
        if (Clock().hours != hour) {
            ++fullHours;
            hour = Clock().hours;
        }
    }
    EXPECT_GE(walked, 25 - kTenth);
    EXPECT_LE(walked, 28 + kTenth);
    ASSERT_TRUE(Resident());
    EXPECT_EQ(Roster().humanMoves.size(), 1u);
    EXPECT_EQ(Slot().humanJob, HumanJob::Gourmet);
    EXPECT_EQ(Hub().ObserverCount(), 1) << "registered once";
    EXPECT_NEAR(Resources().coin, afterSigning + 13.5f * static_cast<float>(fullHours), 1e-3);
    float paid = Resources().coin - afterSigning;

    // A whole day: a Gourmet sleeps from 06:00 to 15:00, goes out at 17:00 and 21:00 to a shop
    // that is not built yet, and the room pays its rent every full hour, with the bonus of the
    // rating when it is above one half.
    const int startHour = Clock().hours;
    for (int step = 1; step <= 24; ++step) {
        const int hour = (startHour + step) % 24;
        StepTo(hour == 0 ? 23 : hour - 1, 59);
        const float before = Resources().coin;
        const float bonus = Clock().satisfyCount ? 13.5f * Clock().satisfyNum : 0.f;
        StepTo(hour, 0);
        EXPECT_NEAR(Resources().coin - before, 13.5f + bonus, 1e-3) << "at " << hour << ":00";
        paid += Resources().coin - before;
        if (hour == 8) {
            EXPECT_EQ(Slot().humanState, HumanState::Sleep) << "at 08:00";
            EXPECT_TRUE(RoomManager::Instance(Scene())->sleepShadow[kRoom]->ActiveSelf());
        }
        if (hour == 16) {
            EXPECT_EQ(Slot().humanState, HumanState::RoomMove) << "at 16:00";
            EXPECT_FALSE(RoomManager::Instance(Scene())->sleepShadow[kRoom]->ActiveSelf());
        }
    }
    // Each evening trip found no shop: two bad opinions at least, listed and rated.
    EXPECT_GE(Pref(keys::kAllCommon.name), 2);
    EXPECT_LE(Pref(keys::kGoodCommon.name), Pref(keys::kAllCommon.name) - 2);
    harness.StepGameSeconds(3, kTenth);  // the last payout's labels come and go
    EXPECT_NEAR(Resources().coin, afterSigning + paid, 1e-2);
    harness.Tap("Canvas/Hud/BottomBar/Mood");
    Settle();
    EXPECT_GE(harness.Find(std::string(kSatisfy) + "List/Content").ChildCount(), 2)
        << "the day's opinions are listed";
    const int all = Pref(keys::kAllCommon.name);
    const int good = harness.Prefs().GetInt(keys::kGoodCommon.name, 0);
    EXPECT_EQ(harness.Label(std::string(kSatisfy) + "Good/Amount"), std::to_string(good));
    const std::string rating = harness.Label(std::string(kSatisfy) + "Rating");
    const std::string coins = Coins();
    ExpectBar(coins, "4", "20", "30");
    harness.Tap(std::string(kSatisfy) + "Close");

    // Quit and come back: the same coins, record, counters, rating and a resident tenant.
    harness.Restart();
    Load();
    ExpectBar(coins, "4", "20", "30");
    EXPECT_EQ(StoredRecord().humanName, tenant.humanName);
    EXPECT_TRUE(StoredRecord().isFull);
    EXPECT_EQ(Resources().roomUnlockList[kRoom], 4);
    EXPECT_FLOAT_EQ(Resources().currentRent, 13.5f);
    EXPECT_EQ(Pref(keys::kRange.Name(0)), 2);
    EXPECT_EQ(Pref(keys::kCheckInMen.Name(0)), 1);
    EXPECT_EQ(Pref(keys::kAllCommon.name), all);
    EXPECT_EQ(harness.Prefs().GetInt(keys::kGoodCommon.name, 0), good);
    EXPECT_TRUE(Resident()) << "restored before the first frame";
    EXPECT_TRUE(Slot().human);
    EXPECT_TRUE(harness.Find(std::string(kRoom3) + "Occupied").ActiveSelf());
    harness.Tap("Canvas/Hud/BottomBar/Mood");
    Settle();
    EXPECT_EQ(harness.Label(std::string(kSatisfy) + "Rating"), rating);
    harness.Tap(std::string(kSatisfy) + "Close");
    Settle();
    ExpectTenantShown(tenant);
    harness.Tap("Canvas/Hud/BottomBar/Build");
    Settle();
    EXPECT_TRUE(harness.Find(std::string(kEntries) + "1#202/Tenant").ActiveSelf());
    harness.Tap("AllBuildPage/Bg/Board/Close");
    Settle();
    // The next Gourmet costs a step more.
    harness.Tap("World/Tower/Rooms/1#201/Empty");
    Settle();
    harness.Tap(std::string(kPanel) + "Empty/Recruit");
    Settle();
    EXPECT_EQ(harness.Label(std::string(kRecruit) + "Unlock/Price/Amount"),
              std::to_string(price + Data().recruitPriceStep));
}

}  // namespace
}  // namespace game
