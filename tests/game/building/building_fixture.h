#pragma once
// A main scene prepared for the building tests: room states, resources and build start times
// are written to the stores before the scene loads, the first-run guide question is answered
// so nothing covers the tower, and the parts of the building are reached by room index.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/platform/moment.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/preference_store.h"
#include "engine/store/save_store.h"
#include "engine/time/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/building/all_build_ui.h"
#include "game/building/build_detail.h"
#include "game/building/build_select.h"
#include "game/building/room_manager.h"
#include "game/building/room_state.h"
#include "game/core/const_manager.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/save_keys.h"
#include "game/scenes/main_scene.h"
#include "game/ui/canvas_controll.h"
#include "tests/game/tenants/tenant_record.h"
#include "tests/harness/harness.h"

namespace game::building_test {

inline constexpr const char* kLookNames[5] = {"Locked", "Unbuilt", "Construction", "Empty",
                                              "Occupied"};

class BuildingTest : public ::testing::Test {
protected:
    // An existing game whose rooms are in these states (the rest 0) with the given resources;
    // each occupied room has a tenant.
    void Seed(std::vector<int> states, float coin = 0, int water = 0, int electric = 0,
              int diamond = 0) {
        states.resize(kRoomCount, 0);
        std::vector<int> beds(kRoomCount, 0), toilets(kRoomCount, 0);
        for (int i = 0; i < kRoomCount; ++i) {
            if (states[i] >= 3) beds[i] = toilets[i] = 1;
        }
        engine::PreferenceStore& prefs = harness.Prefs();
        prefs.SetInt(keys::kNewIn.name, 1);
        prefs.SetInt(keys::kVersion1_1.name, 1);
        prefs.SetInt(keys::kIsGuide.name, 1);
        prefs.SetFloat(keys::kCoin.name, coin);
        prefs.SetInt(keys::kWater.name, water);
        prefs.SetInt(keys::kElectric.name, electric);
        prefs.SetInt(keys::kDiamond.name, diamond);
        harness.Saves().Save(keys::kRoomUnlockList.name, states);
        for (int i = 0; i < kRoomCount; ++i) {
            if (states[i] == static_cast<int>(RoomStates::Full))
                harness.Saves().Save(keys::kRoomDetail.Name(i),
                                     testing_tenants::RecordOf({i, HumanJob::Gourmet}));
        }
        harness.Saves().Save(keys::kBedLevelAllList.name, beds);
        harness.Saves().Save(keys::kToiletLevelList.name, toilets);
    }
    // Room n's construction started this many seconds before now.
    void StartedAgo(int room, int seconds) {
        const engine::Moment now = harness.Clock().Now();
        harness.Prefs().SetString(keys::kBuildTime.Name(room),
                                  engine::FormatMoment({now.ms - seconds * 1000LL}));
    }
    // Loads the main scene and runs its first frames (every Start).
    void Load() {
        harness.LoadScene(kMainSceneIndex);
        harness.StepFrames(2);
    }

    engine::Scene& Scene() { return *harness.World().ActiveScene(); }
    GameManager& Hub() { return *GameManager::Instance(Scene()); }
    ConstManager& Resources() { return *Hub().variable; }
    const DataManager& Data() { return Hub().dataManager; }
    CanvasControll& Canvas() { return *CanvasControll::Instance(Scene()); }
    RoomManager& Rooms() { return *RoomManager::Instance(Scene()); }
    RoomState& Room(int n) { return *Rooms().Room(n); }
    engine::Node& RoomNode(int n) { return Room(n).GetNode(); }
    std::string RoomPath(int n) { return "World/Tower/Rooms/" + RoomNode(n).Name(); }
    BuildSelect& Entry(int n) { return *Canvas().allBuildUi->Entry(n); }
    BuildDetail& Detail() { return *Canvas().buildDetail; }

    // Which of the room's five looks are shown, by state value.
    std::array<bool, 5> Looks(int n) {
        std::array<bool, 5> shown{};
        for (int i = 0; i < 5; ++i)
            shown[i] = RoomNode(n).Require(kLookNames[i]).ActiveSelf();
        return shown;
    }
    // Which blocks of the room's build list entry are shown: [0] the lock, [1..4] by state.
    std::array<bool, 5> Blocks(int n) {
        BuildSelect& entry = Entry(n);
        std::array<bool, 5> shown{};
        shown[0] = entry.lockImage->ActiveSelf();
        for (int i = 1; i < 5; ++i)
            shown[i] = entry.stateObject[i]->ActiveSelf();
        return shown;
    }
    std::string Countdown(int n) {
        return harness.Label(RoomPath(n) + "/Construction/Timer/Countdown/Text");
    }
    std::vector<int> Stored(std::string_view key) {
        return harness.Saves().Load(key, std::vector<int>{});
    }
    int StoredState(int n) { return Stored(keys::kRoomUnlockList.name).at(n); }

    testing_support::Harness harness;
};

}  // namespace game::building_test
