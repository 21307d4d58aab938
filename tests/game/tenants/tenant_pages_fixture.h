#pragma once
// A returning player's tower for the tenants' pages: rooms in given states with given
// furniture, the coins held, and the way a player reaches the pages (a room's panel, its
// "Find a tenant" button, the recruit button, the contract button).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/preference_store.h"
#include "engine/ui/button.h"
#include "game/core/save_keys.h"
#include "game/tenants/check_in.h"
#include "game/tenants/recruit.h"
#include "game/tenants/satisfy_panel.h"
#include "tests/game/building/building_fixture.h"

namespace game::tenants_test {

inline constexpr const char* kRoomPanel = "Canvas/RoomPanel";
inline constexpr const char* kRecruitBoard = "RecruitPage/Bg/Board";
inline constexpr const char* kCheckInBoard = "CheckInPage/Bg/Board";
inline constexpr const char* kSatisfyBoard = "SatisfyPage/Bg/Board";

inline std::string Under(const char* board, std::string_view child) {
    return std::string(board) + "/" + std::string(child);
}

class TenantPagesTest : public building_test::BuildingTest {
protected:
    // Rooms 0..2 built and empty with a fresh room's furniture, `coin` coins.
    void SeedTower(float coin) { Seed({3, 3, 3}, coin); }
    // A room's six levels, in FurnitureTypes order (after Seed, before Load).
    void StoreLevels(int room, const std::array<int, kFurnitureKinds>& levels) {
        for (int k = 0; k < kFurnitureKinds; ++k) {
            std::vector<int> list = Stored(keys::kFurnitureLevelLists[k].name);
            list.resize(kRoomCount, 0);
            list[room] = levels[k];
            harness.Saves().Save(keys::kFurnitureLevelLists[k].name, list);
        }
    }

    // The room's panel, as a tap on the room opens it.
    void OpenRoom(int room) {
        Resources().SelectRoom(room);
        Canvas().RoomPanel(true);
        harness.StepRealSeconds(0.6);
    }
    // The recruitment page for a room, through its panel's button.
    void OpenRecruit(int room) {
        OpenRoom(room);
        harness.Tap(std::string(kRoomPanel) + "/Empty/Recruit");
        harness.StepRealSeconds(0.6);
    }
    // Recruits in a range and waits out the fill: the check-in page is then up.
    void RecruitIn(int range) {
        RecruitPage().SelectRange(range);
        harness.Tap(Under(kRecruitBoard, "Unlock/Recruit"));
        harness.StepGameSeconds(Recruit::kFillSeconds + 0.1);
        harness.StepRealSeconds(0.6);
    }

    Recruit& RecruitPage() { return *Recruit::Instance(Scene()); }
    CheckIn& CheckInPage() { return *harness.Find(kCheckInBoard).GetComponent<CheckIn>(); }
    SatisfyPanel& Satisfaction() {
        return *harness.Find(kSatisfyBoard).GetComponent<SatisfyPanel>();
    }
    engine::Button& RecruitButton() {
        return *harness.Find(Under(kRecruitBoard, "Unlock/Recruit")).GetComponent<engine::Button>();
    }
    engine::Button& SignButton() {
        return *harness.Find(Under(kCheckInBoard, "Sign")).GetComponent<engine::Button>();
    }
    bool PageOpen(PanelName page) { return Canvas().IsPageOpen(page); }
    float Coins() { return harness.Prefs().GetFloat(keys::kCoin.name, -1); }
    int Counter(const PrefFamily<int>& key, int kind) {
        return harness.Prefs().GetInt(key.Name(kind), -1);
    }
};

}  // namespace game::tenants_test
